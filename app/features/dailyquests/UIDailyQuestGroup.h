// One block of the daily quests' popup: a group's rows under its countdown.
#pragma once

#include "engine/scene/Template.h"
#include "framework/progression/quests/widgets/UIQuestGroup.h"

namespace Feature::DailyQuest {

class UIDailyQuest;

class UIDailyQuestGroup : public zelto::UIQuestGroup {
public:
    // The block of the separate quests has no group, and so no timer.
    void SetData(const zelto::QuestGroup* shown);
    void AddQuest(const std::shared_ptr<zelto::Quest>& quest, const Template<UIDailyQuest>& row);
    void Describe(Fields& f) override;

    Callback<> onQuestClicked;

private:
    Ref<Node> timerNode;
};

} // namespace Feature::DailyQuest
