/*
 * Keeps a list of package widgets in step with one store group. While enabled it listens for the
 * group's scope in UserStore; each notification fetches the active packages, sorts them when
 * asked, hands them to the container, then calls OnPostUpdatePackages and restarts the countdown.
 */
#include "framework/store/widgets/UIIAPPackageGroup.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/store/packages/UserStore.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {
namespace {

// Sorted downwards, these ranks put paid packages in stock (1) first, free ones (0) next and
// sold-out paid ones (-1) last.
int StatusRank(const std::shared_ptr<InStorePackage>& package) {
    if (package->Detail()->free) return 0;
    return package->OutStock() ? -1 : 1;
}

} // namespace

REGISTER_CLASS(UIIAPPackageGroup);

UIIAPPackageGroup::UIIAPPackageGroup() {
    container.replacePrefab = true;
    // Asked per package, so one list can mix differently built widgets.
    container.templateOf = [](const auto& package) { return package->Detail()->customPrefab; };
}

void UIIAPPackageGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("refreshTime", refreshTime);
    f.Optional("statusSort", statusSort);
}

void UIIAPPackageGroup::OnEnable() {
    if (groupId != NoId) UserStore::Ins()->Subscribe(this, {groupId.ToString()});
}

void UIIAPPackageGroup::OnDisable() {
    if (groupId == NoId) return;
    if (const Ref<UserStore> store = UserStore::Ins()) store->Unsubscribe(this);
}

void UIIAPPackageGroup::OnDestroy() {
    container.DestroyOriginals();
}

void UIIAPPackageGroup::OnNotify(IObservable&, const Scopes&) {
    // A group that rotates isn't there before the first login, which then notifies.
    const std::shared_ptr<InStorePackageGroup> group = UserStore::Ins()->FindGroup(groupId);
    if (!group) return;

    UserStore::DataList packages = UserStore::Ins()->FindActiveInGroup(groupId);
    if (statusSort) ListExt::SortDesc(packages, StatusRank);
    container.SetList(this, std::move(packages));
    // Runs before the countdown test, so subclasses are told also when no refreshTime is set.
    OnPostUpdatePackages();

    if (!refreshTime) return;
    refreshTime->SetActive(group->Refreshable());
    refreshTime->StartWithDuration(static_cast<float>(group->LastSeconds()));
}

} // namespace zelto
