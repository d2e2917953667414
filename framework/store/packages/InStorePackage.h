// The player's state of one store package: whether it is offered, its stock, its picked rewards and its promotion.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/time/DateTime.h"
#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/shop/IAPPackage.h"

namespace zelto {

class InStorePackageGroup;

class InStorePackage : public DataObject<IAPPackage> {
public:
    InStorePackage() = default;
    explicit InStorePackage(const IAPPackage& definition);

    int GroupId() const { return Detail()->groupId; }
    std::shared_ptr<InStorePackageGroup> Group() const;
    float EffectiveValue() const { return Detail()->effectiveValue; }

    bool Active() const { return active; }
    // A negative one never runs out.
    int Quantity() const { return quantity; }
    int PurchaseCount() const { return purchaseCount; }
    bool OutStock() const { return quantity == 0; }
    bool Available() const { return active && !OutStock(); }
    // Its group doubles a first purchase, and this would be one.
    bool PaysDouble() const;

    DateTime PromotionEndTime() const { return promotionEndTime; }
    // Negative once it has ended.
    double PromotionLastSeconds() const;
    bool InPromotion() const { return PromotionLastSeconds() > 0; }
    const std::string& OriginProductId() const { return Detail()->ProductId(); }
    // The product that is on sale now.
    const std::string& AvailableProductId() const;

    std::string RewardId() const { return std::to_string(rewardId); }
    // What a purchase pays.
    const ::RewardDetail& RewardDetail() const;
    void SetRewardId(int variant);
    void RefreshRewards();

    // False when it was active already.
    bool Activate();
    void UpdateBuy();

    void Describe(Fields& f) override;

protected:
    const IAPPackage* GetDetail() const override;

private:
    friend class UserStore;

    const std::vector<::RewardDetail>& Variants() const;
    const ::RewardDetail& FirstVariant() const;
    void PickVariant();
    void PickRandomItems();
    void Announce() const;

    int rewardId = 0;
    bool active = false;
    DateTime promotionEndTime;
    int quantity = -1;
    int purchaseCount = 0;
    // Absent while nothing has been picked.
    std::optional<::RewardDetail> rewards;
};

} // namespace zelto
