// A level path: a column of level nodes, each with its number, a marker on the current level and an image for
// levels passed, current or still ahead.
#pragma once

#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/LevelPath.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace tevrinquass {

// One node. A passed level hides its number and marker; another shows its number in the given colour, and the
// marker only on the current level.
class UILevelAdventure : public Component {
public:
    void Describe(Fields& f) override;

    void SetData(int level, Color colour, bool isOvercome, bool isCurrentlevel);
    void SetSprite(const Sprite& sprite);

private:
    Ref<Image> img;
    Ref<Label> levelText;
    Ref<Node> indicator;
};

class UILevelAdventureContainer : public Component {
public:
    void Describe(Fields& f) override;

    // The levels from `levelStart` up, the lowest on the last node, marked against the player's level.
    void Init(int levelStart);
    // One page of `maxLevel` levels around `realLevel`; `levelStart` 1 starts at the page's first level.
    void Init(int levelStart, int realLevel, int maxLevel);
    int GetCountLevel() const { return static_cast<int>(uILevelAdventures.size()); }

private:
    void Fill(const std::vector<LevelPath::Node>& nodes);

    std::vector<Ref<UILevelAdventure>> uILevelAdventures;
    Color activateTextColor{1, 1, 1, 1};
    Color deactivateTextColor{0.6f, 0.6f, 0.6f, 1};
    Sprite notVisitedSprite;
    Sprite visitedSprite;
    Sprite currentVisitSprite;
};

} // namespace tevrinquass
