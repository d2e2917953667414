/*
 * Keeps the button in step with UserOnlineReward, which holds the reward, the clock and the
 * first-time flag. While enabled it observes that object, and each notification picks the current
 * reward and restarts the countdown. Between notifications OnUpdate watches the clock for the
 * moment when the wait ends. A press asks for the remaining time again, so it doesn't depend on
 * what is drawn.
 */
#include "framework/progression/online/widgets/UIOnlineRewardButton.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/ui/rewards/UIReward.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIOnlineRewardButton);

void UIOnlineRewardButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("countDownTime", countDownTime);
    f.Optional("reward", reward);
    f.Optional("highlightNode", highlightNode);
}

void UIOnlineRewardButton::OnCreate() {
    if (button) button->onClick.Add(this, &UIOnlineRewardButton::OnClick);
}

void UIOnlineRewardButton::OnEnable() {
    UserOnlineReward::Ins()->UpdateOnlineDuration();
    UserOnlineReward::Ins()->Subscribe(this);
}

void UIOnlineRewardButton::OnDisable() {
    if (const Ref<UserOnlineReward> chain = UserOnlineReward::Ins()) chain->Unsubscribe(this);
}

// With 30 seconds left the countdown runs and the highlight is off; with 0 or less it is the other
// way round.
void UIOnlineRewardButton::OnNotify(IObservable&, const Scopes&) {
    nextOnlineReward = UserOnlineReward::Ins()->CurrentReward();
    SetActive(nextOnlineReward != nullptr);
    if (!nextOnlineReward) return;
    ShowFirstItem(reward, *nextOnlineReward);
    const float remaining = UserOnlineReward::Ins()->RemainingSeconds();
    ShowReady(remaining <= 0);
    if (countDownTime) countDownTime->StartWithDuration(remaining);
}

void UIOnlineRewardButton::OnUpdate() {
    // isCounting is tested first, so the clock is left alone once the reward is ready, until a
    // notification starts another wait.
    if (isCounting && UserOnlineReward::Ins()->RemainingSeconds() <= 0) ShowReady(true);
}

void UIOnlineRewardButton::ShowReady(bool ready) {
    isCounting = !ready;
    if (highlightNode) highlightNode->SetActive(ready);
    if (countDownTime) countDownTime->SetActive(!ready);
}

void UIOnlineRewardButton::OnClick() {
    if (!nextOnlineReward) return;
    const Ref<UserOnlineReward> chain = UserOnlineReward::Ins();
    if (chain->RemainingSeconds() > 0) {
        HandleOnClick();
    } else if (chain->FirstTimeReceive()) {
        // Cleared before the handler runs, so the next press on a ready reward claims it. An early
        // press goes the other way and doesn't use the flag up.
        chain->DisableFirstTime();
        HandleOnClick();
    } else {
        chain->ClaimReward();
    }
}

} // namespace zelto
