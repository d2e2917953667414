/*
 * Talks to the commerce service over an authorized session and turns its JSON replies into
 * records. A purchase has three steps that must run in order: create an order, pay its trade order
 * through the bridge, then poll the order until it is fulfilled or has failed. Reads go through
 * GetAsync, which throws on an unsuccessful status, while an acknowledgement reports most failures
 * as false.
 */
#include "framework/store/commerce/TikTokIapClient.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/commerce/TikTokStoreBridge.h"
#include "framework/store/commerce/TikTokStoreConfig.h"

namespace zelto::tiktok {
namespace {

using platform::HttpMethod;

constexpr int NotFound = 404;

// Gives the body of a successful reply only; otherwise the label, status and body go into the
// exception, so that the message tells which call failed.
std::string BodyOf(const TikTokSession::Response& response, std::string_view label) {
    if (TikTokSession::IsSuccess(response.status)) return response.body;
    throw TikTokStoreException(fmt::format("{} failed ({}): {}", label, response.status, response.body));
}

// Expects a status that ended the order. A cancellation gets its own exception type, so that
// callers can tell a player who changed their mind from a payment that went wrong.
[[noreturn]] void ThrowFailure(const std::string& orderId, const std::string& status) {
    const std::string message =
        fmt::format("order {} ended as {}: {}", orderId, status, TikTokOrderStatus::Describe(status));
    if (TikTokOrderStatus::IsCancelled(status)) throw TikTokPurchaseCancelledException(message);
    throw TikTokStoreException(message);
}

} // namespace

Task<> TikTokIapClient::ConnectAsync() {
    co_await session.EnsureSessionAsync(false);
}

Task<ITikTokIapClient::Catalogue> TikTokIapClient::FetchProductsAsync(Ids) {
    const std::string body = co_await GetAsync("/iap/products", "fetch-products");
    const Value reply = TikTokSession::Parse(body);
    // A missing list is an error, whereas an empty one is a valid catalogue without products.
    if (!reply["products"].IsList()) throw TikTokStoreException("fetch-products returned no catalog: " + body);

    Catalogue catalogue;
    for (const Value& json : reply["products"].Items()) {
        const TikTokProductDto product{json};
        // Products without an id can't be looked up and are left out. When two share an id, the
        // later one stays.
        if (!product.ProductId().empty()) catalogue[product.ProductId()] = product;
    }
    co_return catalogue;
}

Task<ITikTokIapClient::Ids> TikTokIapClient::FetchOwnedProductIdsAsync() {
    const std::string body = co_await GetAsync("/iap/entitlements", "fetch-entitlements");
    const Value reply = TikTokSession::Parse(body);
    // Throwing here keeps an unreadable reply from passing for a player who owns nothing.
    if (reply.IsNull()) throw TikTokStoreException("fetch-entitlements returned nothing: " + body);

    Ids owned;
    const auto take = [&owned](const Value& id) {
        if (!id.AsText().empty()) owned.push_back(id.AsText());
    };
    for (const Value& entitlement : reply["entitlements"].Items()) {
        if (EqualsIgnoringCase(entitlement["status"].AsText(), "active")) take(entitlement["productId"]);
    }
    // The plain id list counts only when no active entitlement gave an id. With "a" active, "b"
    // expired and "c" in the plain list, the result is "a"; without "a" it is "c".
    if (owned.empty()) std::ranges::for_each(reply["ownedProductIds"].Items(), take);
    co_return owned;
}

Task<ITikTokIapClient::Grants> TikTokIapClient::FetchGrantsAsync() {
    const Value reply = TikTokSession::Parse(co_await GetAsync("/iap/grants", "fetch-grants"));
    Grants grants;
    for (const Value& json : reply["grants"].Items()) {
        const TikTokGrantDto grant{json};
        // A grant needs its id to be acknowledged and its product id to be applied, so one that
        // lacks either is skipped, as is one that is no longer available.
        if (!grant.GrantId().empty() && !grant.ProductId().empty() && grant.IsAvailable()) grants.push_back(grant);
    }
    co_return grants;
}

Task<TikTokFulfilledOrder> TikTokIapClient::PurchaseAsync(std::string storeId) {
    const TikTokOrderDto order = co_await CreateOrderAsync(storeId);
    // Payment uses the trade order id, but polling uses the order id; the two are not
    // interchangeable. If paying throws, polling never starts.
    co_await TikTokStoreBridge::Ins().PayAsync(order.TradeOrderId());
    co_return co_await PollUntilFulfilledAsync(order.OrderId());
}

// True lets the caller forget the grant, false means that it is still open. An empty id is turned
// down without a request.
Task<bool> TikTokIapClient::AcknowledgeGrantAsync(std::string grantId) {
    if (grantId.empty()) co_return false;
    // Escaped because the id becomes one segment of the path, where a slash would otherwise split
    // it.
    const std::string path = fmt::format("/iap/grants/{}/ack", platform::Url::Escape(grantId));
    const auto response = co_await session.SendAuthorizedAsync(HttpMethod::Post, path, "{}");
    if (TikTokSession::IsSuccess(response.status)) co_return true;

    // A grant that the service no longer knows can't be acknowledged later either, so answering
    // false would only lead to endless repeats.
    if (response.status == NotFound) {
        Log::Warning("[TikTokStore] Grant {} no longer exists upstream; treating it as acknowledged.", grantId);
        co_return true;
    }
    Log::Warning("[TikTokStore] Ack of grant {} returned {}: {}", grantId, response.status, response.body);
    co_return false;
}

Task<TikTokOrderDto> TikTokIapClient::CreateOrderAsync(std::string storeId) {
    // The session's player id comes first; the local user id stands in while the session has none.
    const std::string playerId = session.PlayerId().empty() ? UserData::UserId() : session.PlayerId();
    // Looks like "p1:coins:1700000000000". The time makes a later purchase of the same product a
    // new request, as long as the two don't fall in the same millisecond.
    const std::string requestId = fmt::format("{}:{}:{}", playerId, storeId, Calendar::UtcNow().UnixMilliseconds());
    const Value request = Value::Map{{"productId", storeId}, {"clientRequestId", requestId}};
    const std::string body =
        BodyOf(co_await session.SendAuthorizedAsync(HttpMethod::Post, "/iap/orders", request.ToJson()), "create-order");

    const auto order = TikTokOrderDto::Resolve(TikTokSession::Parse(body));
    // Both ids are needed further on, one to pay and one to poll, so an order that lacks either
    // stops here, before any payment.
    if (order.OrderId().empty() || order.TradeOrderId().empty()) {
        throw TikTokStoreException("create-order returned no usable order: " + body);
    }
    co_return order;
}

// Asks at once, then waits after each undecided reply. With 3 attempts and an interval of 2000 ms
// it gives up after about 6 seconds, plus the time of the requests. A status that is neither
// fulfilled nor a known failure, even an empty one, means asking again.
Task<TikTokFulfilledOrder> TikTokIapClient::PollUntilFulfilledAsync(std::string orderId) {
    const std::string path = "/iap/orders/" + platform::Url::Escape(orderId);
    for (int attempt = 0; attempt < TikTokStoreConfig::Ins()->pollAttempts; ++attempt) {
        const std::string body = co_await GetAsync(path, "poll-order");
        auto order = TikTokOrderDto::Resolve(TikTokSession::Parse(body));
        // A reply may leave out the id that was asked for; it is filled in so that the fulfilled
        // order can be matched by its id.
        if (order.OrderId().empty()) order.json.Set("orderId", orderId);
        if (TikTokOrderStatus::IsFulfilled(order.Status())) co_return TikTokFulfilledOrder{order, body};
        if (TikTokOrderStatus::IsTerminalFailure(order.Status())) ThrowFailure(orderId, order.Status());
        co_await UnscaledSeconds(static_cast<float>(TikTokStoreConfig::Ins()->pollIntervalMs) / 1000);
    }
    // Says only that no final status was seen in time; the order itself may still be under way.
    throw TikTokStoreException("poll_timeout for order " + orderId);
}

Task<std::string> TikTokIapClient::GetAsync(std::string path, std::string label) {
    co_return BodyOf(co_await session.SendAuthorizedAsync(HttpMethod::Get, path), label);
}

} // namespace zelto::tiktok
