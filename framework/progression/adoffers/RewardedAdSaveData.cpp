/*
 * Joins the saved ad counts and refresh times to their offers in RewardedAdAsset. The data and
 * group objects find their details by id, so the asset's values are not written by the Describe
 * methods here. RewardedAdSaveData supplies the base container with new objects and with the same
 * lookups.
 */
#include "framework/progression/adoffers/RewardedAdSaveData.h"

#include "framework/store/packages/InStorePackageGroup.h"

namespace zelto {

void RewardedAdData::Describe(Fields& f) {
    DataObject::Describe(f);
    f.Optional("watchAdCount", watchAdCount);
}

const RewardedAdConfig* RewardedAdData::GetDetail() const {
    return RewardedAdAsset::Ins()->Find(detailId);
}

void RewardedAdDataGroup::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("refreshTime", refreshTime);
}

// Forwards to the store's packages, so ad groups and store groups give the same answer.
bool RewardedAdDataGroup::UnifyProductId() {
    return InStorePackageGroup::UnifyProductId();
}

const RewardedAdGroup* RewardedAdDataGroup::GetDetail() const {
    return RewardedAdAsset::Ins()->FindGroup(Id());
}

std::shared_ptr<RewardedAdData> RewardedAdSaveData::CreateNew(const RewardedAdConfig& detail) {
    return std::make_shared<RewardedAdData>(detail);
}

std::shared_ptr<RewardedAdDataGroup> RewardedAdSaveData::CreateNewGroup(const RewardedAdGroup& groupDetail) {
    return std::make_shared<RewardedAdDataGroup>(groupDetail);
}

const RewardedAdConfig* RewardedAdSaveData::FindDetail(int detailId) const {
    return RewardedAdAsset::Ins()->Find(detailId);
}

std::vector<const RewardedAdConfig*> RewardedAdSaveData::FindDetailsByGroup(int groupId) const {
    return RewardedAdAsset::Ins()->FindByGroup(groupId);
}

const RewardedAdGroup* RewardedAdSaveData::FindGroupDetail(int groupId) const {
    return RewardedAdAsset::Ins()->FindGroup(groupId);
}

// Goes through the offer's `groupId` to the lookup by id, so both overloads find the same group.
const RewardedAdGroup* RewardedAdSaveData::FindGroupDetail(const RewardedAdConfig& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const RewardedAdGroup*> RewardedAdSaveData::GroupDetails() const {
    return RewardedAdAsset::Ins()->Groups();
}

} // namespace zelto
