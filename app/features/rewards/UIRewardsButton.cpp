#include "app/features/rewards/UIRewardsButton.h"

#include "app/features/rewards/UIRewardsPopup.h"
#include "engine/scene/SceneFields.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/online/UserOnlineReward.h"

namespace Feature::Rewards {
namespace {

bool AnyWaiting(int goals) {
    const auto spin = zelto::UserGatcha::Ins()->Spin();
    if (spin && spin->FreeSpin()) return true;
    const Ref<zelto::UserOnlineReward> online = zelto::UserOnlineReward::Ins();
    if (online->CurrentReward() && online->RemainingSeconds() <= 0) return true;
    return zelto::UserAchievement::Ins()->HaveAchievementReward(goals);
}

} // namespace

REGISTER_CLASS(UIRewardsButton);

void UIRewardsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("dot", dot);
    f.Required("goals", goals);
    f.Action("OnClick", &UIRewardsButton::OnClick);
}

void UIRewardsButton::OnUpdate() {
    if (dot) dot->SetActive(AnyWaiting(goals));
}

void UIRewardsButton::OnClick() {
    UIRewardsPopup::Show();
}

} // namespace Feature::Rewards
