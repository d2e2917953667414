/*
 * Fills the hooks of the boot and store layers with calls into the shops, the stores and the
 * purchase offers, so that those layers can reach them without including them. Most hooks forward
 * straight to a singleton; the shop refresh takes two, one that lists the shops and one that works
 * through the list.
 */
#include "framework/store/InstallStore.h"

#include "framework/core/hooks/StoreHooks.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/store/commerce/TikTokStoreBootstrap.h"
#include "framework/store/offers/IAPTriggerController.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/AppOpenPurchaseHandler.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/shop/UserShop.h"

namespace zelto {
namespace {

// As of the last login, before which no shop rotates.
std::vector<Ref<Shop>> refreshableShops;

// The handler is static because the manager is given its address and may call it long after this
// returns. The registration and the listener come before Init, so both are in place when purchases
// start up.
void InitPurchases() {
    static AppOpenPurchaseHandler appOpenHandler;
    tiktok::TikTokStoreBootstrap::Register();
    IAPManager::Ins()->AddListener(&appOpenHandler);
    IAPManager::Ins()->Init();
}

void TakeRefreshableShops() {
    refreshableShops.clear();
    for (const std::shared_ptr<Shop>& shop : UserShop::Ins()->Shops()) {
        // Decides once per listing: a shop whose refreshing is switched on afterwards is missed
        // until the list is taken again.
        if (shop->RefreshEnabled()) refreshableShops.emplace_back(shop.get());
    }
}

void RefreshDueShops() {
    for (const Ref<Shop>& shop : refreshableShops) {
        // The list may be older than the current shops, hence the test of the reference.
        // CanRefresh is asked on each pass, and the loop goes on without waiting for a refresh to
        // end.
        if (shop && shop->CanRefresh()) shop->DoRefreshAsync(false);
    }
}

void UpdateStoreLogin(bool isNewDay) {
    isNewDay ? UserStore::Ins()->UpdateNewDayLogin() : UserStore::Ins()->UpdateLogin();
}

void ReportAction(const ActionData& action, int64_t) {
    IAPTriggerController::Ins()->OnUserAction(action);
}

} // namespace

// Replaces whatever these hooks held, so it has to run before the boot and login steps that call
// them.
void InstallStore() {
    BootHooks::linkUserShop = {App, [] { UserShop::Ins()->CreateRemoteUpdater(); }};
    BootHooks::linkUserStore = {App, [] { UserStore::Ins()->CreateRemoteUpdater(); }};
    BootHooks::initPurchases = {App, &InitPurchases};

    StoreHooks::initOfferTriggers = {App, [] { IAPTriggerController::Ins()->Init(); }};
    StoreHooks::onUserAction = {App, &ReportAction};
    StoreHooks::onEnterLocation = {App, [](int location) { IAPTriggerController::Ins()->OnEnterLocation(location); }};

    StoreHooks::updateShopLogin = {App, [] { UserShop::Ins()->UpdateLogin(); }};
    StoreHooks::updateStoreLogin = {App, &UpdateStoreLogin};
    StoreHooks::correctSyncShops = {App, [] { UserShop::Ins()->CorrectSyncShops(); }};
    StoreHooks::correctSyncStores = {App, [] { UserStore::Ins()->CorrectSyncStores(); }};
    StoreHooks::takeRefreshableShops = {App, &TakeRefreshableShops};
    StoreHooks::refreshDueShops = {App, &RefreshDueShops};
}

} // namespace zelto
