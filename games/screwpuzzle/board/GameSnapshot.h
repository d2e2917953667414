// The undo stack of the stage: an entry is pushed just before a screw moves or is removed, with where every plate
// was and which screw left which hole; the last entry comes off first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/screwpuzzle/board/BlockManager.h"

namespace HZ {

using BlockStateSnapshot = BlockManager::BlockState;

class GameStateSnapshot {
public:
    explicit GameStateSnapshot(std::vector<BlockStateSnapshot> states) : blockStates(std::move(states)) {}
    virtual ~GameStateSnapshot() = default;
    // The entry as text: the plates' poses, then the screw and its hole.
    virtual std::string Log() const = 0;
    virtual int ScrewId() const = 0;
    virtual int HoleId() const = 0;

    // One per plate on the board when the entry was made, in the board's order.
    std::vector<BlockStateSnapshot> blockStates;

protected:
    std::string LogWith(int screwId, int holeId) const;
};

// The moved screw and the hole it left.
struct NormalActionSnapshot {
    int screwId = 0;
    int holeId = 0;
};

// The screw the unscrew booster removed and the hole it sat in.
struct UnscrewActionSnapshot {
    int screwId = 0;
    int holeId = 0;
};

class NormalSnapshot : public GameStateSnapshot {
public:
    NormalSnapshot(std::vector<BlockStateSnapshot> states, NormalActionSnapshot move)
        : GameStateSnapshot(std::move(states)), action(move) {}
    std::string Log() const override { return LogWith(action.screwId, action.holeId); }
    int ScrewId() const override { return action.screwId; }
    int HoleId() const override { return action.holeId; }

    NormalActionSnapshot action;
};

class UnscrewSnapshot : public GameStateSnapshot {
public:
    UnscrewSnapshot(std::vector<BlockStateSnapshot> states, UnscrewActionSnapshot removal)
        : GameStateSnapshot(std::move(states)), action(removal) {}
    std::string Log() const override { return LogWith(action.screwId, action.holeId); }
    int ScrewId() const override { return action.screwId; }
    int HoleId() const override { return action.holeId; }

    UnscrewActionSnapshot action;
};

class GameSnapshot {
public:
    void AddNormalSnapshot(std::vector<BlockStateSnapshot> states, int screwId, int holeId);
    void AddUnscrewSnapshot(std::vector<BlockStateSnapshot> states, int screwId, int holeId);
    // The last entry, taken off the stack; none on an empty one.
    std::unique_ptr<GameStateSnapshot> Pop();
    // The newest entry, none on an empty stack.
    const GameStateSnapshot* Top() const { return snapshots.empty() ? nullptr : snapshots.back().get(); }
    int Count() const { return static_cast<int>(snapshots.size()); }
    void Reset() { snapshots.clear(); }

private:
    std::vector<std::unique_ptr<GameStateSnapshot>> snapshots;
};

} // namespace HZ
