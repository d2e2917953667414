// The device's record of the non-consumable products that have been granted.
#pragma once

#include <string_view>

namespace zelto::PurchasedProducts {

// Reaches the disk at once.
void AddProduct(std::string_view productId);
bool ExistProduct(std::string_view productId);

} // namespace zelto::PurchasedProducts
