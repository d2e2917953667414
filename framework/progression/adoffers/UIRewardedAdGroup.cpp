/*
 * Subscribes to one group of UserRewards while enabled and rebuilds its list of offers at each
 * notice. With no group id set it neither subscribes nor unsubscribes.
 */
#include "framework/progression/adoffers/UIRewardedAdGroup.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/adoffers/UserRewards.h"

namespace zelto {

REGISTER_CLASS(UIRewardedAdGroup);

void UIRewardedAdGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("textTitleGroup", textTitleGroup);
    f.Optional("containerItem", containerItem);
}

void UIRewardedAdGroup::OnEnable() {
    if (groupId == NoId) return;
    const RewardedAdGroup* group = RewardedAdAsset::Ins()->FindGroup(groupId);
    // An unknown group leaves the title as it stands.
    if (textTitleGroup && group) textTitleGroup->SetText(group->name);
    UserRewards::Ins()->Subscribe(this, {groupId.ToString()});
}

void UIRewardedAdGroup::OnDisable() {
    if (groupId != NoId && UserRewards::Ins()) UserRewards::Ins()->Unsubscribe(this);
}

void UIRewardedAdGroup::OnNotify(IObservable&, const Scopes&) {
    // The fallback is settled at the first notice and then kept, so later lists go into the same
    // node.
    if (!containerItem) containerItem = &GetNode();
    offers.SetList(containerItem, UserRewards::Ins()->FindByGroup(groupId));
}

} // namespace zelto
