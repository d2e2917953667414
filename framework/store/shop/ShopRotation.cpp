/*
 * Draws a shop's offers at random from its candidates, by slot or up to a maximum count. The
 * functions keep no state and return pointers to the definitions they were given.
 */
#include "framework/store/shop/ShopRotation.h"

#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/shop/ShopDetail.h"

namespace zelto {
namespace {

using Offers = std::vector<const ShopItemDetail*>;

Offers DrawList(Offers candidates, int maxSlot) {
    // Takes the offers of kind One out of the candidates, so those that lose the draw can't come
    // back as fillers. With 3 slots, two such offers and four others, the result is one of the two
    // and two of the four.
    const Offers singles =
        ListExt::RemoveAll(candidates, [](const ShopItemDetail* offer) { return offer->kind == ShopItemKind::One; });
    Offers chosen;
    if (!singles.empty()) chosen.push_back(ListExt::Random(singles));
    while (std::ssize(chosen) < maxSlot && !candidates.empty()) chosen.push_back(ListExt::PopRandom(candidates));
    return chosen;
}

Offers DrawSlots(const Offers& candidates) {
    Offers chosen;
    // Candidates that share a slot compete: slots 1, 1 and 2 give two offers.
    for (const auto& [slot, rivals] : ListExt::ToListMap(candidates, &ShopItemDetail::slot)) {
        chosen.push_back(ListExt::Random(rivals));
    }
    return chosen;
}

} // namespace

bool OffersEverything(const ShopDetail& shop) {
    return shop.type == ShopType::List && shop.refreshConfig.maxSlot < 1;
}

int RotationSeconds(const ShopDetail& shop) {
    constexpr int SecondsInMinute = 60;
    return shop.refreshConfig.period * SecondsInMinute;
}

Offers ChooseOffers(const ShopDetail& shop, Offers candidates) {
    // Must come before the draw, which with no slots would return at most one offer of kind One.
    if (OffersEverything(shop)) return candidates;
    if (shop.type == ShopType::Slot) return DrawSlots(candidates);
    return DrawList(std::move(candidates), shop.refreshConfig.maxSlot);
}

} // namespace zelto
