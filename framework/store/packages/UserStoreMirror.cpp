/*
 * Copies the store's groups, packages and purchase total to the cloud document, and takes them
 * back when it syncs. A local change goes out as a request and is also written into the document
 * at hand, so that the two agree. On a sync, fields that are held are passed over and keep their
 * local values. Times are sent in UTC and come back as local time. The picked rewards are not part
 * of a package's record.
 */
#include "engine/content/Fields.h"
#include "engine/core/text/Strings.h"
#include "framework/store/packages/UserStore.h"

namespace zelto {

using remotedata::FirestoreUserData;
using remotedata::RemoteInStorePackage;
using remotedata::RemoteStore;

namespace {

constexpr const char* StoresField = "Stores";
constexpr const char* TotalPurchaseField = "TotalPurchase";

std::string PackagesField(int groupId) {
    // Group 7 gives "Stores.7.Packages"; the first part must stay equal to StoresField.
    return fmt::format("Stores.{}.Packages", groupId);
}

RemoteInStorePackage RecordOf(const InStorePackage& package) {
    return {package.DetailId(), package.Active(), package.Quantity(), package.PurchaseCount(),
            Calendar::ToUtc(package.PromotionEndTime())};
}

} // namespace

RemoteStore UserStore::RemoteRecordOf(const InStorePackageGroup& group) {
    RemoteStore record{group.Id(), group.layerId, Calendar::ToUtc(group.refreshTime.LocalTime()), {}};
    // Made even for a group without packages, so that its record holds an empty map rather than
    // none.
    auto& packages = record.packages.emplace();
    for (const auto& package : FindByGroup(group.Id()))
        packages[std::to_string(package->DetailId())] = RecordOf(*package);
    return record;
}

// Null without a document, without stores or without that group; otherwise it points into the
// document, so writes through it change that copy.
RemoteStore* UserStore::FindRemoteStore(int groupId) const {
    FirestoreUserData* document = RemoteData();
    return document && document->stores ? document->stores->Find(std::to_string(groupId)) : nullptr;
}

void UserStore::OnRemoteDataCreated(FirestoreUserData& document) {
    auto& records = document.stores.emplace();
    for (const auto& [id, group] : groups) {
        if (group->Detail()->sync) records[std::to_string(id)] = RemoteRecordOf(*group);
    }
    FirestoreUserData::AddRequest(StoresField, ToValue(records));
    // The count goes with the stores: left out, the purchases made before the record was would be set back to 0 by
    // the next sync, which reads the count of a record that holds stores.
    totalBuy = std::max(totalBuy, document.totalPurchase);
    MirrorTotalBuy();
}

void UserStore::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.stores) return OnRemoteDataCreated(document);
    if (!FirestoreUserData::IsHeld(TotalPurchaseField)) totalBuy = document.totalPurchase;
    for (const auto& [key, record] : *document.stores) {
        // A key that isn't a number is looked up as NoId, and a group without a definition is
        // passed over.
        const IAPPackageGroup* groupDetail = FindGroupDetail(ParseInt(key).value_or(NoId));
        if (groupDetail && !FirestoreUserData::IsHeld(StoresField, groupDetail->id)) SyncGroup(*groupDetail, record);
    }
}

void UserStore::SyncGroup(const IAPPackageGroup& groupDetail, const RemoteStore& record) {
    // The group is created before its packages, whose constructor may look it up for reward
    // variants.
    GetOrCreateGroup(groupDetail)->refreshTime.SetLocalTime(Calendar::ToLocal(record.nextRefreshTime));
    if (!record.packages) return;
    for (const auto& [key, stored] : *record.packages) {
        const IAPPackage* detail = FindDetail(stored.id);
        // A package that has left the catalogue or moved to another group is ignored.
        if (!detail || detail->groupId != groupDetail.id) continue;
        if (FirestoreUserData::IsHeld(PackagesField(groupDetail.id), stored.id)) continue;
        if (!Contains(stored.id)) Add(CreateNew(*detail));
        // The fields are set directly, since Activate could start a new promotion and pick
        // rewards. Local packages that the record lacks stay.
        InStorePackage& package = *Find(stored.id);
        package.active = stored.active;
        package.quantity = stored.quantity;
        package.purchaseCount = stored.purchaseCount;
        package.promotionEndTime = Calendar::ToLocal(stored.promotionEndTime);
    }
}

void UserStore::CorrectSyncStores() {
    // Without the document, every synced group would look absent and be sent.
    if (!RemoteData()) return;
    for (const auto& [id, group] : groups) {
        if (group->Detail()->sync && !FindRemoteStore(id)) CreateRemoteStore(*group);
    }
}

void UserStore::CreateRemoteStore(InStorePackageGroup& group) {
    if (!IsMirrored()) return;
    RemoteStore record = RemoteRecordOf(group);
    FirestoreUserData::AddRequest(StoresField, group.Id(), ToValue(record));
    FirestoreUserData* document = RemoteData();
    // The record is moved last, as the request is built from it.
    if (document && document->stores) (*document->stores)[std::to_string(group.Id())] = std::move(record);
}

void UserStore::UpdateRemoteStore(InStorePackageGroup& group) {
    if (group.Detail()->sync && FindRemoteStore(group.Id())) CreateRemoteStore(group);
}

void UserStore::UpdateRemotePackage(InStorePackage& package) {
    if (!IsMirrored()) return;
    RemoteInStorePackage record = RecordOf(package);
    RemoteStore* store = FindRemoteStore(package.GroupId());
    if (store && store->packages) (*store->packages)[std::to_string(record.id)] = record;
    // Until the document has arrived, the definition says whether it will hold the group.
    const bool isInDocument = RemoteData() ? store != nullptr : FindGroupDetail(package.GroupId())->sync;
    if (isInDocument) FirestoreUserData::AddRequest(PackagesField(package.GroupId()), record.id, ToValue(record));
    // The total is sent even when the package's group isn't in the document.
    MirrorTotalBuy();
}

void UserStore::MirrorTotalBuy() {
    if (FirestoreUserData* document = RemoteData()) document->totalPurchase = totalBuy;
    FirestoreUserData::AddRequest(TotalPurchaseField, totalBuy);
}

} // namespace zelto
