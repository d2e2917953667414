/*
 * Offers packages to the player, rotates them by group and counts purchases. The login methods
 * create the rotating groups and check their deadlines. A group that is due takes the active
 * layer, drops its packages, gets newly chosen ones and then a new deadline. Rotations,
 * activations and purchases raise events, to which OnLoad ties the methods that keep the cloud
 * copy in step. Purchases and the notes on granted orders are saved at once.
 */
#include "framework/store/packages/UserStore.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

using Definitions = std::vector<const IAPPackage*>;

// The fixed packages come first and count towards the limit; the rest are drawn.
Definitions ChoosePackages(Definitions candidates, LimitConfig limit) {
    if (limit.type == LimitType::Unlimit) return candidates;
    // With a limit of 3, two fixed packages leave one to draw; four fixed ones are all kept and
    // none is drawn.
    Definitions chosen = ListExt::RemoveAll(candidates, [](const IAPPackage* package) { return package->showAlways; });
    while (std::ssize(chosen) < limit.value && !candidates.empty()) chosen.push_back(ListExt::PopRandom(candidates));
    return chosen;
}

} // namespace

Ref<UserStore> UserStore::Ins() {
    return LocalData::Get<UserStore>();
}

void UserStore::Describe(Fields& f) {
    RemotableUserDataGroup::Describe(f);
    f.Optional("totalBuy", totalBuy);
    f.Optional("unconfirmedOrders", unconfirmedOrders);
}

void UserStore::OnLoad() {
    RemotableUserDataGroup::OnLoad();
    // An updated group only replaces a record that the cloud copy has, while a refreshed one can
    // also add its record.
    onGroupUpdated.Add(this, &UserStore::UpdateRemoteStore);
    onGroupRefreshed.Add(this, &UserStore::CreateRemoteStore);
    onPackageUpdated.Add(this, &UserStore::UpdateRemotePackage);
}

UserStore::DataList UserStore::FindActiveInGroup(int groupId) {
    return FindByGroup(groupId, &InStorePackage::Active);
}

bool UserStore::HaveFreePackage(int groupId) {
    return std::ranges::any_of(FindByGroup(groupId),
                               [](const auto& package) { return package->Available() && package->Detail()->free; });
}

std::shared_ptr<InStorePackage> UserStore::FindAndActive(int packageId) {
    std::shared_ptr<InStorePackage> package = Find(packageId);
    // Only an activation that changes something is announced and mirrored; the package is returned
    // either way, null when it isn't held.
    if (package && package->Activate()) {
        DirtyAndNotify({std::to_string(packageId)});
        onPackageUpdated(*package);
    }
    return package;
}

void UserStore::UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package) {
    if (!package) return;
    // Both counts rise before onPackageUpdated, whose handler copies them to the cloud record.
    ++totalBuy;
    package->UpdateBuy();
    // A widget that throws must not make a paid grant look failed, and so be paid again.
    RunGuarded(this, [&] { Notify({std::to_string(package->DetailId()), std::to_string(package->GroupId())}); });
    onPackageUpdated(*package);
    Save();
}

bool UserStore::IsGrantedUnconfirmed(const std::string& transactionId) const {
    return std::ranges::find(unconfirmedOrders, transactionId) != unconfirmedOrders.end();
}

void UserStore::NoteGranted(const std::string& transactionId) {
    // Noting the same order again changes nothing and doesn't save.
    if (transactionId.empty() || IsGrantedUnconfirmed(transactionId)) return;
    unconfirmedOrders.push_back(transactionId);
    Save();
}

void UserStore::NoteConfirmed(const std::string& transactionId) {
    if (std::erase(unconfirmedOrders, transactionId) > 0) Save();
}

// Rotation

void UserStore::UpdateLogin() {
    for (const IAPPackageGroup* groupDetail : GroupDetails()) {
        if (!groupDetail->refreshConfig.enabled) continue;
        const std::shared_ptr<InStorePackageGroup> group = FindGroup(groupDetail->id);
        if (!group) {
            RefreshGroupAsync(GetOrCreateGroup(*groupDetail));
            continue;
        }
        // A group that is already held isn't rotated here, even when it is due; UpdateNewDayLogin
        // checks for that.
        group->refreshTime.GetTime(UserData::UserId());
        // Without a limit the group shows its whole catalogue, so packages that it lacks are
        // added; a limited group keeps its draw.
        if (groupDetail->refreshConfig.limit.type == LimitType::Unlimit) AddMissingPackages(*groupDetail);
    }
}

void UserStore::AddMissingPackages(const IAPPackageGroup& groupDetail) {
    for (const IAPPackage* detail : FindDetailsByGroup(groupDetail.id)) {
        // A held package keeps its stock, count and promotion.
        if (Contains(detail->id)) continue;
        Add(CreateNew(*detail));
        onPackageUpdated(*Find(detail->id));
    }
}

void UserStore::UpdateNewDayLogin() {
    for (const IAPPackageGroup* groupDetail : GroupDetails()) {
        if (groupDetail->refreshConfig.enabled) RefreshGroupAsync(GetOrCreateGroup(*groupDetail));
    }
}

// Takes the group by value, so that the coroutine keeps it alive across the wait. A deadline still
// ahead only notifies; one equal to now rotates.
Task<> UserStore::RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group) {
    const DateTime deadline = co_await group->refreshTime.GetTime(UserData::UserId());
    if (deadline > Calendar::Now()) co_return Notify({std::to_string(group->Id())});
    RefreshGroup(*group);
    UpdateRefreshTimeAndNotify(group);
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
    // The layer comes first: a package that is active on load picks its rewards while it is
    // constructed, from the variants of the group's layer.
    group.UpdateLayer();
    // Stock, purchase counts and promotions go with the old packages.
    RemoveByGroup(group.Id());
    for (const IAPPackage* detail :
         ChoosePackages(FindDetailsByGroup(group.Id()), group.Detail()->refreshConfig.limit)) {
        Add(CreateNew(*detail));
    }
}

Task<> UserStore::UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group) {
    // Listeners learn of the new packages before the wait, when the group still has its old
    // deadline.
    DirtyAndNotifyRefreshGroup(*group);
    co_await group->refreshTime.UpdateTime(UserData::UserId(), group->Detail()->refreshConfig.period);
    // Else the next sync would bring back the deadline that has passed.
    CreateRemoteStore(*group);
    DirtyAndNotify({std::to_string(group->Id())});
}

void UserStore::DirtyAndNotifyRefreshGroup(InStorePackageGroup& group) {
    const std::string scope = std::to_string(group.Id());
    DirtyAndNotify({scope, "Refresh" + scope});
    onGroupRefreshed(group);
}

// The catalogue

bool UserStore::AutoCreateNewGroup(const IAPPackageGroup& groupDetail) const {
    // Rotating groups are left to the login methods, which also fill them, and to the cloud sync.
    return !groupDetail.refreshConfig.enabled;
}

std::shared_ptr<InStorePackage> UserStore::CreateNew(const IAPPackage& detail) {
    return std::make_shared<InStorePackage>(detail);
}

std::shared_ptr<InStorePackageGroup> UserStore::CreateNewGroup(const IAPPackageGroup& groupDetail) {
    return std::make_shared<InStorePackageGroup>(groupDetail);
}

const IAPPackage* UserStore::FindDetail(int detailId) const {
    return IAPPackageAsset::Ins()->Find(detailId);
}

Definitions UserStore::FindDetailsByGroup(int groupId) const {
    return IAPPackageAsset::Ins()->FindByGroup(groupId);
}

const IAPPackageGroup* UserStore::FindGroupDetail(int groupId) const {
    return IAPPackageAsset::Ins()->FindGroup(groupId);
}

const IAPPackageGroup* UserStore::FindGroupDetail(const IAPPackage& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const IAPPackageGroup*> UserStore::GroupDetails() const {
    return IAPPackageAsset::Ins()->Groups();
}

} // namespace zelto
