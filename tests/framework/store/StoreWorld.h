// A small store and shop, a player who has logged in, and a listener that writes down what it hears.
#pragma once

#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "framework/store/purchases/IAPManager.h"
#include "platform/store/LocalStore.h"
#include "tests/support/Harness.h"

namespace zelto {

class PurchaseDiary : public BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override { heard.emplace_back("begin"); }
    void OnPurchaseCompleted(const Product& product) override { heard.push_back("got " + product.definition.id); }
    void OnPurchaseFailed(const Product*, PurchaseFailureReason reason) override {
        heard.emplace_back(EnumName(reason));
    }
    void OnRestorePurchaseSuccess(int count) override { heard.push_back(fmt::format("restored {}", count)); }
    void OnRestorePurchaseFailed() override { heard.emplace_back("not restored"); }

    std::vector<std::string> heard;
};

class StoreWorld : public testing::Test {
protected:
    enum Id { Coin = 1002, Hint = 1006, Group = 10, Purse, Chest, Crown, Gift, Silver, Gold };

    StoreWorld();

    static void SetCatalogue(const std::string& name, const std::string& fields);
    static void PassTime(double seconds);
    static double Amount(int currencyId) { return UserCurrency::Get(currencyId)->Value(); }
    static platform::LocalStore& LocalStore();
    static void TurnCloudOn();

    // Until the owned products have been looked at.
    void StartStore();
    // Opens the sheet and presses one of its buttons; the order has not arrived yet.
    static void Pay(int packageId, std::string_view button = "ConfirmPurchase");
    static void Answer(std::string_view button = "ConfirmPurchase");
    // Until the order that was paid for has been granted, and confirmed.
    static void Arrive();
    static void Buy(int packageId, std::string_view button = "ConfirmPurchase");

    Ref<PurchaseDiary> diary;
};

} // namespace zelto
