// One row of the daily quests' popup.
#pragma once

#include "app/features/dailyquests/DailyQuestTracking.h"
#include "framework/progression/quests/widgets/UIQuest.h"

inline namespace engine {
class Image;
}

namespace Feature::DailyQuest {

class UIDailyQuest : public zelto::UIQuest {
public:
    void Describe(Fields& f) override;

    // Its go button was pressed.
    Callback<> onQuestClicked;

private:
    void UpdateUI() override;
    void DoClaim() override;
    void DoNavigation() override;

    void ShortenRewardAmountText();
    void SendImpressionTracking();
    void OnCheatClick();

    Ref<Image> icon;
    // Shown to developers, on a quest in progress.
    Ref<Node> cheatNode;
    ImpressionThrottle impressions;
};

} // namespace Feature::DailyQuest
