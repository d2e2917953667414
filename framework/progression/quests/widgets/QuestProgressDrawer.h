// Slides in to show how a quest has just advanced, one quest for each opening. It never slides over anything that the
// player could tap (a game's top bar, a popup's buttons): while its place holds one, it waits, and opens once that
// place is clear, as when the level's end popup has come up over the game.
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
    static bool IsPlaceClear(const Drawer& drawer);
    static Task<> OpenWhenPlaceIsClear();

    static inline std::shared_ptr<Quest> currentQuest;
    static inline QuestList pendingQuests;
    static inline bool openInNextFrame = false;
    static inline bool waitingForPlace = false;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<ProgressBar> progressor;
};

} // namespace zelto
