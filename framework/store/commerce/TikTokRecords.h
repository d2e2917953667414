// What the commerce service sends, its status words, and the commerce store's errors.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"

namespace zelto::tiktok {

struct TikTokStoreException : std::runtime_error {
    using std::runtime_error::runtime_error;
    // `inner` is the error that caused this one.
    TikTokStoreException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return inner; }

private:
    std::exception_ptr inner;
};

struct TikTokPurchaseCancelledException : TikTokStoreException {
    using TikTokStoreException::TikTokStoreException;
};

// Case doesn't matter in a status, and one that isn't known counts as in progress.
namespace TikTokOrderStatus {
bool IsFulfilled(std::string_view status);
bool IsTerminalFailure(std::string_view status);
bool IsCancelled(std::string_view status);
bool IsSandbox(std::string_view status);
bool Is(std::string_view status, std::string_view expected);
std::string Describe(std::string_view status);
} // namespace TikTokOrderStatus

// A grant's status and environment words; case doesn't matter.
namespace TikTokGrantStatus {
inline constexpr std::string_view Available = "available";
inline constexpr std::string_view Delivered = "delivered";
bool IsAvailable(std::string_view status);
bool IsSandboxEnvironment(std::string_view environment);
} // namespace TikTokGrantStatus

// Each record keeps its JSON whole, so that a receipt holds what the service said.

struct TikTokProductDto {
    const std::string& ProductId() const;
    const std::string& DisplayName() const;
    std::string DisplayPrice() const;
    bool IsConsumable() const;

    Value json;
};

// A reward that the service holds until the app acknowledges it.
struct TikTokGrantDto {
    const std::string& GrantId() const { return json["grantId"].AsText(); }
    const std::string& ProductId() const { return json["productId"].AsText(); }
    // The reward key, or else the entitlement.
    const std::string& RewardKey() const;
    bool IsAvailable() const;
    bool IsSandbox() const;

    Value json;
};

struct TikTokOrderDto {
    // The reply's nested order if it has an id, or else the reply's own flat fields.
    static TikTokOrderDto Resolve(const Value& envelope);

    const std::string& OrderId() const;
    // What the payment goes by.
    const std::string& TradeOrderId() const;
    const std::string& Status() const { return json["status"].AsText(); }
    const std::string& GrantId() const { return json["grantId"].AsText(); }
    // The reward key, or else the entitlement.
    const std::string& RewardKey() const;

    Value json;
};

struct TikTokFulfilledOrder {
    const std::string& AckId() const { return order.GrantId().empty() ? order.OrderId() : order.GrantId(); }
    bool IsSandbox() const;

    TikTokOrderDto order;
    // The whole reply that reported it.
    std::string rawJson;
};

} // namespace zelto::tiktok
