// One cell of the board: its background, the block it holds, and the previews drawn over it.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class LikeEffect;

class Tile : public Component {
public:
    void Describe(Fields& f) override;

    void ActivateSquare();
    // The block's picture only; nothing else changes.
    void SetActiveSprite(const Sprite& sprite);
    // Nothing for a null colour.
    void ActivateSquare(const TileColor* tileColor, bool hasLike);
    void ActivateSquareMoney();
    // `None` only clears the gem.
    void ActivateSquareGoalItem(GoalItemType type);
    void ResetSquare();
    void SetImage(bool setFirstImage);
    void SetHover(bool isHover);
    void SetHover(const Sprite& sprite, bool isHover);
    void SetHoverMoney();
    // Nothing on a gem or money cell.
    void SetVirtualScore(const Sprite& sprite);
    void UnSetVirtualScore();
    void SetVirtualBomb(bool enabled);
    // The block's sprite while occupied, else none.
    Sprite GetSpriteActive() const;
    // What the cell shows as it breaks.
    Sprite GetSpriteVirtual() const;
    void SetIntro(const Sprite& sprite);
    void SetLose(const Sprite& sprite);
    // The palette index of the block, -1 for money, gems and empty cells.
    int ColorIndex() const;

    GoalItemType goalItemType = GoalItemType::None;
    bool HasMoney = false;
    int RowIndex = 0;
    int ColumnIndex = 0;
    bool SquareOccupied = false;
    bool IsPlacedVirtual = false;

private:
    void OnCreate() override;
    void ShowFor(const Sprite& sprite, float seconds);

    Ref<Image> introImage;
    Ref<Image> normalImage;
    Ref<Image> hoverImage;
    Ref<Image> activeImage;
    Ref<Image> hightLightScore;
    Ref<Image> virtualBombImage;
    // The colour's like icon over the block, when a placement asks for it.
    Ref<LikeEffect> likeEffect;
    std::vector<Sprite> normalImages;
};

} // namespace tevrinquass
