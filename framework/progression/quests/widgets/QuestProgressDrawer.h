// Slides in to show how a quest has just advanced, one quest for each opening.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/progression/quests/Quest.h"
#include "framework/ui/popups/BaseDrawer.h"

namespace zelto {

class QuestProgressDrawer : public BaseDrawer {
public:
    // Follows the player's quests. A second call changes nothing.
    static void Init();
    // Opens it if quests are waiting to be shown.
    static void Open();

    void Describe(Fields& f) override;

protected:
    void OnOpen() override;
    void OnOpenFinished() override;
    void OnClose() override;
    virtual void UpdateUI(std::shared_ptr<Quest> quest);

private:
    static void Open(const QuestList& quests);
    static Task<> OpenNextFrame();

    static inline std::shared_ptr<Quest> currentQuest;
    static inline QuestList pendingQuests;
    static inline bool openInNextFrame = false;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<ProgressBar> progressor;
};

} // namespace zelto
