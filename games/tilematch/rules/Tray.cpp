/*
 * Keeps the tray's order and works out its slot layout and hints. `Insert` updates two positions
 * per object: the logical order, which closes up at once when a match leaves, and the shown slot,
 * which keeps its gap until `SettleSlots` copies the order over it. The free functions hold no
 * state and take slot counts or tray contents from the caller.
 */
#include "games/tilematch/rules/Tray.h"

#include <algorithm>

#include "games/tilematch/rules/CodeUtility.h"

namespace Match3 {

TrayInsert TrayModel::Insert(int key, int tileId, int slotAmount) {
    int sameReal = -1;
    int anyReal = -1;
    int sameIndex = -1;
    int anyIndex = -1;
    for (const TrayObject& object : objects) {
        anyReal = std::max(anyReal, object.realIndex);
        anyIndex = std::max(anyIndex, object.index);
        if (object.tileId == tileId) {
            sameReal = std::max(sameReal, object.realIndex);
            sameIndex = std::max(sameIndex, object.index);
        }
    }
    TrayInsert result;
    // Order and slot are worked out separately, as they can differ while a gap is still shown. In
    // an empty tray both maxima are -1, so the object gets place 0.
    result.realIndex = (sameReal != -1 ? sameReal : anyReal) + 1;
    result.index = (sameIndex != -1 ? sameIndex : anyIndex) + 1;
    // Shifting happens before the new object is added, or it would push itself on as well.
    for (TrayObject& object : objects) {
        if (object.realIndex >= result.realIndex) ++object.realIndex;
        if (object.index >= result.index) ++object.index;
    }
    objects.push_back({key, tileId, result.realIndex, result.index});
    if (CountOf(tileId) == matchAmount) {
        int first = -1;
        for (const TrayObject& object : objects) {
            if (object.tileId != tileId) continue;
            result.triple.push_back(object.key);
            // Later objects of a tile are inserted behind earlier ones, so the first met in
            // insertion order has the lowest place.
            if (first == -1) first = object.realIndex;
        }
        std::erase_if(objects, [tileId](const TrayObject& object) { return object.tileId == tileId; });
        const int size = static_cast<int>(result.triple.size());
        for (TrayObject& object : objects) {
            // Only the order closes up here. With A, A, B in the tray, a third A moves B to place
            // 3; B's order then drops to 0 while its slot stays 3.
            if (object.realIndex > first) object.realIndex -= size;
        }
        // A completed match returns before the full test, so filling the last slot with it does
        // not lose the level.
        return result;
    }
    result.full = Count() >= slotAmount;
    return result;
}

void TrayModel::SettleSlots() {
    for (TrayObject& object : objects) object.index = object.realIndex;
}

const TrayObject* TrayModel::Find(int key) const {
    const auto found = std::ranges::find(objects, key, &TrayObject::key);
    // The pointer goes into the vector, so a later `Insert` or `Clear` can invalidate it.
    return found == objects.end() ? nullptr : &*found;
}

int TrayModel::CountOf(int tileId) const {
    return static_cast<int>(std::ranges::count(objects, tileId, &TrayObject::tileId));
}

TraySlots ParseTraySlots(std::string_view slotMahjongDefault) {
    TraySlots slots;
    const size_t dash = slotMahjongDefault.find('-');
    int number = 0;
    // Without a dash, `substr` takes the whole text: "7" sets seven slots and keeps the one ad
    // slot, leaving 6 playable.
    if (CodeUtility::TryParseInt(slotMahjongDefault.substr(0, dash), number) && number >= kLeastTraySlots &&
        number <= kMostTraySlots) {
        slots.totalAmount = number;
    }
    // The ad count is checked against the total just settled, so this part must come second; "6-7"
    // keeps 1 ad slot.
    if (dash != std::string_view::npos && CodeUtility::TryParseInt(slotMahjongDefault.substr(dash + 1), number) &&
        number >= 0 && number <= slots.totalAmount) {
        slots.adsSlotAmount = number;
    }
    slots.slotAmount = slots.totalAmount - slots.adsSlotAmount;
    if (slots.slotAmount < 4) slots.slotAmount = 3;
    return slots;
}

float SlotX(int index, int totalAmount) {
    // Seven slots run from -4.5 to 4.5.
    return (static_cast<float>(index) - static_cast<float>(totalAmount - 1) / 2) * 1.5f;
}

float TrayScale(float basketWidth, int totalAmount) {
    // Seven slots need 11 units, so a basket 8.8 wide scales the tray to 0.8.
    return std::min(1.0f, basketWidth / (static_cast<float>(totalAmount) * 1.5f + 0.5f));
}

float FrameStretch(int totalAmount) {
    constexpr float kSpare = 2.1f;
    constexpr float kDrawnRound = 7 * 1.5f + kSpare;
    // Ten slots give 17.1 / 12.6, about 1.36; seven or fewer stay at 1.
    return std::max(1.0f, (static_cast<float>(totalAmount) * 1.5f + kSpare) / kDrawnRound);
}

std::array<int, 2> HintTarget(std::span<const TrayObject> tray, int playableSlots, int matchAmount,
                              int firstRemainingTile) {
    if (tray.empty()) return {firstRemainingTile, matchAmount};
    const int count = static_cast<int>(tray.size());
    for (const TrayObject& object : tray) {
        const int same = static_cast<int>(std::ranges::count(tray, object.tileId, &TrayObject::tileId));
        // With 7 playable slots and 5 objects, a single tile needs 2 and just fits; with 6 objects
        // only a tile already held twice does.
        if (playableSlots - count >= matchAmount - same) return {object.tileId, matchAmount - same};
    }
    return {-1, 0};
}

} // namespace Match3
