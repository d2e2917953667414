// The tray of the triple mode without pictures: where a tapped object goes, when three alike leave, when the tray
// is full, and what the hint plays.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Match3 {

// An object in the tray, known by `key` (one object, whatever its name).
struct TrayObject {
    int key = 0;
    int tileId = 0;
    // Its place in the tray's order.
    int realIndex = -1;
    // The slot it is shown at; it lags behind the order while a triple's removal runs.
    int index = -1;
};

struct TrayInsert {
    int realIndex = -1;
    int index = -1;
    // The keys of the three that leave, in tray order; empty when none do.
    std::vector<int> triple;
    // No triple and every playable slot taken: the level is lost unless the player continues.
    bool full = false;
};

class TrayModel {
public:
    explicit TrayModel(int matchAmount = 3) : matchAmount(matchAmount) {}
    // A tray that already holds these, in insertion order.
    TrayModel(int matchAmount, std::vector<TrayObject> objects)
        : matchAmount(matchAmount), objects(std::move(objects)) {}

    // The object goes after the last of its tile, else after the last object; those behind it move one on. When it
    // makes `matchAmount` of its tile they leave the order at once, and the objects behind them close up in order;
    // their slots close up when `SettleSlots` says the removal has ended.
    TrayInsert Insert(int key, int tileId, int slotAmount);
    // The end of a triple's removal: every object is shown at its place in the order.
    void SettleSlots();
    // The throw-out: every object goes back to the pile.
    void Clear() { objects.clear(); }

    // In insertion order.
    std::span<const TrayObject> Objects() const { return objects; }
    const TrayObject* Find(int key) const;
    int Count() const { return static_cast<int>(objects.size()); }
    int CountOf(int tileId) const;

private:
    int matchAmount;
    std::vector<TrayObject> objects;
};

// The tray's slots from the remote "slot_mahjong_default" ("7-1": seven slots, the last one behind an ad). A part that
// is no whole number, or a count the tray can't hold, keeps its default, 8 and 1; fewer than 4 playable slots become
// 3. The tray holds from 3 slots, its least playable count, to 10, past which the basket's width leaves each slot too
// small to read; from none to all of them may stand behind an ad.
constexpr int kLeastTraySlots = 3;
constexpr int kMostTraySlots = 10;
struct TraySlots {
    int totalAmount = 8;
    int adsSlotAmount = 1;
    int slotAmount = 7;
};
TraySlots ParseTraySlots(std::string_view slotMahjongDefault);
// A slot's local x, 1.5 apart about the middle.
float SlotX(int index, int totalAmount);
// The tray's scale, so that its slots fit the basket's width.
float TrayScale(float basketWidth, int totalAmount);
// How much wider than drawn the tray's frame stands: it is drawn round the default seven slots, 1.05 to spare at each
// end, and grows to keep that room round more.
float FrameStretch(int totalAmount);

// The hint's target {tile id, objects to send}: for an empty tray the first remaining object's tile and
// `matchAmount` (-1 when none is left); else the first tray object, in tray order, whose triple fits the free
// playable slots; else {-1, 0}.
std::array<int, 2> HintTarget(std::span<const TrayObject> tray, int playableSlots, int matchAmount,
                              int firstRemainingTile);

} // namespace Match3
