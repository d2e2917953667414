/*
 * Shows and hides the images of one cell and keeps the matching state: occupied, money or gem. The
 * special ActivateSquare variants choose a sprite and a state, then end in the plain one, which
 * shows the block and marks the cell occupied; ResetSquare undoes all of it. Previews use images
 * of their own, so they can come and go without touching the block's sprite.
 */
#include "games/blockpuzzle/board/Tile.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/CoroutineExt.h"
#include "games/blockpuzzle/effects/IconEffects.h"

namespace tevrinquass {

REGISTER_CLASS(Tile);

namespace {

const TileColorConfig& Colours() {
    return *TevrinQuassConfig::Ins()->TileColorConfig;
}

// A null image is skipped, so optional images need no test at the call.
void Show(const Ref<Image>& image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

} // namespace

void Tile::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("introImage", introImage);
    f.Required("normalImage", normalImage);
    f.Required("hoverImage", hoverImage);
    f.Required("activeImage", activeImage);
    f.Required("hightLightScore", hightLightScore);
    f.Optional("virtualBombImage", virtualBombImage);
    f.Optional("likeEffect", likeEffect);
    f.Optional("normalImages", normalImages);
}

void Tile::OnCreate() {
    Show(introImage, false);
    Show(hoverImage, false);
    Show(activeImage, false);
    Show(hightLightScore, false);
    if (likeEffect) likeEffect->GetNode().SetActive(false);
    HasMoney = false;
}

// Leaves the gem and money flags alone: the callers set those before they come here.
void Tile::ActivateSquare() {
    Show(hoverImage, false);
    Show(activeImage, true);
    Show(hightLightScore, false);
    SquareOccupied = true;
}

void Tile::SetActiveSprite(const Sprite& sprite) {
    activeImage->SetSprite(sprite);
}

void Tile::ActivateSquare(const TileColor* tileColor, bool hasLike) {
    if (!tileColor) return;
    activeImage->SetSprite(tileColor->Tile);
    goalItemType = GoalItemType::None;
    if (hasLike && likeEffect) {
        // The icon follows the board's square scale at nine tenths: a square scale of 0.8 gives
        // 0.72, and no board gives 0.9.
        const Vec2 scale = 0.9f * (BoardManager::Ins() ? BoardManager::Ins()->SquareScale() : Vec2(1, 1));
        likeEffect->Init(tileColor->LikeIcon, Vec3(scale, 1));
    }
    ActivateSquare();
}

void Tile::ActivateSquareMoney() {
    goalItemType = GoalItemType::None;
    HasMoney = true;
    activeImage->SetSprite(Colours().MoneyTile);
    ActivateSquare();
}

void Tile::ActivateSquareGoalItem(GoalItemType type) {
    goalItemType = type;
    if (type == GoalItemType::None) return;
    // A gem type without an entry keeps the sprite already there, but the cell still becomes
    // occupied.
    if (const TileGoalItem* item = Colours().GoalItemOf(type)) activeImage->SetSprite(item->Tile);
    ActivateSquare();
}

void Tile::ResetSquare() {
    Show(introImage, false);
    Show(hoverImage, false);
    Show(activeImage, false);
    Show(hightLightScore, false);
    Show(virtualBombImage, false);
    if (likeEffect) likeEffect->GetNode().SetActive(false);
    goalItemType = GoalItemType::None;
    HasMoney = SquareOccupied = IsPlacedVirtual = false;
    // Undoes any scaling of the highlight, so the next preview starts at full size.
    hightLightScore->GetNode().SetLocalScale(1);
}

void Tile::SetImage(bool setFirstImage) {
    // True picks the second sprite and false the first; a list too short for the index leaves the
    // background as it is.
    const size_t index = setFirstImage ? 1 : 0;
    if (index < normalImages.size()) normalImage->SetSprite(normalImages[index]);
}

void Tile::SetHover(bool isHover) {
    Show(hoverImage, isHover);
    IsPlacedVirtual = isHover;
}

void Tile::SetHover(const Sprite& sprite, bool isHover) {
    hoverImage->SetSprite(sprite);
    SetHover(isHover);
}

void Tile::SetHoverMoney() {
    SetHover(Colours().MoneyTile, true);
}

void Tile::SetVirtualScore(const Sprite& sprite) {
    if (goalItemType != GoalItemType::None || HasMoney) return;
    hightLightScore->SetSprite(sprite);
    Show(hightLightScore, true);
}

void Tile::UnSetVirtualScore() {
    Show(hightLightScore, false);
}

void Tile::SetVirtualBomb(bool enabled) {
    Show(virtualBombImage, enabled);
}

Sprite Tile::GetSpriteActive() const {
    return SquareOccupied ? activeImage->GetSprite() : Sprite();
}

Sprite Tile::GetSpriteVirtual() const {
    // The gem is tested before the money, and the highlight comes last: its sprite is the one
    // SetVirtualScore last set, even if the image has since been hidden.
    if (goalItemType != GoalItemType::None) {
        const TileGoalItem* item = Colours().GoalItemOf(goalItemType);
        return item ? item->Tile : Sprite();
    }
    if (HasMoney) return Colours().MoneyTile;
    return hightLightScore->GetSprite();
}

void Tile::SetIntro(const Sprite& sprite) {
    ShowFor(sprite, TevrinQuassConfig::Ins()->EffectConfig->IntroTileHide);
}

void Tile::SetLose(const Sprite& sprite) {
    ShowFor(sprite, TevrinQuassConfig::Ins()->EffectConfig->EndTileHide);
}

void Tile::ShowFor(const Sprite& sprite, float seconds) {
    // Without the optional image nothing starts, not even the wait.
    if (!introImage) return;
    introImage->SetSprite(sprite);
    Show(introImage, true);
    CoroutineExt::WaitThenExecute(*this, seconds, [this] { Show(introImage, false); });
}

int Tile::ColorIndex() const {
    if (!SquareOccupied || HasMoney || goalItemType != GoalItemType::None) return -1;
    // The colour is not stored but looked up from the sprite on show, so SetActiveSprite can
    // change the answer.
    return Colours().ColorIndexOf(activeImage->GetSprite());
}

} // namespace tevrinquass
