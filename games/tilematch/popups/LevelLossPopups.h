// The triple mode's ends of a level lost by time ("Match3_TimeUp") or by a full tray ("Match3_OutOfBox"): a free
// continue at the first levels, the ad continue later, a Cash continue, for a full tray a booster continue, and the
// give-up that leads to the fail ladder and its settlement.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class CanvasGroup;
class Label;
class Node;
} // namespace engine
class UIPopupNativeAds;

namespace tilematch {
struct ShellMode;
} // namespace tilematch

namespace tilematch::popups {

// What the level's game does when the player goes on or gives up.
struct LevelLossHooks {
    Callback<> addBonusTime;
    Callback<> cleanBox;
    // With the lose cause.
    Callback<std::string> quitGame;
    // Counts a continue paid by a rewarded ad, the only kind the level's report counts, and gives the new count.
    std::function<int()> countAdContinue;
};

// Holding the popup's background fades it out, so that the board shows through; letting go brings it back. The
// popup's native ad, if it has one, steps aside as the fade starts and comes back shortly after the popup is whole.
struct PopupPeek {
    // The overlay's presses and releases count the fingers holding it.
    void Bind(Owner owner);
    // Each frame; `onFade` hears each frame of a fade out, `onBack` each frame of the way back.
    void Update(const std::function<void()>& onFade, const std::function<void()>& onBack);

    Ref<CanvasGroup> canvasPopup;
    Ref<Button> overlay;
    Ref<UIPopupNativeAds> uiPopupNativeAds;
    int pressCount = 0;

private:
    Owner owner;
};

// A lost level's answer grows in from nothing after `delay`, and takes no tap until it has grown: the popup opens
// under a finger that was busy with the board, whose next tap was not meant for a continue.
void GrowIn(Owner owner, const Ref<Node>& button, float seconds, float delay);

class LevelLossPopup : public zelto::BasePopup {
public:
    void SetParams(LevelLossHooks levelHooks);

    void ContinueAdsBtnClick();
    void ContinueNoAdsBtnClick();
    void ContinueCoinBtnClick();
    void ContinueBoosterClick();
    void GiveUpBtnClick();

    // The free continue of the first levels, in place of the ad.
    static bool IsContinueFree();
    // The booster continue is offered only with the boosters to pay it.
    static bool CanPayBoosters();
    float PopupAlpha() const;
    PopupPeek& Peek() { return peek; }

    void Describe(Fields& f) override;

protected:
    explicit LevelLossPopup(bool outOfBox) : outOfBox(outOfBox) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnShow() override;
    void Reveal();
    // Once per popup: a second tap while it hides is lost.
    bool Answer();
    void GoOn(std::string_view itemUsed, bool afterAd);
    std::string LoseCause() const { return outOfBox ? "out_of_box" : "times_up"; }
    int CashPrice() const;

    const bool outOfBox;
    Ref<Node> continueAds;
    Ref<Node> continueNoAds;
    Ref<Node> continueCash;
    Ref<Node> continueBooster;
    Ref<Node> giveupButton;
    Ref<Label> costText;
    // The boosters the out-of-box continue takes from the stock.
    Ref<Label> boosterCost;
    float timePerTween = 0.2f;
    PopupPeek peek;

    LevelLossHooks hooks;
    bool answered = false;
};

// The level's quit confirmation: a run's level left counts as given up; staying is the popup's own close.
class LevelQuitPopupBase : public zelto::BasePopup {
public:
    void SetParams(bool toHome, bool failed, LevelLossHooks levelHooks);
    void HomeBtnClick();

    void Describe(Fields& f) override;

private:
    void OnShow() override;

    Ref<Node> healthIcon;
    Ref<Node> healthProtectIcon;
    Ref<Node> messText;
    bool returnToHome = true;
    bool levelFailed = false;
    LevelLossHooks hooks;
    bool answered = false;
};

// The triple mode's one popup for both losses, "Match3_LevelFailed": a free or ad continue at once, then the booster
// continue for a full tray when the player holds the boosters it costs, else the Cash continue, then home.
class LevelFailedPopupBase : public zelto::BasePopup {
public:
    void SetParams(bool outBox, LevelLossHooks levelHooks);

    void ContinueAdsBtnClick();
    void ContinueNoAdsBtnClick();
    void ContinueCoinBtnClick();
    void ContinueBooster();
    void HomeBtnClick();
    bool IsOutBox() const { return isOutBox; }
    void SetOutBox(bool outBox) { isOutBox = outBox; }

    void Describe(Fields& f) override;

protected:
    void OnWillHide() override { BasePopup::OnWillHide(); }

private:
    void OnShow() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBoostersChanged();
    void ShowCashPrice();
    int Price() const;
    bool Answer();
    void GoOn(std::string_view itemUsed);

    Ref<Node> continueAdsButton;
    Ref<Node> continueFreeButton;
    Ref<Node> continueCoinButton;
    Ref<Node> continueBoosterButton;
    Ref<Node> homeButton;
    Ref<Label> continueGold;
    float timePerTween = 0.2f;
    bool isOutBox = false;
    LevelLossHooks hooks;
    bool answered = false;
};

// The fail ladder after a level of `mode` given up, at once; its automatic claim settles the run, then `afterClaim`.
void ShowFailLadder(const ShellMode& mode, Callback<> afterClaim = {});

// Whether a cash-streak run is under way.
bool InRun();

// A level of `mode` given up: a run's is settled by the fail ladder, then `afterClaim`. Outside a run (a daily puzzle
// played with none) there is no run to announce lost: `afterClaim`, and the player goes home.
void SettleGivenUpLevel(const ShellMode& mode, Callback<> afterClaim = {});

} // namespace tilematch::popups

namespace Match3 {
class LevelFailedPopup : public tilematch::popups::LevelFailedPopupBase {
public:
    // While one shows, a second show only changes what the loss was.
    static Ref<LevelFailedPopup> Show(bool isOutBox, tilematch::popups::LevelLossHooks hooks);
    static Ref<LevelFailedPopup> Ins() { return instance; }

private:
    void OnWillHide() override;

    static inline Ref<LevelFailedPopup> instance;
};
class LevelQuitPopup : public tilematch::popups::LevelQuitPopupBase {
public:
    static Ref<LevelQuitPopup> Show(bool toHome, bool levelFailed, tilematch::popups::LevelLossHooks hooks);
};
class TimeUpPopup : public tilematch::popups::LevelLossPopup {
public:
    TimeUpPopup() : LevelLossPopup(false) {}
    static Ref<TimeUpPopup> Show(tilematch::popups::LevelLossHooks hooks);
};
class OutOfBoxPopup : public tilematch::popups::LevelLossPopup {
public:
    OutOfBoxPopup() : LevelLossPopup(true) {}
    static Ref<OutOfBoxPopup> Show(tilematch::popups::LevelLossHooks hooks);
};
} // namespace Match3
