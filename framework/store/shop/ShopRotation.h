// The rule that picks a shop's next offer.
#pragma once

#include <vector>

namespace zelto {

struct ShopDetail;
struct ShopItemDetail;

// A List shop draws one offer of the kind One and then others, up to its slots; a Slot shop draws one for each slot.
std::vector<const ShopItemDetail*> ChooseOffers(const ShopDetail& shop, std::vector<const ShopItemDetail*> candidates);
// A List shop without a number of slots.
bool OffersEverything(const ShopDetail& shop);
int RotationSeconds(const ShopDetail& shop);

} // namespace zelto
