/*
 * Keeps undo entries in a vector whose back is the newest. Both Add methods move the plate states
 * into an entry the stack owns, and Pop hands that ownership to the caller.
 */
#include "games/screwpuzzle/board/GameSnapshot.h"

#include <fmt/format.h>

namespace HZ {

std::string GameStateSnapshot::LogWith(int screwId, int holeId) const {
    std::string text = "Blocks:\n";
    for (const BlockStateSnapshot& state : blockStates)
        text += fmt::format("{0}: ({1}, {2}) - {3}\n", state.blockId, state.pos.x, state.pos.y, state.rotation);
    text += fmt::format("Action: {0} - {1}", screwId, holeId);
    return text;
}

void GameSnapshot::AddNormalSnapshot(std::vector<BlockStateSnapshot> states, int screwId, int holeId) {
    snapshots.push_back(std::make_unique<NormalSnapshot>(std::move(states), NormalActionSnapshot{screwId, holeId}));
}

void GameSnapshot::AddUnscrewSnapshot(std::vector<BlockStateSnapshot> states, int screwId, int holeId) {
    snapshots.push_back(std::make_unique<UnscrewSnapshot>(std::move(states), UnscrewActionSnapshot{screwId, holeId}));
}

std::unique_ptr<GameStateSnapshot> GameSnapshot::Pop() {
    if (snapshots.empty()) return nullptr;
    // Moved out before pop_back, which destroys the slot. After pushes A and B, successive calls
    // give B, A, then null.
    std::unique_ptr<GameStateSnapshot> entry = std::move(snapshots.back());
    snapshots.pop_back();
    return entry;
}

} // namespace HZ
