// Lists the separate quests, and then today's groups.
#pragma once

#include "engine/scene/Template.h"
#include "framework/progression/quests/Quest.h"
#include "framework/ui/popups/BasePopup.h"

namespace zelto {
class UIQuest;
}

class UICustomCurrency;

namespace Feature::DailyQuest {

class UIDailyQuest;
class UIDailyQuestGroup;

class UIDailyQuestPopup : public zelto::BasePopup {
public:
    static Ref<UIDailyQuestPopup> Show();
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void AddBlock(const zelto::QuestGroup* group, const zelto::QuestList& quests);
    void OnQuestClaimed(zelto::UIQuest& row);

    Ref<Node> containerQuestGroup;
    Template<UIDailyQuestGroup> questGroupPrefab;
    Template<UIDailyQuest> questPrefab;
    Ref<UICustomCurrency> customCurrency;

    float openTimestamp = 0;
    // Go-button clicks of the whole run, since the popup is kept.
    int clickedQuestCount = 0;
};

} // namespace Feature::DailyQuest
