/*
 * Keeps the granted product ids as one JSON array in the preferences, read afresh on each call, so
 * there is no cached copy to go stale.
 */
#include "framework/store/purchases/PurchasedProducts.h"

#include <algorithm>

#include "engine/core/Value.h"
#include "platform/storage/Preferences.h"

namespace zelto::PurchasedProducts {
namespace {

// Under another key, products granted earlier would look as if they never had been.
constexpr std::string_view Key = "zeltos-products";

// Anything but a JSON array reads as an empty record.
Value::List Load() {
    return Value::ParseJson(platform::Preferences::GetString(Key)).value_or(Value()).Items();
}

} // namespace

// Appends without looking for a duplicate; ExistProduct gives the same answer either way.
void AddProduct(std::string_view productId) {
    Value::List productIds = Load();
    productIds.emplace_back(productId);
    platform::Preferences::SetString(Key, Value(std::move(productIds)).ToJson());
    platform::Preferences::Save();
}

bool ExistProduct(std::string_view productId) {
    return std::ranges::count(Load(), Value(productId)) > 0;
}

} // namespace zelto::PurchasedProducts
