// A bundle that the store sells for money, and the group that it is offered in.
#pragma once

#include "engine/scene/Template.h"
#include "framework/core/definitions/records/RefreshConfig.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "platform/store/Product.h"

namespace zelto {

using platform::ProductType;

struct IAPPackage : BaseData {
    IAPPackage() = default;
    IAPPackage(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

    void Describe(Fields& f) override;
    std::string ToString() const override { return name + " - " + productId; }
    // The common id or the Android one, as the global configuration says.
    const std::string& ProductId() const;

    int groupId = 0;
    std::string productId;
    std::string androidProductId;
    std::string iosProductId;
    float effectiveValue = 0;
    Sprite icon;
    std::string displayName;
    std::string description;
    Template<> customPrefab; // of a UIIAPPackage
    ProductType type = ProductType::Consumable;
    int quantity = -1; // how often it can be bought; -1 is unlimited
    bool activeOnLoad = true;
    bool free = false;
    bool promotedOnActive = false;
    bool specifyRandomItem = false; // random items are drawn when it becomes active
    bool showAlways = false;
    std::string promotionProductId;
    std::string promotionTitle;
    std::string promotionDescription;
    Sprite promotionIcon;
    int promotionDuration = 300; // minutes
    Sprite decorBackground;
    std::string decorContent;
    int saleOff = 0;              // per cent
    bool useMultiRewards = false; // grants one of its bundles instead of the first
    bool randomMultiRewards = false;
    std::vector<RewardDetail> rewards{RewardDetail()};
};

struct IAPPackageGroup : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    bool x2FirstBuy = false;
    RefreshConfig refreshConfig;
    bool layerEnabled = false;
    bool sync = false;
};

} // namespace zelto
