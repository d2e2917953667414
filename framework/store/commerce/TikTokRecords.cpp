/*
 * Reads the commerce service's JSON through small records and sorts its status words into
 * fulfilled, failed for good, or undecided. Statuses are compared without regard to case, and
 * fields that go by several names are looked up in order of preference. The records keep the JSON
 * itself and pick fields from it on demand, so a missing field shows up as empty text when it is
 * read.
 */
#include "framework/store/commerce/TikTokRecords.h"

#include <algorithm>

#include "engine/core/text/Strings.h"

namespace zelto::tiktok {
namespace {

struct Failure {
    std::string_view status;
    std::string_view description;
};

// Being listed here is what makes a status final: IsTerminalFailure looks for the entry and
// Describe for its text. A status that is taken out would be polled until the attempts run out.
// Note that "sandbox_verified" is a failure, while "fulfilled_sandbox" is a success.
constexpr Failure Failures[] = {
    {"payment_failed", "TikTok reported the payment as failed"},
    {"cancelled", "the player cancelled the payment"},
    {"sandbox_verified",
     "sandbox payment verified but the backend refused the grant; enable "
     "runtimeFlags.allowSandboxEntitlements in Commerce Admin"},
    {"create_failed", "TikTok refused to create the trade order"},
    {"create_unknown", "TikTok order creation timed out; upstream state unknown"},
    {"refund_review", "order is under refund review"},
};

// Null for any status outside the table, which covers the fulfilled ones, the empty one and those
// not known here.
const Failure* FindFailure(std::string_view status) {
    const auto found =
        std::ranges::find_if(Failures, [&](const Failure& f) { return EqualsIgnoringCase(f.status, status); });
    return found == std::end(Failures) ? nullptr : found;
}

// Gives the first text that isn't empty: with "productId" empty and "id" set to "gems", the result
// is "gems". When all are empty it falls back to the first key, and so to an empty text. The key
// list must not be empty. The result is a reference, so don't keep it longer than the record.
const std::string& FirstText(const Value& json, std::initializer_list<std::string_view> keys) {
    const auto key = std::ranges::find_if(keys, [&](std::string_view name) { return !json[name].AsText().empty(); });
    return json[key == keys.end() ? *keys.begin() : *key].AsText();
}

bool IsSandboxEnvironment(const Value& json) {
    return TikTokGrantStatus::IsSandboxEnvironment(json["environment"].AsText());
}

} // namespace

bool TikTokOrderStatus::IsFulfilled(std::string_view status) {
    // A sandbox order is fulfilled too; callers that must treat it differently ask IsSandbox as
    // well.
    return EqualsIgnoringCase(status, "fulfilled") || IsSandbox(status);
}

bool TikTokOrderStatus::IsTerminalFailure(std::string_view status) {
    return FindFailure(status) != nullptr;
}

bool TikTokOrderStatus::IsCancelled(std::string_view status) {
    // The same word has to stay in the failure table, because polling checks there first and only
    // then asks whether it was a cancellation.
    return EqualsIgnoringCase(status, "cancelled");
}

bool TikTokOrderStatus::IsSandbox(std::string_view status) {
    return EqualsIgnoringCase(status, "fulfilled_sandbox");
}

bool TikTokOrderStatus::Is(std::string_view status, std::string_view expected) {
    return EqualsIgnoringCase(status, expected);
}

bool TikTokGrantStatus::IsAvailable(std::string_view status) {
    return EqualsIgnoringCase(status, Available);
}

bool TikTokGrantStatus::IsSandboxEnvironment(std::string_view environment) {
    return EqualsIgnoringCase(environment, "sandbox");
}

std::string TikTokOrderStatus::Describe(std::string_view status) {
    if (const Failure* failure = FindFailure(status)) return std::string(failure->description);
    // A status without a description is shown as it came, so that a new one can still be
    // recognised in a log.
    return std::string(status.empty() ? "unknown" : status);
}

const std::string& TikTokProductDto::ProductId() const {
    return FirstText(json, {"productId", "id"});
}

const std::string& TikTokProductDto::DisplayName() const {
    return FirstText(json, {"name", "title", "productId", "id"});
}

std::string TikTokProductDto::DisplayPrice() const {
    const std::string& price = json["price"].AsText();
    // A price text from the service wins; otherwise the price is made from the beans, so 50
    // becomes "50 Beans".
    return price.empty() ? std::to_string(json["beans"].AsInt()) + " Beans" : price;
}

bool TikTokProductDto::IsConsumable() const {
    // Only an explicit "non_consumable" says no: a missing or unknown type counts as consumable,
    // and so as something that can be bought again.
    return !EqualsIgnoringCase(json["type"].AsText(), "non_consumable");
}

const std::string& TikTokGrantDto::RewardKey() const {
    return FirstText(json, {"rewardKey", "entitlementId"});
}

bool TikTokGrantDto::IsAvailable() const {
    return TikTokGrantStatus::IsAvailable(json["status"].AsText());
}

bool TikTokGrantDto::IsSandbox() const {
    return IsSandboxEnvironment(json);
}

// Accepts both shapes of reply: an order under "order", which is used whole if it has an id, or
// the order's fields at the top level.
TikTokOrderDto TikTokOrderDto::Resolve(const Value& envelope) {
    TikTokOrderDto nested{envelope["order"]};
    if (!nested.OrderId().empty()) return nested;

    TikTokOrderDto flat;
    // Both spellings are copied, since the readers look for either. Only these fields come along
    // from a flat reply; one that it lacks still reads as empty.
    for (const char* key : {"orderId", "order_id", "tradeOrderId", "trade_order_id", "status", "grantId"}) {
        flat.json.Set(key, envelope[key]);
    }
    return flat;
}

const std::string& TikTokOrderDto::RewardKey() const {
    return FirstText(json, {"rewardKey", "entitlementId"});
}

const std::string& TikTokOrderDto::OrderId() const {
    return FirstText(json, {"orderId", "order_id"});
}

const std::string& TikTokOrderDto::TradeOrderId() const {
    return FirstText(json, {"tradeOrderId", "trade_order_id"});
}

bool TikTokFulfilledOrder::IsSandbox() const {
    // Any one of the three signs is enough, as a reply may carry the sandbox mark in its status,
    // in its own flag or in its environment.
    return TikTokOrderStatus::IsSandbox(order.Status()) || order.json["isSandbox"].AsBool() ||
           IsSandboxEnvironment(order.json);
}

} // namespace zelto::tiktok
