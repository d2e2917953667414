/*
 * Turns a board's open flags into a popup stage by counting them, and lists the slots still
 * closed.
 */
#include "games/tilematch/luckybox/LuckyBoxRules.h"

#include <algorithm>

namespace tilematch::luckybox {

Stage BoardStage(const std::vector<bool>& opened, bool extraAllowed) {
    const auto open = std::ranges::count(opened, true);
    // Tested before the size, so an empty board is Fresh rather than Revealed.
    if (open == 0) return Stage::Fresh;
    if (open == static_cast<long>(opened.size())) return Stage::Revealed;
    return extraAllowed && open == 1 ? Stage::ExtraAllowed : Stage::FreePicked;
}

std::vector<size_t> RevealSlots(const std::vector<bool>& opened) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < opened.size(); ++i) {
        if (!opened[i]) slots.push_back(i);
    }
    return slots;
}

} // namespace tilematch::luckybox
