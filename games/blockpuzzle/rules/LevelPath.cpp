/*
 * Fills a path of level nodes from the last one upwards, either from a given level or for the page
 * holding the player's level.
 */
#include "games/blockpuzzle/rules/LevelPath.h"

namespace tevrinquass::LevelPath {

std::vector<Node> FromStart(int count, int levelStart, int reference) {
    std::vector<Node> nodes(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const int level = levelStart + i;
        nodes[static_cast<size_t>(count - 1 - i)] = {level, level == reference, level < reference};
    }
    return nodes;
}

std::vector<Node> Page(int count, int levelStart, int realLevel, int maxLevel) {
    if (maxLevel <= 0) return {};
    std::vector<Node> nodes(static_cast<size_t>(count > 0 ? count : 0));
    // Truncating remainder, as the page of a level below 1 would have it.
    const int first = levelStart - 1 - (realLevel - 1) % maxLevel;
    for (int i = 0; i < count; ++i) {
        const int offset = first + i;
        const int level = realLevel + offset;
        nodes[static_cast<size_t>(count - 1 - i)] = {level, offset == 0, level < realLevel};
    }
    return nodes;
}

} // namespace tevrinquass::LevelPath
