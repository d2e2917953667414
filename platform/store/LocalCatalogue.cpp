/*
 * Loads the local store's listings from a content record, finds them by product id and formats
 * their prices.
 */
#include "platform/store/LocalCatalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace platform {

REGISTER_CLASS(LocalCatalogue);

// Always two decimals: 5 gives "$5.00".
std::string Listing::PriceText() const {
    return fmt::format("${:.2f}", price);
}

void Listing::Describe(Fields& f) {
    f.Required("id", id);
    f.Required("title", title);
    f.Required("icon", icon);
    f.Optional("price", price);
}

LocalCatalogue& LocalCatalogue::Ins() {
    return *Resources::Load<LocalCatalogue>("GameAssets/LocalStore");
}

// Of listings with the same id the first wins. The pointer leads into `listings`, so it holds only
// until that vector changes.
const Listing* LocalCatalogue::Find(std::string_view productId) const {
    const auto found = std::ranges::find(listings, productId, &Listing::id);
    return found == listings.end() ? nullptr : &*found;
}

void LocalCatalogue::Describe(Fields& f) {
    f.Optional("listings", listings);
}

} // namespace platform
