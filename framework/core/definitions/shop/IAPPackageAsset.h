// The catalogue of store packages and of the triggers that offer them.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/shop/IAPPackage.h"
#include "framework/core/definitions/shop/IAPTrigger.h"

namespace zelto {

struct IAPPackageGroupLayer;

class IAPPackageAsset : public BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup>, public Layered {
public:
    void Describe(Fields& f) override;
    int GetGroupId(const IAPPackage& package) const override { return package.groupId; }

    DataList Packages() const { return Datas(); }
    using BaseGroupAsset::Find;
    // By its own product id or its promotion's. An empty id matches none.
    const IAPPackage* Find(std::string_view productId) const;
    // Follows one link to another layer.
    const IAPPackageGroupLayer* GetIAPGroupLayer(int layerId, int groupId) const;

    std::vector<IAPTrigger> triggers;
};

} // namespace zelto
