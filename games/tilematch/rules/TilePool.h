// The tile of each detail of a level: its own id, or for -1 the next entry of the saved shuffled pool of tile ids.
#pragma once

#include <span>
#include <vector>

namespace Match3 {

struct DetailTile {
    // -1: from the pool.
    int tileID = 0;
    int amount = 0;
};

// One tile id a detail, in order; -1 where a pool detail finds an empty pool. The place in the pool moves on with
// every detail and passes over ids that the level names itself, wrapping at the pool's end; past the end it wraps
// too, so a level of more pool details than the pool holds takes ids again from the start. With `unlocked` (the pair
// mode's draw) it also passes over ids not in that list.
std::vector<int> DrawDetailTiles(std::span<const DetailTile> details, std::span<const int> pool,
                                 const std::vector<int>* unlocked = nullptr);

} // namespace Match3
