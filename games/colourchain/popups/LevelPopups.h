// The four ends of a colour chain level: "LevelWaveWin_ZMR" between waves, "LevelWin_ZMR" after the last wave,
// "LevelFailed_ZMR" when the moves run out (extra moves for an ad, or give up), and "LevelLose_ZMR" after giving up
// (retry, continue for an ad, or home). Each answers the first press of a showing only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Button;
class CanvasGroup;
class Label;
class SkeletonAnimation;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
} // namespace zelto::ads

namespace ZMR {

class StreakMoneyTierView;

// Home from a level's end or the ladder: the level is put away and the mode's menu shows.
void GoToModeMenu();

// A money amount's label, for layouts to point at.
class UIMoneyReward : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Label> txtAmount;
};

class LevelWaveWinPopup : public BasePopupExt {
public:
    // `onWillHide` starts the next wave; it runs once, however the popup goes.
    static Ref<LevelWaveWinPopup> Show(float money, int bonusMoves, std::function<void()> onWillHide);
    void SetParams(float money, int bonusMoves, std::function<void()> onWillHide);
    // The money shown, "Bonus Moves: +N" and the ad button's placement.
    void SetDataPopup(float money, int bonusMoveAmount);
    void Describe(Fields& f) override;

    // The bonus moves and the wave's money; the popup goes half a second later.
    void OnContinueBtnClick();
    // The ad's reward: the bonus moves, and the money counts up to twice itself, which the level keeps; the popup
    // goes half a second after the count.
    void OnClaimX2ButtonClick();

private:
    void OnShow() override;
    void OnWillHide() override;
    // The label pops and counts from `from` to `to` over 2 s, with a sound at each end; `then` after the last.
    void CountMoney(float from, float to, std::function<void()> then);
    void SetButtonsInteractable(bool value);
    // The first answer only: the bonus moves and the wave's reward, and no more presses.
    bool Answer(float reward);

    Ref<Label> moneyText;
    Ref<Label> bonusMoveText;
    Ref<Button> ContinueButton;
    Ref<zelto::ads::UIRewardAdsButton> ClaimX2Button;
    std::string colorString = "#ffffff";
    float currentMoneyAmount = 0;
    int bonusMoves = 0;
    bool answered = false;
    Tween countTween;
};

class LevelWinPopup : public BasePopupExt {
public:
    // The particles start off and Continue hidden; `totalReward` is not shown.
    static Ref<LevelWinPopup> Show(float totalReward);
    void SetParams(float totalReward);
    void Describe(Fields& f) override;

    // The title's entrance and rise, then the rung lifted out of play flies into the popup's slot and Continue comes
    // in. Without a rung the title plays and Continue comes in after it. A second call starts again.
    void ReceiveTierFromIngame(const Ref<Node>& liftedRT, float flyDuration);
    // The rung goes on to the ladder, which flies it back into its place.
    void OnContinueBtnClick();
    void OnClaimX2BtnClick();
    void OnHomeBtnClick();
    // Continue off; 0.15 s later a new exit is taken again, and with `hidePopup` the popup goes.
    void PlayExitRewardFlow(bool hidePopup);
    // Whether the ladder's step, already advanced, is one after which an interstitial shows: the remote step lists of
    // the free and the rewarded-ad ladders, read once per popup; never for a bought ladder.
    bool CheckShowAds();

    bool IsExitingRewardFlow() const { return isExitingRewardFlow; }
    const Ref<Node>& MoneyTierBridge() const { return MoneyTierBridgeClone; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    // Continue shown (alpha 1, scale 1, interactable) or hidden (alpha 0, scale 0, not interactable), at once.
    void AnimationSequence(bool show);
    Routine TitleThenFly(Ref<Node> liftedRT, float flyDuration);
    Tween FlyTierIntoSlot(const Ref<Node>& tierRT, float duration);
    Tween ShowContinue();
    Routine ExitRewardFlow(bool hidePopup);

    std::vector<int> freeStreakAds;
    std::vector<int> rewardedAdStreakAds;
    Ref<CanvasGroup> ContinueButtonCG;
    Ref<Button> ContinueButton;
    std::vector<Ref<Node>> UIParticles;
    Ref<Node> titleRT;
    Ref<SkeletonAnimation> titleSkeleton;
    std::string titleAnimStart = "Start";
    std::string titleAnimLoop = "Loop";
    float moveY = 340;
    Ref<Node> tierSlot;
    Ref<StreakMoneyTierView> bridgeView;
    RoutineHandle flyInRoutine;
    Ref<Node> MoneyTierBridgeClone;
    bool isExitingRewardFlow = false;

    Vec2 titleRest{0};
    bool ladderAdvanced = false;
    bool answered = false;
    Tween flight;
};

// The out-of-moves popup's line: "So close!" only once three quarters of the wave's goals are met.
std::string OutOfMovesLine(const std::vector<GameGoal>& goals);

class LevelFailedPopup : public BasePopupExt {
public:
    static Ref<LevelFailedPopup> Show(std::function<void()> onWatchAds, std::function<void()> onGiveUp);
    void SetParams(std::function<void()> onWatchAds, std::function<void()> onGiveUp);
    void Describe(Fields& f) override;

    // The callback, then the popup goes.
    void OnWatchAdsClick();
    void OnGiveUpClick();

private:
    Ref<Label> movesText;
    Ref<Label> bodyText;
    std::function<void()> onContinueAds;
    std::function<void()> onGiveUp;
    bool answered = false;
};

class LevelLosePopup : public BasePopupExt {
public:
    static Ref<LevelLosePopup> Show();
    void Describe(Fields& f) override;

    void OnRetryBtnClick();
    void OnContinueBtnClick();
    void OnHomeBtnClick();

private:
    bool answered = false;
};

} // namespace ZMR
