/*
 * Keeps one board piece's role and look: which child node shows, which sprite it wears, its blur,
 * its glint and, for a briefcase, the amount. `SetupChess` starts every role and stores the type
 * first, because the lookup of the active picture depends on it. Blur and glint have no fields of
 * their own; they are read back from the picture's material, and each change goes through
 * `SetLook`, which picks between the shared material and a private copy. Tweens call the same
 * function step by step. The end of the code forwards clip events to callbacks and takes plain
 * snapshots of pieces.
 */
#include "games/colourchain/board/ChessEntity.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Image.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(ChessEntity);

namespace {

// Marks a picture without a glint. `SetLook` takes this value or anything below it as none, so a
// real sweep position has to stay above it.
constexpr float NoShine = -9999;

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetSpriteOf(const Ref<Image>& image, const Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

bool Shows(const Ref<Image>& image) {
    return image && image->GetNode().IsActive();
}

// A picture's blur or glint as it draws now, from its own copy or the material that it shares.
float PropertyOf(const Ref<Image>& image, std::string_view name, float none) {
    const std::shared_ptr<Material>& material = image ? image->SharedMaterial() : nullptr;
    return material ? material->GetFloat(name) : none;
}

float BlurOf(const Ref<Image>& image) {
    return PropertyOf(image, "_Blur", 0);
}

float ShineOf(const Ref<Image>& image) {
    return PropertyOf(image, "_ShineLocation", NoShine);
}

} // namespace

// Every reference is optional, so a piece template may leave some out; the methods below check
// each one before they use it.
void ChessEntity::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("outlineGO", outlineGO);
    f.Optional("defaultNode", defaultNode);
    f.Optional("spriteRenderer", spriteRenderer);
    f.Optional("objectNode", objectNode);
    f.Optional("objectSpriteRenderer", objectSpriteRenderer);
    f.Optional("iceNode", iceNode);
    f.Optional("baseSpriteRenderer", baseSpriteRenderer);
    f.Optional("briefcaseNode", briefcaseNode);
    f.Optional("briefcaseFrontSpriteRenderer", briefcaseFrontSpriteRenderer);
    f.Optional("briefcaseBackSpriteRenderer", briefcaseBackSpriteRenderer);
    f.Optional("moneyText", moneyText);
    f.Optional("caseAnimator", caseAnimator);
}

void ChessEntity::OnCreate() {
    allRenderersBuilt = false;
}

Ref<ChessEntity> ChessEntity::Of(const Ref<Node>& node) {
    return node ? node->Get<ChessEntity>() : nullptr;
}

// The object's address makes the id unique among living pieces, so killing a shine by id stops
// this piece's sweep and no other.
std::string ChessEntity::ShineTweenId() const {
    return fmt::format("shine_{}", static_cast<const void*>(this));
}

Ref<Image> ChessEntity::GetActiveSpriteRenderer() const {
    switch (chessType) {
        case ChessType::BRIEFCASE:
            return briefcaseFrontSpriteRenderer;
        case ChessType::ICE:
            return baseSpriteRenderer;
        case ChessType::OBJECT:
            return objectSpriteRenderer;
        default:
            return spriteRenderer;
    }
}

Sprite ChessEntity::MainSprite() const {
    const Ref<Image> image = GetActiveSpriteRenderer();
    return image ? image->GetSprite() : Sprite();
}

// Built on first use and then kept. The materials are recorded in the same pass, so index i of
// `restMaterials` belongs to index i of `allRenderers`, with null for a missing picture. This has
// to happen before a picture gets its own copy, or the copy would be taken for the rest material;
// `SetLook` ensures it by asking for the rest material first.
const std::vector<Ref<Image>>& ChessEntity::AllRenderers() {
    if (!allRenderersBuilt) {
        allRenderers = {spriteRenderer, objectSpriteRenderer, baseSpriteRenderer, briefcaseFrontSpriteRenderer,
                        briefcaseBackSpriteRenderer};
        restMaterials.clear();
        for (const Ref<Image>& image : allRenderers) restMaterials.push_back(image ? image->SharedMaterial() : nullptr);
        allRenderersBuilt = true;
    }
    return allRenderers;
}

const std::shared_ptr<Material>& ChessEntity::RestMaterialOf(const Ref<Image>& image) {
    // The function returns a reference, so the "not found" answer needs an object that outlives
    // the call.
    static const std::shared_ptr<Material> none;
    const std::vector<Ref<Image>>& renderers = AllRenderers();
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        if (renderers[index] == image) return restMaterials[index];
    }
    return none;
}

void ChessEntity::SetLook(const Ref<Image>& image, float blur, float shine) {
    if (!image) return;
    const std::shared_ptr<Material>& rest = RestMaterialOf(image);
    // Both effects must be off to go back to the shared material. Blur 0 with glint -9999 is at
    // rest; blur 0.5 with glint -9999 is not, and gets a private copy with BLUR on and SHINE off.
    const bool atRest = blur <= 0 && shine <= NoShine;
    if (atRest && rest) {
        if (image->SharedMaterial() != rest) image->SetSharedMaterial(rest);
        return;
    }
    // Also reached at rest when the picture has no recorded material; the values and keywords then
    // switch both effects off on its own copy.
    Material& own = image->OwnMaterial();
    own.SetFloat("_Blur", blur);
    own.SetFloat("_ShineLocation", shine);
    own.SetKeyword("BLUR", blur > 0);
    own.SetKeyword("SHINE", shine > NoShine);
}

void ChessEntity::SetupChess(ChessType type, const ColorConfig* colorConfig, int row, int col,
                             const Sprite& customSprite, int briefcaseValue, bool setMasking) {
    Row = row;
    Col = col;
    colorEnum = colorConfig ? colorConfig->colorEnum : ChessColorEnum::NONE;
    chessType = type;
    moneyValue = briefcaseValue;
    // The amount starts unseen whatever the last role left; `SetCaseState` fades it in when the
    // case opens.
    if (moneyText) moneyText->SetColor(moneyText->GetColor().WithAlpha(0));
    // A piece taken back from the pool keeps no glint of its last role.
    Tween::KillId(ShineTweenId());
    if (const Ref<Image> image = GetActiveSpriteRenderer()) SetLook(image, BlurOf(image), NoShine);
    SetMaterialProperty(0);
    SetMasking(setMasking);
    SetupChessNode(type, colorConfig, customSprite, moneyValue);
    const GameManager* manager = GameManager::Ins();
    // The ring's colour comes from the game manager's entry for the piece's colour, not from the
    // config passed in; with no manager or no entry it is white.
    const ColorConfig* own = manager ? manager->GetColorConfig(colorEnum) : nullptr;
    SetSelectedOutline(false, own ? own->color : Color::White());
    GetNode().SetName(fmt::format("{}_{}_{}_{}", TypeName(chessType), ColorName(colorEnum), Col, Row));
    isKickedOut = false;
}

void ChessEntity::SetupChessNode(ChessType type, const ColorConfig* colorConfig, const Sprite& customSprite,
                                 int value) {
    // All four role nodes go dark first, so a reused piece never shows its old role beside the new
    // one.
    ShowNode(defaultNode, false);
    ShowNode(objectNode, false);
    ShowNode(iceNode, false);
    ShowNode(briefcaseNode, false);
    // Pawns and ice pieces wear their colour's sprite, objects and briefcases the custom one.
    // Without a colour config this is an empty sprite.
    const Sprite own = colorConfig ? colorConfig->spriteConfig.sprite : Sprite();
    switch (type) {
        case ChessType::OBJECT:
            ShowNode(objectNode, true);
            SetSpriteOf(objectSpriteRenderer, customSprite);
            break;
        case ChessType::ICE:
            ShowNode(iceNode, true);
            SetSpriteOf(baseSpriteRenderer, own);
            break;
        case ChessType::BRIEFCASE:
            ShowNode(briefcaseNode, true);
            SetSpriteOf(briefcaseFrontSpriteRenderer, customSprite);
            if (moneyText) IngameView::SetCaseLabel(*moneyText, value);
            break;
        default:
            ShowNode(defaultNode, true);
            SetSpriteOf(spriteRenderer, own);
            break;
    }
}

void ChessEntity::SetSelectedOutline(bool isSelected, Color chessColor) {
    if (!outlineGO) return;
    outlineGO->SetActive(isSelected);
    if (const Ref<Image> image = outlineGO->Get<Image>()) image->SetColor(chessColor);
}

bool ChessEntity::IsOutlined() const {
    return outlineGO && outlineGO->IsActiveSelf();
}

void ChessEntity::SetMasking(bool enabled) {
    masking = enabled;
}

// Touches just the pictures in sight and passes each one's present glint back in, so setting the
// blur does not cut off a sweep.
void ChessEntity::SetMaterialProperty(float blurAmount) {
    for (const Ref<Image>& image : AllRenderers()) {
        if (Shows(image)) SetLook(image, blurAmount, ShineOf(image));
    }
}

void ChessEntity::SetBlurSmooth(float targetAmount, float duration) {
    for (const Ref<Image>& image : AllRenderers()) {
        if (!Shows(image)) continue;
        if (duration <= 0) {
            SetLook(image, targetAmount, ShineOf(image));
            continue;
        }
        const Ref<ChessEntity> self(this);
        // The glint is read anew at each step rather than captured at the start, so a sweep that
        // runs during the blur keeps its place. `PlayShine` does the same for the blur.
        Tween::Float(Ref<Node>(&image->GetNode()), BlurOf(image), targetAmount, duration, [self, image](float blur) {
            if (self) self->SetLook(image, blur, ShineOf(image));
        });
    }
}

void ChessEntity::PlayShine() {
    const Ref<Image> image = GetActiveSpriteRenderer();
    if (!image || !image->GetSprite()) return;
    // The glint crosses the whole picture: half its diagonal and a little more either side.
    const Vec2 size = image->GetNode().Size();
    // A 3 by 4 picture has a diagonal of 5, so the reach is 2.5 + 0.2 = 2.7 and the glint travels
    // from -2.7 to 2.7 in half a second.
    const float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) + 0.2f;
    // The old sweep goes before the new start is set, since its kill handler takes the glint away.
    Tween::KillId(ShineTweenId());
    SetLook(image, BlurOf(image), -reach);
    const Ref<Node> node(&GetNode());
    const Ref<ChessEntity> self(this);
    const auto shineAt = [self, image](float location) {
        if (self && Shows(image)) self->SetLook(image, BlurOf(image), location);
    };
    Tween::Float(node, -reach, reach, 0.5f, shineAt)
        .Ease(Ease::Linear)
        .Id(ShineTweenId())
        .OnComplete(node, [shineAt] { shineAt(NoShine); })
        .OnKill(node, [shineAt] { shineAt(NoShine); });
}

float ChessEntity::ShineLocation() const {
    return ShineOf(GetActiveSpriteRenderer());
}

// Opening also brings the amount to full alpha in 0.2 s; closing fires the trigger alone and
// leaves the alpha as it is.
void ChessEntity::SetCaseState(bool open) {
    if (caseAnimator) caseAnimator->SetTrigger(open ? "Open" : "Close");
    if (open) FadeMoneyText(1, 0.2f);
}

void ChessEntity::FadeMoneyText(float alpha, float duration) {
    if (!moneyText) return;
    const Ref<Label> label = moneyText;
    // Starts from the present alpha, so a fade that begins halfway does not jump. Each step
    // rereads the label's colour and replaces just the alpha.
    Tween::Float(Ref<Node>(&label->GetNode()), label->GetColor().a, alpha, duration, [label](float a) {
        if (label) label->SetColor(label->GetColor().WithAlpha(a));
    });
}

// Diagonals count: (2,3) and (3,4) are neighbours, (2,3) and (2,5) are not. A piece on the same
// cell counts too, so a piece is its own neighbour.
bool ChessEntity::IsNeighbour(const ChessEntity& chess) const {
    return std::abs(Row - chess.Row) <= 1 && std::abs(Col - chess.Col) <= 1;
}

// Changes the stored cell alone: the node neither moves nor gets a new name, and its name shows
// the earlier cell until the next `SetupChess`.
void ChessEntity::SetupRowCol(int row, int col) {
    Row = row;
    Col = col;
}

// Takes the number of rows to drop, not the row to land on: from row 5 a fall of 2 gives row 3.
void ChessEntity::UpdateChessRowFalling(int fallingRow) {
    Row -= fallingRow;
}

REGISTER_CLASS(ChessAnimationEventCallback);

namespace {

// Calling an empty `std::function` throws, so an event that nobody listens to is passed over here.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace

void ChessAnimationEventCallback::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnAttack", &ChessAnimationEventCallback::OnAttack);
    f.Action("OnEndAttack", &ChessAnimationEventCallback::OnEndAttack);
    f.Action("OnStartAttack", &ChessAnimationEventCallback::OnStartAttack);
    f.Action("OnTransform", &ChessAnimationEventCallback::OnTransform);
    f.Action("OnEndPreview", &ChessAnimationEventCallback::OnEndPreview);
}

void ChessAnimationEventCallback::OnAttack() {
    Run(onAttack);
}

void ChessAnimationEventCallback::OnEndAttack() {
    Run(onEndAttack);
}

void ChessAnimationEventCallback::OnStartAttack() {
    Run(onStartAttack);
}

void ChessAnimationEventCallback::OnTransform() {
    Run(onTransform);
}

void ChessAnimationEventCallback::OnEndPreview() {
    Run(onEndPreview);
}

// Copies the values, so the record stays as it was when the piece later moves or changes role.
// `lifeColors` starts empty.
LastChess::LastChess(const ChessEntity& chess)
    : chessType(chess.chessType), colorEnum(chess.colorEnum), row(chess.Row), col(chess.Col) {}

LastBoardChess::LastBoardChess(const std::vector<const ChessEntity*>& chesses, ObstacleCount obstacleColorCount)
    : lastObstacleColorCount(std::move(obstacleColorCount)) {
    for (const ChessEntity* chess : chesses) {
        // Null entries are skipped while the order is kept, so three pointers with one null give
        // two records, and an index here need not match the index in the input.
        if (chess) lastChesses.emplace_back(*chess);
    }
}

} // namespace ZMR
