// The stand-in for a phone's store. It charges nothing, and keeps entitlements and unconfirmed orders between runs.
#pragma once

#include "platform/store/OrderBook.h"
#include "platform/store/Store.h"

namespace platform {

class LocalStore : public Store {
public:
    // What becomes of a payment that the player has agreed to.
    enum class Payment { Approve, Decline, Defer };

    // Tests and the workbench write to this.
    struct Script {
        Payment payment = Payment::Approve;
        bool connects = true;
        bool confirms = true;
        bool restores = true;
        RestoreMethod restoreMethod = RestoreMethod::RestoreTransactions;
    };

    Task<> Connect() override;
    void FetchProducts(std::vector<ProductDefinition> definitions) override;
    void FetchPurchases() override;
    void Purchase(Product product) override;
    void ConfirmPurchase(Order order) override;
    void CheckEntitlement(Product product) override;

    RestoreMethod GetRestoreMethod() const override { return script.restoreMethod; }
    void RestoreTransactions(Callback<bool, const std::string&> onDone) override;

    bool CanSwitchSubscriptions() const override { return true; }
    // With nothing charged, every mode comes to the same.
    void SwitchSubscription(Order current, Product replacement, ReplacementMode mode) override;

    // Every deferred order becomes a pending one.
    void ApproveDeferred();

    Script script;

private:
    // Real stores never answer inside the call.
    void Later(std::function<void()> answer);
    Task<> Sell(Product product, std::string replacedTransactionId);
    // Absent when the payment is declined.
    std::optional<OrderBook::Entry> TakePayment(const Product& product);
    void ReportFailure(const Product& product, PurchaseFailureReason reason, std::string details);
    // An order of a product that the app hasn't fetched is kept for a run that does.
    std::optional<Order> OrderOf(const OrderBook::Entry& entry) const;
    Orders AllOrders() const;

    OrderBook book;
    bool connected = false;
};

} // namespace platform
