// The four ends of a colour chain level: "LevelWaveWin_ZMR" between waves, "LevelWin_ZMR" after the last wave,
// "LevelFailed_ZMR" when the moves run out (extra moves for an ad, or give up), and "LevelLose_ZMR" after giving up
// (retry, continue for an ad, or home). Each answers the first press of a showing only.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/Tween.h"
#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
} // namespace zelto::ads

namespace ZMR {

class LevelWaveWinPopup : public BasePopupExt {
public:
    // `onWillHide` starts the next wave; it runs once, however the popup goes.
    static Ref<LevelWaveWinPopup> Show(float money, int bonusMoves, std::function<void()> onWillHide);
    void SetParams(float money, int bonusMoves, std::function<void()> onWillHide);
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
    static Ref<LevelWinPopup> Show(float reward);
    void SetParams(float reward);
    void Describe(Fields& f) override;

    void OnContinueBtnClick();
    // The rung lifted out of play flies into the popup's slot after the title's entrance, and stays there; none is
    // fine.
    void ReceiveTierFromIngame(const Ref<Node>& liftedRT, float flyDuration);

private:
    void OnShow() override;
    void OnWillHide() override;

    Ref<Label> moneyText;
    Ref<Node> title;
    Ref<Node> tierSlot;
    Ref<Node> MoneyTierBridgeClone;
    float reward = 0;
    bool answered = false;
};

class LevelFailedPopup : public BasePopupExt {
public:
    static Ref<LevelFailedPopup> Show(std::function<void()> onWatchAds, std::function<void()> onGiveUp);
    void SetParams(std::function<void()> onWatchAds, std::function<void()> onGiveUp);
    void Describe(Fields& f) override;

    void OnWatchAdsRewarded();
    void OnGiveUpBtnClick();

private:
    Ref<Label> movesText;
    std::function<void()> watchAds;
    std::function<void()> giveUp;
    bool answered = false;
};

class LevelLosePopup : public BasePopupExt {
public:
    static Ref<LevelLosePopup> Show();
    void Describe(Fields& f) override;

    void OnRetryBtnClick();
    void OnContinueRewarded();
    void OnHomeBtnClick();

private:
    bool answered = false;
};

} // namespace ZMR
