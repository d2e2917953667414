// Grants what was bought: pays the package's reward, counts the purchase and reports it.
#pragma once

#include <memory>
#include <string>

namespace platform {
struct Order;
}

namespace zelto {

class InStorePackage;

namespace IAPPackageProcess {

// Without a package, the order's product finds one. False, with nothing granted or reported, when there is none.
[[nodiscard]] bool ProcessPurchase(const platform::Order& order, std::shared_ptr<InStorePackage> inStorePackage);
// The grant itself, which also hands out free packages.
void ConsumePackage(const std::string& productId, std::shared_ptr<InStorePackage> inStorePackage);

} // namespace IAPPackageProcess
} // namespace zelto
