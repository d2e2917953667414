/*
 * Ties the mode's settings to named data fields and answers the questions that other code asks of
 * them. GameManager is loaded once and shared through Ins; its sprite lookups all rest on
 * GetColorConfig, with an empty id when nothing fits. GetMoneyTier and FitCamera stand apart: they
 * work from their arguments alone.
 */
#include "games/colourchain/level/GameConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace ZMR {

REGISTER_CLASS(ZMRGameConfig);
REGISTER_CLASS(GameManager);

void ZMRGameConfig::Describe(Fields& f) {
    f.Optional("extraMoveAmount", extraMoveAmount);
    f.Optional("comboSoundCount", comboSoundCount);
    f.Optional("comboSoundPlayPercent", comboSoundPlayPercent);
}

void ChessSpriteConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("sprite", sprite);
}

void ColorConfig::Describe(Fields& f) {
    // The one required field here, as GetColorConfig finds an entry by it.
    f.Required("colorEnum", colorEnum);
    f.Optional("color", color);
    f.Optional("dropSprite", dropSprite);
    f.Optional("moneyIcon", moneyIcon);
    f.Optional("spriteConfig", spriteConfig);
}

void MoneyFlyTier::Describe(Fields& f) {
    f.Optional("minMoney", minMoney);
    f.Optional("iconCount", iconCount);
    f.Optional("flightDuration", flightDuration);
    f.Optional("spawnInterval", spawnInterval);
}

void CongratTextInfo::Describe(Fields& f) {
    f.Optional("congratTextType", congratTextType);
    f.Optional("weight", weight);
}

// Sorts a copy from the highest threshold down and takes the first that `moneyValue` reaches: with
// thresholds 0, 100 and 500, a value of 250 gets the 100 tier. Among equal thresholds the one
// listed first wins.
MoneyFlyTier GetMoneyTier(const std::vector<MoneyFlyTier>& tiers, int moneyValue) {
    std::vector<MoneyFlyTier> ordered = tiers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MoneyFlyTier& a, const MoneyFlyTier& b) { return a.minMoney > b.minMoney; });
    const auto found = std::find_if(ordered.begin(), ordered.end(),
                                    [&](const MoneyFlyTier& tier) { return tier.minMoney <= moneyValue; });
    // A tier left wholly at its defaults counts as not filled in and gets the same fallback as no
    // match.
    if (found == ordered.end() || *found == MoneyFlyTier{}) return {0, 3, 0.5f, 0.1f};
    return *found;
}

CameraFit FitCamera(Vec2 screen, Vec3 cameraPosition, Vec3 boardCenter, float boardWidth, float boardHeight,
                    float topUIPixels, float bottomUIPixels, float worldMargin, float targetSafeFraction,
                    bool allowHorizontalClipping, float extraMarginFraction) {
    const float H = screen.y;
    // At least 1, since both are divided by below.
    const float Hs = std::max(1.0f, screen.y);
    const float Ws = std::max(1.0f, screen.x);
    // Each bar may take up to 0.9 of the height. Together they can exceed the screen, which is why
    // `avail` is held at 1 or more.
    const float top = std::clamp(topUIPixels, 0.0f, std::max(0.0f, 0.9f * H));
    const float bottom = std::clamp(bottomUIPixels, 0.0f, std::max(0.0f, 0.9f * H));
    const float avail = std::max(1.0f, H - top - bottom);
    const float safe = std::clamp(targetSafeFraction, 0.0f, 1.0f);
    // Half-heights in world units. On a 1000 × 2000 screen with bars of 300 and 100, a board 11 ×
    // 14, margin 1 and safe fraction 0.8, `sizeH` is 16 / 1.6 × 2000 / 1600 = 12.5 and `sizeW` is
    // 13 × 2000 / 2000 = 13, so the width wins.
    const float sizeH = (boardHeight + 2 * worldMargin) / (2 * safe) * (Hs / avail);
    const float sizeW = (boardWidth + 2 * worldMargin) * Hs / (2 * Ws);
    CameraFit fit;
    float size = sizeH;
    if (sizeW > sizeH) {
        // Set even when clipping is allowed and the size stays at `sizeH`.
        fit.widthWins = true;
        if (allowHorizontalClipping) {
            Log::Warning(
                "[SetupCameraConsistent] width would clip but allowHorizontalClipping=true — board may be "
                "off-screen horizontally.");
        } else {
            size = sizeW;
            Log::Info("[SetupCameraConsistent] width requires larger ortho; increasing to satisfy width.");
        }
    }
    fit.orthographicSize = size * (1 + std::max(0.0f, extraMarginFraction));
    // The world point under the middle of the free band, for a camera looking down -z: its height above the
    // screen's middle in world units.
    const float bandMiddle = bottom + avail / 2;
    // Needs the final size, extra margin included. In the example above, with no extra margin, the
    // band's middle is at 900 of 2000 pixels, 100 below the centre; at 26 / 2000 = 0.013 a pixel
    // the camera ends 1.3 above the board's centre. Its depth stays as given.
    const float worldPerPixel = 2 * fit.orthographicSize / Hs;
    const Vec3 under = cameraPosition + Vec3(0, (bandMiddle - Hs / 2) * worldPerPixel, 0);
    const Vec3 shift = boardCenter - under;
    fit.position = cameraPosition + Vec3(shift.x, shift.y, 0);
    return fit;
}

void ChessConfig::Describe(Fields& f) {
    f.Optional("chessPrefab", chessPrefab);
}

void GameManager::Describe(Fields& f) {
    f.Optional("chessConfig", chessConfig);
    f.Optional("colorConfigs", colorConfigs);
    f.Optional("levelChain", levelChain);
    f.Optional("moneyFlyTiers", moneyFlyTiers);
    f.Optional("congratTextInfos", congratTextInfos);
    f.Optional("shinyIntervalMin", shinyIntervalMin);
    f.Optional("shinyIntervalMax", shinyIntervalMax);
    f.Optional("caseValueArray", caseValueArray);
}

// The first call loads and the static keeps the object alive. An empty result is kept too, so
// later calls don't try again and callers must allow for null.
GameManager* GameManager::Ins() {
    static std::shared_ptr<GameManager> loaded = Resources::Load<GameManager>("GameAssets/ZMRGameManager");
    return loaded.get();
}

// The first entry of a colour wins. The pointer leads into `colorConfigs` and holds only while
// that list is unchanged.
const ColorConfig* GameManager::GetColorConfig(ChessColorEnum color) const {
    for (const ColorConfig& config : colorConfigs) {
        if (config.colorEnum == color) return &config;
    }
    return nullptr;
}

// The money icon is read from the entry for the colour NONE.
SpriteId GameManager::MoneyIcon() const {
    const ColorConfig* none = GetColorConfig(ChessColorEnum::NONE);
    return none ? none->moneyIcon : SpriteId{};
}

// Pawns take their colour's sprite and briefcases the shared money icon, so the goal's own
// `objectSprite` counts only for the other types.
SpriteId GameManager::GetGoalSprite(const LevelGoalConfig& goal) const {
    switch (goal.chessType) {
        case ChessType::PAWN: {
            const ColorConfig* config = GetColorConfig(goal.chessColor);
            return config ? config->spriteConfig.sprite ? config->spriteConfig.sprite.Name() : SpriteId{} : SpriteId{};
        }
        case ChessType::BRIEFCASE:
            return MoneyIcon();
        default:
            return goal.objectSprite;
    }
}

} // namespace ZMR
