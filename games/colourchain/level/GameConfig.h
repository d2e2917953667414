// The colour chain's tuning: the move and combo settings, the colour table, the money-fly tiers, the praise texts,
// and the camera fit of the board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/maths/Color.h"
#include "engine/core/maths/Vectors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/colourchain/level/LevelData.h"

namespace ZMR {

class ZMRGameConfig : public zelto::SingletonScriptObject<ZMRGameConfig> {
public:
    void Describe(Fields& f) override;

    int extraMoveAmount = 5;
    int comboSoundCount = 6;
    float comboSoundPlayPercent = 0.5f;
};

struct ChessSpriteConfig {
    void Describe(Fields& f);

    ChessType type = ChessType::PAWN;
    Sprite sprite;
};

struct ColorConfig {
    void Describe(Fields& f);

    ChessColorEnum colorEnum = ChessColorEnum::NONE;
    Color color;
    Sprite dropSprite;
    // Set on the NONE entry: the picture of every briefcase and the icon of every money goal.
    SpriteId moneyIcon;
    ChessSpriteConfig spriteConfig;
};

// The piece template that the board takes its pieces from.
struct ChessConfig {
    void Describe(Fields& f);

    Template<> chessPrefab;
};

struct MoneyFlyTier {
    void Describe(Fields& f);
    bool operator==(const MoneyFlyTier&) const = default;

    int minMoney = 0;
    int iconCount = 0;
    float flightDuration = 0;
    float spawnInterval = 0;
};

enum class CongratTextType : int32_t { Good = 0, Great = 1, Perfect = 2, Fantastic = 3 };

struct CongratTextInfo {
    void Describe(Fields& f);

    CongratTextType congratTextType = CongratTextType::Good;
    float weight = 1;
};

// The tier with the largest minMoney not above the value (list order among equals); the default tier of 3 icons,
// 0.5 s and 0.1 s when there is none or the one found is all zero.
MoneyFlyTier GetMoneyTier(const std::vector<MoneyFlyTier>& tiers, int moneyValue);

// Where an orthographic camera looking down -z goes so that the board, with its margins, fills the safe fraction of
// the band between the top and bottom UI, centred in it. Screen points are pixels from the bottom left.
struct CameraFit {
    float orthographicSize = 0;
    Vec3 position;
    // The width needed more than the height.
    bool widthWins = false;
};

CameraFit FitCamera(Vec2 screen, Vec3 cameraPosition, Vec3 boardCenter, float boardWidth, float boardHeight,
                    float topUIPixels, float bottomUIPixels, float worldMargin = 1.5f, float targetSafeFraction = 0.62f,
                    bool allowHorizontalClipping = false, float extraMarginFraction = 0.04f);

// What ZMR.GameManager holds for the mode: the colours, the piece template, the levels and the money tiers.
struct GameManager : zelto::BaseScriptableObject {
    void Describe(Fields& f) override;

    // "GameAssets/ZMRGameManager"; null while there is none.
    static GameManager* Ins();

    const ColorConfig* GetColorConfig(ChessColorEnum color) const;
    // The icon of a goal: a pawn's colour sprite, the money icon for a briefcase, its own sprite otherwise.
    SpriteId GetGoalSprite(const LevelGoalConfig& goal) const;
    SpriteId MoneyIcon() const;
    MoneyFlyTier GetMoneyTier(int moneyValue) const { return ZMR::GetMoneyTier(moneyFlyTiers, moneyValue); }

    ChessConfig chessConfig;
    std::vector<ColorConfig> colorConfigs;
    AssetRef<LevelChain> levelChain;
    std::vector<MoneyFlyTier> moneyFlyTiers;
    std::vector<CongratTextInfo> congratTextInfos;
    // Seconds between two idle shine waves over the board.
    float shinyIntervalMin = 4;
    float shinyIntervalMax = 8;
    // The bonus case's values.
    std::vector<float> caseValueArray;
};

} // namespace ZMR
