/*
 * Shows one online reward with its minutes, first item, claimed mark and countdown, and reports
 * clicks through onClick. The state comes in through the setters; the one change it makes by
 * itself is to enable the button when the countdown ends.
 */
#include "framework/progression/online/widgets/UIOnlineReward.h"

#include "engine/scene/SceneFields.h"
#include "framework/ui/rewards/UIReward.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIOnlineReward);

void ShowFirstItem(const Ref<UIReward>& view, const OnlineReward& onlineReward) {
    // With no bundle, or an empty one, the view keeps what it showed before.
    if (!view || !onlineReward.Reward()) return;
    const std::vector<RewardObject> items = onlineReward.Reward()->Rewards();
    if (!items.empty()) view->SetData(items.front());
}

void UIOnlineReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("receivedNode", receivedNode);
    f.Optional("highlightNode", highlightNode);
    f.Optional("minuteText", minuteText);
    f.Optional("reward", reward);
    f.Optional("countDownTime", countDownTime);
}

void UIOnlineReward::OnCreate() {
    if (button) button->onClick.Add(this, [this] { onClick(*this); });
}

void UIOnlineReward::OnEnable() {
    // Paired with the removal in OnDisable, so enabling it again doesn't add a second handler.
    if (countDownTime) countDownTime->onEndCountdown.Add(this, &UIOnlineReward::OnEndCountdown);
}

void UIOnlineReward::OnDisable() {
    if (countDownTime) countDownTime->onEndCountdown.Remove(this);
}

void UIOnlineReward::SetData(const std::shared_ptr<zelto::OnlineReward>& shown) {
    onlineReward = shown;
    const int minutes = shown->Detail()->minutes;
    // Without a term the text is set directly, as in Minute 15; with one, only the number goes in
    // and the wording stays with the translation.
    if (minuteText && minuteText->Term().empty()) {
        minuteText->SetText(fmt::format("Minute {}", minutes));
    } else if (minuteText) {
        minuteText->SetParameter("minute", minutes);
    }
    ShowFirstItem(reward, *shown);
    if (receivedNode) receivedNode->SetActive(shown->Claimed());
}

void UIOnlineReward::SetHighlight(bool on) {
    if (highlightNode) highlightNode->SetActive(on);
}

void UIOnlineReward::SetRemainingTime(float seconds) {
    if (!countDownTime) return;
    countDownTime->SetActive(seconds > 0);
    countDownTime->StartWithDuration(seconds);
}

void UIOnlineReward::SetCanClaim(bool on) {
    if (button) button->SetInteractable(on);
}

void UIOnlineReward::OnEndCountdown() {
    countDownTime->SetActive(false);
    // Reads the reward kept by an earlier SetData, so that call must come before SetRemainingTime.
    SetData(onlineReward);
    SetCanClaim(true);
}

} // namespace zelto
