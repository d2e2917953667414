/*
 * Walks the details once, copying named ids and filling the others from the pool, with one running
 * place shared by the whole walk. The result has exactly one entry per detail.
 */
#include "games/tilematch/rules/TilePool.h"

#include <algorithm>

namespace Match3 {

std::vector<int> DrawDetailTiles(std::span<const DetailTile> details, std::span<const int> pool,
                                 const std::vector<int>* unlocked) {
    const auto acceptable = [&](int id) {
        const bool named = std::ranges::any_of(details, [id](const DetailTile& detail) { return detail.tileID == id; });
        return !named && (!unlocked || std::ranges::find(*unlocked, id) != unlocked->end());
    };
    const int size = static_cast<int>(pool.size());
    std::vector<int> tiles;
    int idx = 0;
    for (const DetailTile& detail : details) {
        ++idx;
        if (detail.tileID != -1) {
            tiles.push_back(detail.tileID);
            continue;
        }
        if (size == 0) {
            tiles.push_back(-1);
            continue;
        }
        if (idx > size) idx = 1;
        // The limit on tries stops a pool without an acceptable id from looping forever; after
        // `size` steps the place is back where it began. Details {6, -1} with pool {5, 6, 7} start
        // at 6, skip it as named, and give {6, 7}.
        for (int tries = 0; tries < size && !acceptable(pool[static_cast<size_t>(idx - 1)]); ++tries) {
            idx = idx < size ? idx + 1 : 1;
        }
        tiles.push_back(pool[static_cast<size_t>(idx - 1)]);
    }
    return tiles;
}

} // namespace Match3
