/*
 * Prepares a local store with sample data and reports on purchases made in it. Open brings up the
 * purchase manager, adds the samples, fetches their products, logs in and then shows the pages.
 * The two actions steer the local store's payments, and the purchase callbacks write their outcome
 * into status.
 */
#include "framework/store/workbench/StoreWorkbench.h"

#include "engine/core/async/Waits.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/definitions/shop/ShopAsset.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPManager.h"

namespace zelto {

using platform::LocalStore;

namespace {

LocalStore& TheLocalStore() {
    // The reference cast throws std::bad_cast when the current store isn't a LocalStore, so the
    // workbench needs a platform that runs on one.
    return dynamic_cast<LocalStore&>(platform::Store::Current());
}

} // namespace

REGISTER_CLASS(StoreWorkbench);

void StoreWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("groups", groups);
    f.Required("packages", packages);
    f.Required("listings", listings);
    f.Required("shops", shops);
    f.Required("shopItems", shopItems);
    f.Required("pages", pages);
    f.Required("status", status);
    f.Action("SetPayment", &StoreWorkbench::SetPayment);
    f.Action("ApproveDeferred", &StoreWorkbench::ApproveDeferred);
}

Task<> StoreWorkbench::Open() {
    IAPManager::Ins()->Init();
    co_await Until([] { return IAPManager::Ins()->Initialized(); });
    // The first group stands for all samples: if it is already defined, a second Open adds nothing
    // twice. The list must not be empty, since at(0) throws.
    if (!IAPPackageAsset::Ins()->FindGroup(groups.at(0).id)) AddSamples();
    co_await FetchSampleProducts();
    co_await CoreHandler::Ins()->DoLogin();
    // Last, so that the pages appear with definitions, products and a login in place.
    pages->SetActive(true);
}

void StoreWorkbench::AddSamples() const {
    for (const IAPPackageGroup& group : groups) IAPPackageAsset::Ins()->AddGroup(group);
    for (const IAPPackage& package : packages) IAPPackageAsset::Ins()->Add(package);
    for (const platform::Listing& listing : listings) platform::LocalCatalogue::Ins().listings.push_back(listing);
    for (const ShopDetail& shop : shops) ShopAsset::Ins()->AddShop(shop);
    for (const ShopItemDetail& item : shopItems) ShopAsset::Ins()->AddItem(item);
}

Task<> StoreWorkbench::FetchSampleProducts() {
    std::vector<platform::ProductDefinition> definitions;
    for (const platform::Listing& listing : listings) definitions.push_back({listing.id, listing.id});
    TheLocalStore().FetchProducts(definitions);
    // Only the first listing is awaited, as a sign for the whole batch, so there must be at least
    // one. The workbench has to live until then, as the condition reads its listings.
    co_await Until([this] { return TheLocalStore().FindProduct(listings.at(0).id) != nullptr; });
}

void StoreWorkbench::SetPayment(LocalStore::Payment payment) {
    TheLocalStore().script.payment = payment;
}

void StoreWorkbench::ApproveDeferred() {
    TheLocalStore().ApproveDeferred();
}

void StoreWorkbench::OnPurchaseBegin() {
    status->SetText("Buying");
}

void StoreWorkbench::OnPurchaseCompleted(const Product& product) {
    status->SetText(fmt::format("Purchase {}: {}", UserStore::Ins()->TotalBuy(), product.definition.id));
}

void StoreWorkbench::OnPurchaseFailed(const Product*, PurchaseFailureReason reason) {
    status->SetText(fmt::format("Failed: {}", EnumName(reason)));
}

void StoreWorkbench::OnRestorePurchaseSuccess(int restoredTransactionCount) {
    status->SetText(fmt::format("Restored {}, purchases {}", restoredTransactionCount, UserStore::Ins()->TotalBuy()));
}

} // namespace zelto
