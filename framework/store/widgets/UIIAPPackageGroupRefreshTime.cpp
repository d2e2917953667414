/*
 * Shows a countdown to the rotation of one group: OnStart checks the group's definition and
 * subscribes, and each notification restarts the countdown with the group's remaining seconds.
 */
#include "framework/store/widgets/UIIAPPackageGroupRefreshTime.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/packages/UserStore.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIIAPPackageGroupRefreshTime);

void UIIAPPackageGroupRefreshTime::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("refreshTime", refreshTime);
}

void UIIAPPackageGroupRefreshTime::OnStart() {
    if (groupId == NoId) return;
    const IAPPackageGroup* definition = IAPPackageAsset::Ins()->FindGroup(groupId);
    if (!definition || !definition->refreshConfig.enabled) return SetActive(false);
    // Has to be settled before Subscribe, because OnNotify uses refreshTime without testing it;
    // give one or keep a UICountDownTime below this node.
    if (!refreshTime) refreshTime = GetNode().GetInChildren<UICountDownTime>();
    UserStore::Ins()->Subscribe(this, {groupId.ToString()});
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const Scopes&) {
    const std::shared_ptr<InStorePackageGroup> group = UserStore::Ins()->FindGroup(groupId);
    // The group can be absent until the first login.
    if (group) refreshTime->StartWithDuration(static_cast<float>(group->LastSeconds()));
}

} // namespace zelto
