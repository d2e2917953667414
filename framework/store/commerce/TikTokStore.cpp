/*
 * Turns the commerce client's answers into the products, orders and failures that a platform store
 * reports through its callbacks. Each client call sits in a task that catches its errors and turns
 * them into a failure callback or a log line. Products have to be fetched before purchases, since
 * grants and owned ids are matched against Products(). A bought or granted order is first reported
 * as pending; ConfirmPurchase then records its grant as delivered and queues the acknowledgement,
 * and the record goes once the service has accepted that.
 */
#include "framework/store/commerce/TikTokStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/store/commerce/TikTokLocalStore.h"
#include "framework/store/commerce/TikTokStoreConfig.h"
#include "platform/storage/DiskWriter.h"

namespace zelto::tiktok {
namespace {

using namespace platform;

// The service's own amount wins; otherwise the price is worked out from Beans. With no amount, 250
// Beans and 100 Beans to the unit, the price is 2.5. If neither gives a price it stays 0, and the
// product is still listed.
ProductMetadata BuildMetadata(const TikTokProductDto& product) {
    const TikTokStoreConfig& config = *TikTokStoreConfig::Ins();
    const double amount = product.json["priceAmount"].AsDouble();
    const double price = amount > 0 ? amount : config.BeansToCurrency(product.json["beans"].AsInt());
    if (price <= 0) {
        Log::Warning(
            "[TikTokStore] Product {} has no Beans or numeric price; revenue tracking for it will be incomplete.",
            product.ProductId());
    }
    const std::string& currency = product.json["currency"].AsText();
    return {price, product.DisplayPrice(), currency.empty() ? config.reportedCurrency : currency};
}

// The transaction id is what ConfirmPurchase later acknowledges, so for a grant it has to be the
// grant id. The receipt wraps the payload as text.
Order MakeOrder(const Product& product, const std::string& payload, const std::string& transactionId) {
    const Value receipt =
        Value::Map{{"Payload", payload}, {"Store", TikTokStore::StoreName}, {"TransactionID", transactionId}};
    return {{product}, {transactionId, {}, receipt.ToJson()}};
}

} // namespace

Task<> TikTokStore::Connect() {
    try {
        co_await client->ConnectAsync();
        onConnected();
    } catch (const std::exception& error) {
        Log::Error("[TikTokStore] Connect failed: {}", error.what());
        onDisconnected(error.what());
    }
}

void TikTokStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    // Not awaited: the outcome arrives only through the callbacks, and the task owns its copy of
    // the definitions.
    FetchProductsAsync(std::move(definitions));
}

Task<> TikTokStore::FetchProductsAsync(std::vector<ProductDefinition> definitions) {
    try {
        ITikTokIapClient::Ids storeIds;
        for (const ProductDefinition& definition : definitions) storeIds.push_back(definition.storeSpecificId);
        const ITikTokIapClient::Catalogue catalogue = co_await client->FetchProductsAsync(storeIds);

        std::vector<Product> found;
        ITikTokIapClient::Ids missing;
        for (const ProductDefinition& definition : definitions) {
            if (const auto listed = catalogue.find(definition.storeSpecificId); listed != catalogue.end()) {
                found.push_back({definition, BuildMetadata(listed->second)});
            } else {
                missing.push_back(definition.storeSpecificId);
            }
        }
        if (!missing.empty()) Log::Warning("[TikTokStore] Missing from the TikTok catalog: {}", Join(missing, ", "));
        // A partial match counts as success: if A and B are asked for and only A is listed, A is
        // reported and B is just logged. The failure below is for no match at all, which includes
        // an empty request.
        if (!found.empty()) co_return ReportProducts(found);
        onProductsFetchFailed(
            {FetchFailureReason::ProductsUnavailable, "None of the requested products exist in the TikTok catalog."},
            definitions);
    } catch (const std::exception& error) {
        Log::Error("[TikTokStore] FetchProducts failed: {}", error.what());
        onProductsFetchFailed({FetchFailureReason::Unknown, error.what()}, definitions);
    }
}

void TikTokStore::FetchPurchases() {
    FetchPurchasesAsync();
}

Task<> TikTokStore::FetchPurchasesAsync() {
    try {
        // Both answers are awaited before TakeOwned clears anything, so a failed fetch leaves the
        // earlier ownership as it was.
        const ITikTokIapClient::Ids ownedIds = co_await client->FetchOwnedProductIdsAsync();
        Orders orders;
        // Has to be filled before TakeOwned, which looks through the pending orders to avoid
        // reporting a product twice.
        orders.pending = GrantOrders(co_await client->FetchGrantsAsync());
        TakeOwned(ownedIds, orders);
        ReportPurchases(orders);
    } catch (const std::exception& error) {
        Log::Error("[TikTokStore] FetchPurchases failed: {}", error.what());
        onPurchasesFetchFailed({FetchFailureReason::Unknown, error.what()});
    }
}

std::vector<Order> TikTokStore::GrantOrders(const ITikTokIapClient::Grants& grants) {
    std::vector<Order> orders;
    for (const TikTokGrantDto& grant : grants) {
        // The player already has this grant and only its acknowledgement is outstanding. Making an
        // order of it would pay it out again.
        if (TikTokDeliveredGrants().Contains(grant.GrantId())) {
            Log::Info("[TikTokStore] Grant {} was already applied locally; retrying its ack.", grant.GrantId());
            AcknowledgeOnceRecorded(grant.GrantId());
        } else if (const Product* product = FindByStoreId(grant.ProductId())) {
            orders.push_back(MakeOrder(*product, grant.json.ToJson(), grant.GrantId()));
        } else {
            Log::Warning("[TikTokStore] Grant {} targets product {}, which is not in the fetched catalog; skipping.",
                         grant.GrantId(), grant.ProductId());
        }
    }
    return orders;
}

// Rebuilds what is owned and adds confirmed orders for what this device hasn't processed. Say A, B
// and C are owned, A has a pending grant and B was processed before: all three count as owned, but
// only C gets a confirmed order, and skipped is 1.
void TikTokStore::TakeOwned(const ITikTokIapClient::Ids& ownedIds, Orders& orders) {
    ownedStoreIds.clear();
    ownedOrders.clear();
    int skipped = 0;
    for (const std::string& id : ownedIds) {
        const Product* product = FindByStoreId(id);
        if (!product) {
            Log::Warning("[TikTokStore] Owned product {} is not in the fetched catalog; skipping.", id);
            continue;
        }
        if (product->definition.IsConsumable()) {
            Log::Warning("[TikTokStore] Ignoring consumable {} reported as owned.", id);
            continue;
        }
        // Stands before the checks below, because a product that gets no order here is still
        // owned.
        ownedStoreIds.insert(id);

        const auto isItsGrant = [&id](const Order& order) {
            return order.cart.front().definition.storeSpecificId == id;
        };
        // The pending order will deliver this product; a confirmed one beside it would deliver it
        // a second time.
        if (std::ranges::any_of(orders.pending, isItsGrant)) continue;
        if (TikTokProcessedProducts().Contains(id)) {
            ++skipped;
        } else {
            // Kept in ownedOrders as well, so that CheckEntitlement can hand out the same order.
            // There is no grant behind it, so the store id serves as its transaction id and the
            // payload is empty.
            orders.confirmed.push_back(ownedOrders[id] = MakeOrder(*product, {}, id));
        }
    }
    if (skipped > 0) {
        Log::Info(
            "[TikTokStore] {} owned non-consumable(s) were already processed on an earlier run; not re-emitted as "
            "orders.",
            skipped);
    }
}

void TikTokStore::Purchase(Product product) {
    PurchaseAsync(std::move(product));
}

Task<> TikTokStore::PurchaseAsync(Product product) {
    const std::string storeId = product.definition.storeSpecificId;
    const auto fail = [&](PurchaseFailureReason reason, const char* details) {
        onPurchaseFailed(FailedOrder{{{product}, {}}, reason, details});
    };
    try {
        const TikTokFulfilledOrder result = co_await client->PurchaseAsync(storeId);
        // Set before the callback, so an entitlement check made from there already finds the
        // product owned.
        if (!product.definition.IsConsumable()) ownedStoreIds.insert(storeId);
        if (result.order.GrantId().empty()) {
            Log::Warning(
                "[TikTokStore] Fulfilled order {} carries no grantId; falling back to the order id, which cannot be "
                "acknowledged.",
                result.order.OrderId());
        }
        // Only pending: nothing is acknowledged until the purchase manager calls ConfirmPurchase
        // with this order.
        onPurchasePending(MakeOrder(product, result.rawJson, result.AckId()));
    } catch (const TikTokPurchaseCancelledException& cancelled) {
        // This handler has to come before the general one, which would also catch a cancellation
        // and report it as an unknown failure with an error in the log.
        fail(PurchaseFailureReason::UserCancelled, cancelled.what());
    } catch (const std::exception& error) {
        Log::Error("[TikTokStore] Purchase of {} failed: {}", storeId, error.what());
        fail(PurchaseFailureReason::Unknown, error.what());
    }
}

void TikTokStore::ConfirmPurchase(Order order) {
    // Recorded before the acknowledgement is queued, so that this save is among those
    // AcknowledgeOnceRecorded waits for.
    TikTokDeliveredGrants().Add(order.info.transactionId);
    AcknowledgeOnceRecorded(order.info.transactionId);
    onPurchaseConfirmed(order);
}

void TikTokStore::AcknowledgeOnceRecorded(const std::string& grantId) {
    // The server sends an acknowledged grant no more: a kill before the grant and its record were on the disk would
    // lose it.
    platform::DiskWriter::AfterWrites([store = Ref<TikTokStore>(this), grantId] {
        if (store) store->AcknowledgeGrantAsync(grantId);
    });
}

Task<> TikTokStore::AcknowledgeGrantAsync(std::string grantId) {
    try {
        // The record goes only when the service took the acknowledgement. After a false or an
        // error it stays, and the next purchases fetch that still lists the grant tries again.
        if (co_await client->AcknowledgeGrantAsync(grantId)) TikTokDeliveredGrants().Remove(grantId);
    } catch (const std::exception& error) {
        Log::Warning("[TikTokStore] Acknowledge of grant {} failed: {}", grantId, error.what());
    }
}

void TikTokStore::CheckEntitlement(Product product) {
    const std::string& storeId = product.definition.storeSpecificId;
    const auto order = ownedOrders.find(storeId);
    // Owned doesn't imply an order: a product that was just bought, has a pending grant or was
    // processed earlier is fully entitled with no order attached.
    onEntitlementChecked(
        {product, ownedStoreIds.contains(storeId) ? EntitlementStatus::FullyEntitled : EntitlementStatus::NotEntitled,
         order == ownedOrders.end() ? std::nullopt : std::optional(order->second)});
}

// Null if the product isn't among the fetched ones. The pointer leads into the store's own list,
// so use it at once and don't keep it.
const Product* TikTokStore::FindByStoreId(const std::string& storeId) const {
    const auto found =
        std::ranges::find(Products(), storeId, [](const Product& p) { return p.definition.storeSpecificId; });
    return found == Products().end() ? nullptr : &*found;
}

} // namespace zelto::tiktok
