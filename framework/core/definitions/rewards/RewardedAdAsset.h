// The catalogue of rewards for watching ads.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/records/RefreshConfig.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

namespace zelto {

struct RewardedAdConfig : BaseData {
    RewardedAdConfig() = default;
    RewardedAdConfig(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

    void Describe(Fields& f) override;

    // Ties the offer to its RewardedAdGroup; it is 0 unless the constructor or the data gives
    // another.
    int groupId = 0;
    Sprite icon;
    std::string displayName;
    int watchRequire = 0;            // ads to watch for one grant
    std::string context = "default"; // the ad placement
    RewardDetail reward;
};

struct RewardedAdGroup : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    RefreshConfig refreshConfig;
};

// The base class works on offers and groups alike, and is told the two record types here.
class RewardedAdAsset : public BaseGroupAsset<RewardedAdAsset, RewardedAdConfig, RewardedAdGroup> {
public:
    // Offers do not sit inside their group, so this override is how the base class learns which
    // group one belongs to.
    int GetGroupId(const RewardedAdConfig& offer) const override { return offer.groupId; }
};

} // namespace zelto
