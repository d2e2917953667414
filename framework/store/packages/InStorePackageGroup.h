// The player's state of one group of store packages: when it next rotates, and the layer that it last rotated in.
#pragma once

#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/shop/IAPPackage.h"
#include "framework/core/playerdata/SynchronizableTime.h"

namespace zelto {

class InStorePackageGroup : public GroupObject<IAPPackageGroup> {
public:
    InStorePackageGroup() = default;
    explicit InStorePackageGroup(const IAPPackageGroup& definition);

    bool Refreshable() const { return Detail()->refreshConfig.enabled; }
    // Until the next rotation; negative once it is due.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    static bool UnifyProductId();
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    // Takes the catalogue's active layer.
    void UpdateLayer();
    // The package's reward variants in this group's layer.
    const std::vector<RewardDetail>& GetRewards(const IAPPackage& package) const;

    void Describe(Fields& f) override;

protected:
    const IAPPackageGroup* GetDetail() const override;

private:
    friend class UserStore;

    int layerId = NoId;
    SynchronizableTime refreshTime;
};

} // namespace zelto
