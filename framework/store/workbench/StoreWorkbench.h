// Runs the scene "Store": adds sample packages and a sample shop to the catalogues, and says how each purchase ended.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/core/definitions/shop/IAPPackage.h"
#include "framework/core/definitions/shop/ShopDetail.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "platform/store/LocalCatalogue.h"
#include "platform/store/LocalStore.h"

inline namespace engine {
class Label;
}

namespace zelto {

class StoreWorkbench : public BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override;
    void OnPurchaseCompleted(const Product& product) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;

    void Describe(Fields& f) override;

protected:
    void OnStart() override { Open(); }

private:
    Task<> Open();
    void AddSamples() const;
    Task<> FetchSampleProducts();
    void SetPayment(platform::LocalStore::Payment payment);
    void ApproveDeferred();

    // The groups and shops rotate, so that a login creates them although the player's data is loaded already.
    std::vector<IAPPackageGroup> groups;
    std::vector<IAPPackage> packages;
    std::vector<platform::Listing> listings;
    std::vector<ShopDetail> shops;
    std::vector<ShopItemDetail> shopItems;
    Ref<Node> pages;
    Ref<Label> status;
};

} // namespace zelto
