// The screw puzzle's popups: the stage notices, the results of a level and of a run, the loading screen, the
// settings and the give-up question. Every button that answers acts on its first press of a showing only.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/screwpuzzle/ads/NativeAds.h"

inline namespace engine {
class Label;
class SkeletonAnimation;
class ProgressBar;
class Button;
class Image;
} // namespace engine

namespace HZ {

class WinStreak;

// The base of the mode's popups: one answer a showing.
class BasePopupExt : public zelto::BasePopup {
public:
    void Describe(Fields& f) override;

protected:
    // A native ad in the popup is off while it comes and goes, and on once it has come.
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    // Each raises the mode's popup notice, which the native slots hear.
    void OnHide() override;
    // True on the first answer of a showing.
    bool Answer() { return !std::exchange(answered, true); }

    Ref<NativeAds> nativeAds;

private:
    bool answered = false;
};

// A result popup that adds nothing to the base.
class ResultPopup : public BasePopupExt {};

// "HZ_Complete" and "HZ_NextStage": a stage's notice. With `autoHideAfter` it shuts by itself; a tap shuts it too.
class PopupExt : public BasePopupExt {
public:
    static Ref<PopupExt> Show(std::string_view name);
    void Describe(Fields& f) override;
    void OnTap();

private:
    void OnShowDone() override;

    float autoHideAfter = 0;
};

// "HZ_Victory": the level won, then a tap to go on to the ladder.
class VictoryPopup : public BasePopupExt {
public:
    static Ref<VictoryPopup> Show(int64_t cash);
    void Describe(Fields& f) override;
    void OnTap();

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void WinLogoShowComplete();
    void ShowProgressToNextStep();

    Ref<Label> cashText;
    Ref<Node> tapToContinueText;
    Tween tapContinueLoopTween;
    // Where the rung just won comes to rest over the popup.
    Ref<Node> completePoint;
    // The title, which comes in over the middle and then moves up out of the way.
    Ref<Node> titleRect;
    // The backdrop behind the title, faded in as the popup settles.
    Ref<Image> bg;
    Ref<SkeletonAnimation> logoSkeleton;
    // A plain rung, a checkpoint, the ladder's top.
    std::string winSfx = "hz-win";
    std::string winCheckpointSfx = "hz-win-checkpoint";
    std::string winWinStreakSfx = "hz-win-streak";
    int64_t cash = 0;
    Tween backdropIn;
    Tween rungWon;
    bool shown = false;
    bool canTap = false;
};

// "HZ_Failed": a stage lost; a rewarded ad continues it, home ends the run.
class FailedPopup : public BasePopupExt {
public:
    static Ref<FailedPopup> Show();
    void Describe(Fields& f) override;
    void OnContinueBtnAdsCompleted();
    void OnHomeBtnClicked();

private:
    void OnShow() override;

    Ref<Node> continueBtn;
    Ref<Node> homeBtn;
    Ref<Label> reasonText;
    // The buttons' scale-in.
    float activeTime = 0.3f;
};

// "HZ_LosePopup": a run that ends with nothing; a tap and the menu. It stands on the plain popup base, so it raises
// none of the mode's popup notices.
class LosePopup : public zelto::BasePopup {
public:
    static Ref<LosePopup> Show(std::function<void()> onAction);
    void Describe(Fields& f) override;
    void OnTap();

private:
    void OnShow() override;
    void OnWillHide() override;

    std::function<void()> onAction;
    std::string loseSfx = "hz-lose";
    bool answered = false;
};

class UICurrencyExt;

// "HZ_Congratulation": a finished run's prize, claimed once or twice over after a rewarded ad.
class CongratulationPopup : public BasePopupExt {
public:
    // `onHide`, when given, runs once the popup has hidden, before the steps that the claim adds.
    static Ref<CongratulationPopup> Show(int64_t cash, bool isBigWin, std::function<void()> onHide = {});
    void Describe(Fields& f) override;
    void OnClaimBtnClicked() { ClaimReward(1); }
    void OnClaimMultiBtnClicked() { ClaimReward(k_multi); }
    void OnClaimMultiBtnAdsCompleted() { ClaimReward(k_multi); }

private:
    static constexpr int k_multi = 2;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;
    // The prize text counts from `from` to `to` over cashAnimTime; equal ends only run `onComplete`.
    void PlayCashAnim(int64_t from, int64_t to, std::function<void()> onComplete);
    void ClaimReward(int multi);
    void Credit(int multi);

    Ref<Label> cashText;
    Ref<Label> titleText;
    // Comes in once with "start", then idles on "loof".
    Ref<SkeletonAnimation> titleAnim;
    static constexpr const char* k_titleAnimStart = "start";
    static constexpr const char* k_titleAnimIdle = "loof";
    Ref<Button> claimBtn;
    Ref<Button> claimMultiByAdsBtn;
    // Grows with the doubling button and pulses beside it.
    Ref<Node> cashIcon;
    // The wallet, shown without the prize until the claim credits it.
    Ref<UICurrencyExt> uiCurrency;
    float cashAnimTime = 1;
    int64_t cash = 0;
    // What the claim credits.
    int64_t lastCash = 0;
    bool isBigWin = false;
    std::function<void()> onHidden;
    bool allowingCollect = false;
};

// "HZ_Loading": covers a menu load, running the load's callbacks as it shows and hides.
class LoadingPopup : public BasePopupExt {
public:
    struct Context {
        std::vector<std::function<void()>> onShowStarted, onShowFinished, onHideStarted, onHideFinished;
    };
    // A running screen takes the new context, and its backdrop goes.
    static Ref<LoadingPopup> Show(Context context);
    // With its backdrop, and no steps of its own.
    static Ref<LoadingPopup> Show();
    static Ref<LoadingPopup> Ins() { return instance; }
    void Describe(Fields& f) override;
    // Its fades and its bar take their times from the settings.
    void SetParams(Context given);
    void SetContext(Context given);

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    static void Run(const std::vector<std::function<void()>>& steps);

    static inline Ref<LoadingPopup> instance;
    // Shown only when the screen comes without a context.
    Ref<Node> bg;
    Ref<ProgressBar> loadingBar;
    std::string panelInOutSfx = "hz-popup";
    Context context;
};

// "HZ_SettingMenu" in the menu, "HZ_SettingIngame" in play, where home gives the run up.
class SettingPopup : public BasePopupExt {
public:
    static Ref<SettingPopup> Show();
    void Describe(Fields& f) override;
    void HomeButtonClick();
    void BackButtonClick();
    void OnChangeNameBtnClick();
    void PrivacyButton();
    void SoundButtonClick() { ToggleClick(soundButton, soundOff); }
    void MusicButtonClick() { ToggleClick(musicButton, musicOff); }
    void VibrationButtonClick() { ToggleClick(vibrationButton, vibrationOff); }

    // The open one, null when none (its handle lapses with the popup).
    static Ref<SettingPopup> Ins() { return ins; }
    // The back button was pressed.
    static inline Event<> OnBackBtnClickedEvent;
    // The fade of an off mark.
    static constexpr float k_animDuration = 0.2f;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;
    void ShowName();
    // The back, home, change-name and privacy buttons answer only once the popup has come.
    void SetButtonsInteractable(bool on);
    // A switch is on exactly when its off mark is fully clear: the marks from the stored switches, at once.
    void SetSettingData();
    // The mark fades the other way, then all three switches are applied from the marks.
    void ToggleClick(const Ref<Button>& button, const Ref<Image>& mark);

    static inline Ref<SettingPopup> ins;
    // The menu's popup only: the player's name, and the way to change it.
    Ref<Label> userNameText;
    Ref<Button> soundButton;
    Ref<Image> soundOff;
    Ref<Button> musicButton;
    Ref<Image> musicOff;
    Ref<Button> vibrationButton;
    Ref<Image> vibrationOff;
    bool paused = false;
};

// "HZ_ConfirmStopPlaymode": give the running play mode up, or not.
class ConfirmStopPlayModePopup : public BasePopupExt {
public:
    using Step = std::function<void(WinStreak*)>;
    // `onHide` runs when the popup is closed without giving up.
    static Ref<ConfirmStopPlayModePopup> Show(WinStreak* winStreak, Step onWillStopPlayMode, Step onStopPlayModeDone,
                                              std::function<void()> onHide = {});
    void Describe(Fields& f) override;
    void OnGiveUp();
    void OnClose();

private:
    void OnShow() override;

    WinStreak* winStreak = nullptr;
    Step onWillStopPlayMode;
    Step onStopPlayModeDone;
    std::function<void()> onClosed;
    std::string showSfx = "hz-popup";
};

} // namespace HZ
