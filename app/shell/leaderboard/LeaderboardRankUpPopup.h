// Shows the player's climb on the cash leaderboard. It closes by itself when there is none, or no answer.
#pragma once

#include "app/shell/leaderboard/RankUpTitleAnim.h"
#include "framework/store/leaderboards/views/RankUpAnimController.h"
#include "framework/ui/popups/BasePopup.h"

class LeaderboardRankUpPopup : public zelto::BasePopup {
public:
    // Submit the score first. `onHide` runs however it closes.
    static Ref<LeaderboardRankUpPopup> Show();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    Routine LoadBoard();
    void OnReadyDone();

    Ref<zelto::RankUpAnimController> animController;
    Ref<RankUpTitleAnim> titleAnim;
    Ref<Node> loadingPanel;
    Ref<Node> titleImg;
    Ref<Node> continueButton;
    bool readyLeaderboardDone = false;
};
