/*
 * Picks a shop group name by weekday and filters a package list down to the places not yet bought.
 */
#include "games/tilematch/shop/ShopRules.h"

#include <algorithm>

namespace tilematch::shop {

std::string_view TodayShopName(DateTime utc, bool showAll) {
    if (showAll) return "all";
    static constexpr std::string_view names[] = {"sunday",  "monday", "tuesday", "wednesday",
                                                 "thurday", "friday", "saturday"};
    // The table needs Weekday() to count from Sunday as 0, so a Wednesday reads slot 3.
    return names[static_cast<int>(utc.Weekday())];
}

std::vector<size_t> ShownPackages(std::span<const std::string> productIds, std::span<const std::string> bought) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < productIds.size(); ++i) {
        if (std::ranges::find(bought, productIds[i]) == bought.end()) shown.push_back(i);
    }
    return shown;
}

} // namespace tilematch::shop
