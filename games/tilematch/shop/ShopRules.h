// The plain rules of the matching modes' shops: the day's shop, the packages it still shows, when the special offer
// is due and what a coin price costs in each mode.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace tilematch::shop {

// The name of the day's shop group for a UTC date; "all" when every package is on sale. Thursday's group is spelt
// "thurday" in the content, and only that spelling matches.
std::string_view TodayShopName(DateTime utc, bool showAll);

// The places of the day's packages that the shop list shows: those whose product is not bought in this offer period,
// in the group's order.
std::vector<size_t> ShownPackages(std::span<const std::string> productIds, std::span<const std::string> bought);

// The special offer opens on a return to the main screen once its deadline has passed and the player is past the
// new-player levels.
inline bool OfferDue(double remainingSeconds) {
    return remainingSeconds <= 0;
}
inline bool OfferOpens(double remainingSeconds, int progressLevel, int tutorialLevel) {
    return OfferDue(remainingSeconds) && progressLevel >= tutorialLevel;
}

// A coin price in the mode's soft currency: the pair mode pays 50 Cash a coin, the triple mode plain coins.
enum class Soft { Coin, Cash };
inline long long SoftPrice(Soft currency, int coins) {
    return currency == Soft::Cash ? 50LL * coins : coins;
}

} // namespace tilematch::shop
