// Where a lucky board stands for its popup: fresh, after the free pick, with a paid pick allowed, or revealed. The
// board's draws belong to the framework's board; this reads its slots.
#pragma once

#include <vector>

namespace tilematch::luckybox {

enum class Stage { Fresh, FreePicked, ExtraAllowed, Revealed };

// `opened` holds a flag a slot; `extraAllowed` whether the ad of the paid pick has paid out on this board.
Stage BoardStage(const std::vector<bool>& opened, bool extraAllowed);

// The paid pick is the one made while a slot is already open.
inline bool PaidPick(const std::vector<bool>& opened) {
    for (const bool open : opened) {
        if (open) return true;
    }
    return false;
}

// The closed slots, in board order, that a reveal opens. The reveal draws them all when it starts, so a popup closed
// halfway reopens revealed.
std::vector<size_t> RevealSlots(const std::vector<bool>& opened);

} // namespace tilematch::luckybox
