// One piece of the chain board on screen: a pawn, an object, an ice piece or a briefcase. It keeps its cell, type,
// colour and money, shows the child node of its type, wears the chain's ring, blurs while its column rolls, takes a
// sweeping glint, and a briefcase opens to show its amount.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/colourchain/level/LevelData.h"

inline namespace engine {
class Animator;
class Image;
class Label;
class Material;
} // namespace engine

namespace ZMR {

struct ColorConfig;

class ChessEntity : public Component {
public:
    void Describe(Fields& f) override;

    int Row = 0;
    int Col = 0;
    ChessType chessType = ChessType::PAWN;
    ChessColorEnum colorEnum = ChessColorEnum::NONE;
    int moneyValue = 0;
    // Out of play; the board's filters pass over such a piece. Every setup puts it back in.
    bool isKickedOut = false;

    ChessColorEnum ColorEnum() const { return colorEnum; }
    int MoneyValue() const { return moneyValue; }

    // Sets the piece up for a new role: cell, type, colour, money, no glint, no blur, its type's look, the ring hidden
    // in its colour, named like PAWN_RED_3_0 (type, colour, column, row).
    virtual void SetupChess(ChessType type, const ColorConfig* colorConfig, int row, int col,
                            const Sprite& customSprite, int briefcaseValue, bool setMasking);
    void SetupChessNode(ChessType type, const ColorConfig* colorConfig, const Sprite& customSprite, int value);
    void SetSelectedOutline(bool isSelected, Color chessColor);
    bool IsOutlined() const;
    // Whether the pictures keep inside the board's clip.
    void SetMasking(bool enabled);
    bool Masking() const { return masking; }
    void SetMaterialProperty(float blurAmount);
    void SetBlurSmooth(float targetAmount, float duration);
    void PlayShine();
    float ShineLocation() const;
    void SetCaseState(bool open);
    // The briefcase's amount fades to the given alpha.
    void FadeMoneyText(float alpha, float duration);
    bool IsNeighbour(const ChessEntity& chess) const;
    void SetupRowCol(int row, int col);
    void UpdateChessRowFalling(int fallingRow);

    // The picture of the piece's type: a briefcase's front, an ice piece's base, an object's or a pawn's own.
    Ref<Image> GetActiveSpriteRenderer() const;
    Sprite MainSprite() const;
    const std::vector<Ref<Image>>& AllRenderers();

    // The piece component of a piece's node, if it has one.
    static Ref<ChessEntity> Of(const Ref<Node>& node);

private:
    void OnCreate() override;
    std::string ShineTweenId() const;

    Ref<Node> outlineGO;
    Ref<Node> defaultNode;
    Ref<Image> spriteRenderer;
    Ref<Node> objectNode;
    Ref<Image> objectSpriteRenderer;
    Ref<Node> iceNode;
    Ref<Image> baseSpriteRenderer;
    Ref<Node> briefcaseNode;
    Ref<Image> briefcaseFrontSpriteRenderer;
    Ref<Image> briefcaseBackSpriteRenderer;
    Ref<Label> moneyText;
    Ref<Animator> caseAnimator;

    // The material that each picture has from the content, in the order of allRenderers. A picture at rest, sharp
    // and without a glint, draws with it, so that the board's pieces share one material and one draw call; only one
    // that blurs or shines draws with a copy of its own, and goes back to this one when it comes to rest.
    const std::shared_ptr<Material>& RestMaterialOf(const Ref<Image>& image);
    void SetLook(const Ref<Image>& image, float blur, float shine);

    std::vector<Ref<Image>> allRenderers;
    std::vector<std::shared_ptr<Material>> restMaterials;
    bool allRenderersBuilt = false;
    bool masking = true;
};

// Turns a piece clip's events into calls; nothing in the mode sets them yet.
class ChessAnimationEventCallback : public Component {
public:
    void Describe(Fields& f) override;

    std::function<void()> onAttack;
    std::function<void()> onEndAttack;
    std::function<void()> onStartAttack;
    std::function<void()> onTransform;
    std::function<void()> onEndPreview;

    void OnAttack();
    void OnEndAttack();
    void OnStartAttack();
    void OnTransform();
    void OnEndPreview();
};

// A piece as it stood: type, colour and cell.
struct LastChess {
    explicit LastChess(const ChessEntity& chess);

    ChessType chessType = ChessType::PAWN;
    ChessColorEnum colorEnum = ChessColorEnum::NONE;
    int row = 0;
    int col = 0;
    std::vector<ChessColorEnum> lifeColors;
};

// A board as it stood: its pieces in order and the count of each kind of obstacle.
struct LastBoardChess {
    using ObstacleCount = std::map<std::pair<ChessType, ChessColorEnum>, int>;
    LastBoardChess(const std::vector<const ChessEntity*>& chesses, ObstacleCount obstacleColorCount);

    std::vector<LastChess> lastChesses;
    ObstacleCount lastObstacleColorCount;
};

} // namespace ZMR
