// The player's side of the store: the packages on offer, their rotation, and the count of purchases.
#pragma once

#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserDataGroup.h"
#include "framework/store/packages/InStorePackage.h"
#include "framework/store/packages/InStorePackageGroup.h"

namespace zelto {

// A package's scope is its definition's id in decimal, and a group's is its own id. A rotation also notifies
// "Refresh" followed by the group's id.
class UserStore : public remotedata::RemotableUserDataGroup<remotedata::FirestoreUserData, InStorePackage, IAPPackage,
                                                            InStorePackageGroup, IAPPackageGroup> {
public:
    static Ref<UserStore> Ins();

    int TotalBuy() const { return totalBuy; }
    // Both throw for a group that isn't held: one that rotates exists from the first login.
    DataList FindActiveInGroup(int groupId);
    bool HaveFreePackage(int groupId);

    std::shared_ptr<InStorePackage> FindAndActive(int packageId);
    // Counts a purchase, and saves.
    void UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package);

    // The store's orders that were granted and whose confirmation the store has not answered yet, by transaction: one
    // delivered again after a kill is confirmed without being paid twice. Noting saves, as the grant does.
    bool IsGrantedUnconfirmed(const std::string& transactionId) const;
    void NoteGranted(const std::string& transactionId);
    void NoteConfirmed(const std::string& transactionId);

    void UpdateLogin();
    void UpdateNewDayLogin();
    // Rotates the group if its deadline has passed.
    Task<> RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group);
    void RefreshGroup(InStorePackageGroup& group);
    // Sends the cloud document the groups that it lacks.
    void CorrectSyncStores();

    void Describe(Fields& f) override;

    Event<InStorePackageGroup&> onGroupUpdated;
    Event<InStorePackageGroup&> onGroupRefreshed;
    Event<InStorePackage&> onPackageUpdated;
    Event<InStorePackage&> onPackageActive;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

    bool AutoCreateNewGroup(const IAPPackageGroup& groupDetail) const override;
    std::shared_ptr<InStorePackage> CreateNew(const IAPPackage& detail) override;
    std::shared_ptr<InStorePackageGroup> CreateNewGroup(const IAPPackageGroup& groupDetail) override;
    const IAPPackage* FindDetail(int detailId) const override;
    std::vector<const IAPPackage*> FindDetailsByGroup(int groupId) const override;
    const IAPPackageGroup* FindGroupDetail(int groupId) const override;
    const IAPPackageGroup* FindGroupDetail(const IAPPackage& detail) const override;
    std::vector<const IAPPackageGroup*> GroupDetails() const override;

private:
    void AddMissingPackages(const IAPPackageGroup& groupDetail);
    Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group);
    void DirtyAndNotifyRefreshGroup(InStorePackageGroup& group);

    // The cloud mirror, in UserStoreMirror.cpp.
    remotedata::RemoteStore RemoteRecordOf(const InStorePackageGroup& group);
    remotedata::RemoteStore* FindRemoteStore(int groupId) const;
    void CreateRemoteStore(InStorePackageGroup& group);
    void UpdateRemoteStore(InStorePackageGroup& group);
    void UpdateRemotePackage(InStorePackage& package);
    void MirrorTotalBuy();
    void SyncGroup(const IAPPackageGroup& groupDetail, const remotedata::RemoteStore& record);

    int totalBuy = 0;
    std::vector<std::string> unconfirmedOrders;
};

} // namespace zelto
