/*
 * Turns a paid order into its reward. The package comes from the caller or is found by product id,
 * through the catalogue's definition and then UserStore; the sale is then reported, and
 * ConsumePackage pays and counts it.
 */
#include "framework/store/purchases/IAPPackageProcess.h"

#include "engine/core/Log.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/store/packages/UserStore.h"
#include "platform/store/Order.h"

namespace zelto::IAPPackageProcess {
namespace {

std::shared_ptr<InStorePackage> FindPackage(const std::string& productId) {
    const IAPPackage* definition = IAPPackageAsset::Ins()->Find(productId);
    if (!definition) {
        Log::Error("Can not find IAP Package Detail with product id {} in IAP Package Asset", productId);
        return nullptr;
    }
    std::shared_ptr<InStorePackage> package = UserStore::Ins()->Find(definition->id);
    if (!package) Log::Error("Can not find In Store Package with product id {} in User Store", productId);
    return package;
}

void SendTrackingPurchasing(const platform::Product& product, const InStorePackage& package) {
    TrackingManager::OnIAPPurchased(product.metadata.localizedPrice, product.metadata.isoCurrencyCode, 1,
                                    product.definition.id, package.RewardId());
}

} // namespace

// The cart must hold an item, as at(0) throws on an empty one.
bool ProcessPurchase(const platform::Order& order, std::shared_ptr<InStorePackage> inStorePackage) {
    const platform::Product& product = order.cart.at(0);
    Log::Info("IAPConsumer ProcessPurchase(PurchaseEventArgs {})", product.definition.id);
    // A package handed over names the grant by what it sells now: its promotion product while that runs.
    const std::string productId = inStorePackage ? inStorePackage->AvailableProductId() : product.definition.id;
    // Without a package, productId is the order's own id, so the search goes by what was paid for.
    if (!inStorePackage) inStorePackage = FindPackage(productId);
    if (!inStorePackage) return false;

    // Reports the order's product, while the grant below goes by productId. The two differ when a
    // promotion has started or ended since the purchase.
    SendTrackingPurchasing(product, *inStorePackage);
    ConsumePackage(productId, inStorePackage);
    return true;
}

void ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> inStorePackage) {
    // The reward and the purchase that it counts reach the disk in one write.
    const LocalData::Together together({UserStore::Ins()});
    // PaysDouble is asked before UpdateBuyPackage, so this purchase is not yet counted at that
    // point.
    RewardConsumer::ConsumeIAPPackage(productId, *inStorePackage->Detail(), inStorePackage->RewardDetail(),
                                      inStorePackage->PaysDouble() ? 2 : 1);
    UserStore::Ins()->UpdateBuyPackage(inStorePackage);
    // Read after the count was updated, so a total of 1 means that this purchase was the first.
    if (UserStore::Ins()->TotalBuy() == 1) TrackingManager::OnFirstIAPPurchased();
}

} // namespace zelto::IAPPackageProcess
