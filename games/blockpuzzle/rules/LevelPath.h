// Which level each node of a level path shows. The nodes run top to bottom, so the last node holds the lowest level.
#pragma once

#include <vector>

namespace tevrinquass::LevelPath {

struct Node {
    int level = 0;
    bool current = false;
    bool overcome = false;
};

// `count` nodes from `levelStart` up, marked against the player's level `reference`.
std::vector<Node> FromStart(int count, int levelStart, int reference);
// One page of `maxLevel` levels: with `levelStart` 1 the last node holds the first level of the page that holds
// `realLevel`. No nodes when `maxLevel` is not positive.
std::vector<Node> Page(int count, int levelStart, int realLevel, int maxLevel);

} // namespace tevrinquass::LevelPath
