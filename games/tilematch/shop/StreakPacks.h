// The two cash-streak packs sold on each matching mode's home: a bought pack starts its ladder run (5M or 10M) and
// the ladder opens. The handler stands on the home, so a pack bought in another game starts nothing here. Where no
// other listener of the mode shows the purchase's waiting and failure popups, it shows them too.
#pragma once

#include <string>
#include <string_view>

#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace tilematch {
struct ShellMode;
}

namespace tilematch::shop {

// The ladder a product starts: 2 for the 16 pack, 3 for the 24 pack, else -1.
int StreakPackLadder(std::string_view productId);

class StreakPackHandler : public zelto::BaseIAPPurchaseHandler {
public:
    void Describe(Fields& f) override;

    // The purchase's loading and failure popups are this handler's to show.
    bool showsLoading = true;

protected:
    explicit StreakPackHandler(const ShellMode& mode) : mode(mode) {}

    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;

private:
    // "PurchaseBegin", "PurchaseCompleted" and "PurchaseFailed" on the mode's broker.
    void Notify(const std::string& scope) const;

    const ShellMode& mode;
};

// Hides the home's purchase entry while any popup is up, and brings it back once none is.
class PurchaseNodeCheck : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    Ref<Node> purchaseNode;
};

} // namespace tilematch::shop

namespace Match3 {
class CheckPurchaseMainView : public tilematch::shop::PurchaseNodeCheck {};
class ShopIAPHandle : public tilematch::shop::StreakPackHandler {
public:
    ShopIAPHandle();
};
} // namespace Match3

namespace Ziriz2 {
class CheckPurchaseMainView : public tilematch::shop::PurchaseNodeCheck {};
class ShopIAPHandle : public tilematch::shop::StreakPackHandler {
public:
    ShopIAPHandle();
};
} // namespace Ziriz2
