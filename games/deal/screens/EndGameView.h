// The end of a game: it boosts the prize, offers to double it, and pays it at Continue (a prize that a kill kept from
// Continue is paid at the next start).
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BaseView.h"

inline namespace engine {
class Label;
}
namespace zelto::ads {
class UIRewardAdsButton;
}

class EndGameView : public zelto::BaseView {
public:
    static void Show(bool won);
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnLateUpdate() override;
    void OnDisable() override { StopX2Pulse(); }

    Routine PlayBoostEffects();
    Routine PlayBoostEffect(std::string target);
    Tween CountAmount(int from, int to, float seconds);
    void LayoutButtons();
    void StartX2Pulse();
    void StopX2Pulse();

    void OnDoubleReward();
    Routine Double();
    void OnContinue();
    void ShowRankUp();
    void EndGame();

    static inline bool isWin = false;

    Ref<Label> txtWinMoney;
    Ref<Node> endGameContent;
    Ref<Node> btnContinue;
    Ref<zelto::ads::UIRewardAdsButton> x2RewardBtn;
    // How long the doubling button stands alone when an ad is ready.
    float continueDelay = 1.5f;
    Vec2 continueSize{300, 100};
    float buttonSpacing = 40;
    // Between the ad row and the buttons.
    float rowGap = 40;

    Vec2 x2Size{0};
    Tween x2Pulse;
    bool rewardDoubled = false;
    bool paid = false;
};
