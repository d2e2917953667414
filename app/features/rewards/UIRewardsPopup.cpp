#include "app/features/rewards/UIRewardsPopup.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/online/widgets/UIOnlineRewardController.h"

namespace Feature::Rewards {

REGISTER_CLASS(UIRewardsPopup);

Ref<UIRewardsPopup> UIRewardsPopup::Show() {
    return BasePopup::Show<UIRewardsPopup>("RewardsPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void UIRewardsPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("onlineRewards", onlineRewards);
    f.Action("Open", &UIRewardsPopup::Open);
}

void UIRewardsPopup::OnCreate() {
    BasePopup::OnCreate();
    // A gift is claimed by its own tap; one still counting says so with its countdown and pays nothing.
    onlineRewards->onOnlineRewardClicked.Add(this, [] { zelto::UserOnlineReward::Ins()->ClaimReward(); });
}

void UIRewardsPopup::Open(std::string popupName) {
    Popups::Create(popupName)->Show(Queueing::AtOnce);
}

} // namespace Feature::Rewards
