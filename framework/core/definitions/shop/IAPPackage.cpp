/*
 * Lists the stored fields of a store package and of its group, and picks the product id that the
 * package goes by. The ids are stored side by side, and the choice is made at each call from the
 * global configuration.
 */
#include "framework/core/definitions/shop/IAPPackage.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto {

void IAPPackage::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("productId", productId);
    f.Optional("androidProductId", androidProductId);
    f.Optional("iosProductId", iosProductId);
    f.Optional("effectiveValue", effectiveValue);
    f.Optional("icon", icon);
    f.Optional("displayName", displayName);
    f.Optional("description", description);
    f.Optional("customPrefab", customPrefab);
    f.Optional("type", type);
    f.Optional("quantity", quantity);
    f.Optional("activeOnLoad", activeOnLoad);
    f.Optional("free", free);
    f.Optional("promotedOnActive", promotedOnActive);
    f.Optional("specifyRandomItem", specifyRandomItem);
    f.Optional("showAlways", showAlways);
    f.Optional("promotionProductId", promotionProductId);
    f.Optional("promotionTitle", promotionTitle);
    f.Optional("promotionDescription", promotionDescription);
    f.Optional("promotionIcon", promotionIcon);
    f.Optional("promotionDuration", promotionDuration);
    f.Optional("decorBackground", decorBackground);
    f.Optional("decorContent", decorContent);
    f.Optional("saleOff", saleOff);
    f.Optional("useMultiRewards", useMultiRewards);
    f.Optional("randomMultiRewards", randomMultiRewards);
    // A new package already holds one empty bundle, so the list has a first entry from the start.
    f.Optional("rewards", rewards);
}

const std::string& IAPPackage::ProductId() const {
    // iosProductId is not a candidate here. With unifyProductId off, a package that has only a
    // productId yields an empty text, which IAPPackageAsset::Find matches to nothing. The
    // reference leads into this package, so copy the text if it must outlive the package.
    return GlobalConfig::Ins()->unifyProductId ? productId : androidProductId;
}

void IAPPackageGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("x2FirstBuy", x2FirstBuy);
    f.Optional("refreshConfig", refreshConfig);
    f.Optional("layerEnabled", layerEnabled);
    f.Optional("sync", sync);
}

} // namespace zelto
