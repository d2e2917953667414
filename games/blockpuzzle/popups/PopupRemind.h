// The gameplay screen's stop dialog: the money of the rung being played, what stopping now would pay, and the
// choice to go on or to stop.
#pragma once

#include <functional>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class CanvasGroup;
class Label;
class Toggle;
} // namespace engine

namespace tevrinquass {

class UIMilestone;

class PopupRemind : public zelto::BasePopup {
public:
    using Action = std::function<void()>;

    static Ref<PopupRemind> Show(Action onContinue, Action onStop);
    void Describe(Fields& f) override;

    void OnClickContinue();
    void OnClickStopReal();
    // The confirmation panel, which no button of the dialog opens: in over 0.2 s in place of the native ad, and out.
    void OnClickStop();
    void OnClickBackToContinue();

private:
    void OnStart() override;
    void OnShow() override;
    // The native ad under the dialog, once it stands still.
    void OnShowDone() override;
    bool Answer() { return !std::exchange(answered, true); }

    Ref<Label> currMilestoneText;
    // The safe rung that stopping now pays, as a row of the rung list with its marker on.
    Ref<UIMilestone> milestoneCompleted;
    Ref<UIMilestone> milestoneCompletedInConfirm;
    Ref<Node> confirmContainer;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> nativeAds;
    Action continueAction;
    Action stopAction;
    bool answered = false;
};

class PopupSetting : public zelto::BasePopup {
public:
    using Action = std::function<void()>;

    static Ref<PopupSetting> Show(Action home);
    void Describe(Fields& f) override;

    void OnClickHome();
    void OnClickMore();
    bool HomeChosen() const { return isClickedHome; }
    // Each flips the player's switch, whatever the toggle says, and shows the new state.
    void ToggleMusic(bool);
    void ToggleSound(bool);
    void ToggleVibration(bool);

private:
    void OnStart() override;
    // The native ad under the popup shows from the end of its entrance until it has hidden.
    void OnShowDone() override;
    void OnHide() override;

    Ref<Toggle> musicBtn2;
    Ref<Toggle> soundBtn2;
    Ref<Toggle> vibrationBtn2;
    Ref<Node> nativeAds2;
    Action homeAction;
    bool isClickedHome = false;
};

} // namespace tevrinquass
