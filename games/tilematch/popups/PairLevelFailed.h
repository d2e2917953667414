// The pair mode's level lost by time, "Match_LevelFailed": go on after an ad (free at the first levels), each adding
// the bonus seconds, or go home, which ends the level and lets the fail ladder settle a run. And "Match_LevelEnd",
// the settings' way home from a level: leaving gives it up alike; staying closes it.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/rules/PairCodeUtility.h"
#include "games/tilematch/shell/ShellRules.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace Ziriz2 {

class UIRewardAdsSkipLevel;

class LevelFailedPopup : public zelto::BasePopup {
public:
    static Ref<LevelFailedPopup> Show(tilematch::popups::LevelLossHooks hooks);
    void SetParams(tilematch::popups::LevelLossHooks levelHooks);

    void OnContinueClick();
    void OnContinueAdsClick();
    void TryAgainBtnClick();
    void HomeBtnClick();
    // At the first levels the continue needs no ad.
    static bool IsContinueFree();

    void Describe(Fields& f) override;

    tilematch::popups::PopupPeek& Peek() { return peek; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnShow() override;
    void Reveal();
    // Once per popup: a second tap while it hides is lost.
    bool Answer();

    tilematch::popups::PopupPeek peek;
    Ref<Node> continueFreeButton;
    Ref<Node> continueAdsButton;
    Ref<Node> tryAgainButton;
    Ref<Node> homeButton;
    float timePerTween = 0.2f;
    // The offer to skip a level lost often.
    Ref<UIRewardAdsSkipLevel> uIRewardAdsSkipLevel;
    tilematch::popups::LevelLossHooks hooks;
    bool answered = false;
};

enum class LevelEndType { Quit = 0, Fail = 1, LoseFortune = 2 };
enum class LevelLoseType { None = 0, TimeUp = 1 };

class LevelEndPopup;

// The plain quit: home keeps the quit, back closes the popup and the level goes on.
class UILevelQuit : public Component {
public:
    void SetData(LevelEndPopup& popup);
    void Describe(Fields& f) override;

    Ref<LevelEndPopup> levelEndPopup;
};

// The warning that the fortune path's climb ends with the level; its home asks the plain quit next.
class UILoseFortune : public Component {
public:
    void SetData(LevelEndPopup& popup);
    void HomeAction();
    void Describe(Fields& f) override;

    Ref<LevelEndPopup> levelEndPopup;
};

// A level lost by time: back keeps the quit, and a continue is offered after it.
class UILevelFail : public Component {
public:
    void SetData(LevelEndPopup& popup);
    void Describe(Fields& f) override;

    Ref<LevelEndPopup> levelEndPopup;
};

// "Match_LevelEnd", the settings' way home from a pair level, in the form `Show` names. Its fail form, for a level
// lost by time, also offers to go on: free for players with VIP, else after an ad; the clock's run-out itself asks
// in "Match_LevelFailed", so no flow of the game opens that form.
class LevelEndPopup : public zelto::BasePopup {
public:
    static Ref<LevelEndPopup> Show(LevelEndType type, LevelLoseType loseType, tilematch::popups::LevelLossHooks hooks);
    // The form the settings' home asks: the warning while the fortune path climbs outside the daily puzzle.
    static LevelEndType QuitForm(bool dailyPuzzle, int fortuneStreak);
    void SetParams(LevelEndType type, LevelLoseType loseType, tilematch::popups::LevelLossHooks levelHooks);
    void SimpleActiveAndScale(const Ref<Node>& node);
    // Ends the level: the fail ladder settles a run.
    void QuitFlow();
    void ResetPopupData();
    // Drops every handler of the back, home, free, Cash and ad buttons.
    void ResetButtonData();
    // The free or ad continue half a second in while the player may still go on; the Cash one only on the old path.
    void StartFailButtonAnimation();
    void ContinueClick();
    void ContinueCashClick();
    static bool IsVip();
    // What the Cash continue costs: 50 Cash for each coin of the time-up price.
    static int64_t CashContinueCost();

    void Describe(Fields& f) override;

    Ref<Button> backButton;
    Ref<Button> homeButton;
    Ref<Button> continueFreeButton;
    Ref<Button> continueCoinButton;
    Ref<zelto::ads::UIRewardAdsButton> continueAdsButton;
    LevelEndType levelEndType = LevelEndType::Quit;
    LevelLoseType levelLoseType = LevelLoseType::None;
    // Taken when the popup shows.
    tilematch::shell::ProgressState progressState = tilematch::shell::ProgressState::NORMAL;
    tilematch::popups::LevelLossHooks hooks;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void UpdatePopupData();
    void RefreshCashLabel();

    Ref<UILevelQuit> uiLevelQuit;
    Ref<UILevelFail> uiLevelFail;
    Ref<UILoseFortune> uiLoseFortune;
    Tween failReveal;
    float scaleDuration = 0.2f;
    int continueLoseFlow = 0;
    bool answered = false;
};

} // namespace Ziriz2
