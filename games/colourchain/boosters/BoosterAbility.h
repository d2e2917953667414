// The boosters behind one ability interface, and what each needs of the game that plays it. The game controller fills
// IBoosterGame; a booster keeps only piece ids across its waits, since the board's list moves as pieces come and go.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/boosters/BoostType.h"

namespace ZMR {

// How the booster's drop flies from its bar image to the target.
struct BoosterDrop {
    float popScale = 1.5f;
    float popDuration = 0.12f;
    float travelDuration = 0;
    float curveHeight = 0;
    float rotation = 0;
};

class IBoosterGame {
public:
    virtual ~IBoosterGame() = default;

    virtual const Board& BoosterBoard() const = 0;
    virtual float PopInterval() const = 0;
    // The chain match on these pieces, each at its pop time, the board updating `extraDelay` later than after a chain;
    // `onComplete` once the clear is done. Nothing, and no completion, for an empty list.
    virtual void DoBoosterMatch(const std::vector<int>& ids, const std::vector<float>& popTimes, float extraDelay,
                                std::function<void()> onComplete) = 0;
    virtual void ShowAreaPreview(const Piece& target, int radius) = 0;
    virtual void ShowCrossPreview(const Piece& target) = 0;
    virtual void HideAreaPreview() = 0;
    // Flies the drop from the bar entry of the type; false, and no landing, when the bar has no image for it.
    virtual bool SpawnBoosterDrop(BoostType type, int targetId, const BoosterDrop& drop,
                                  std::function<void()> onLanded) = 0;
    virtual void SpawnMiniWaves(int centerId, const std::array<std::vector<int>, 4>& trails, float popInterval,
                                float hop) = 0;
    virtual void Shake(bool vertical, float strength, float duration) = 0;
    virtual void PlayOneShot(std::string_view name) = 0;
    // The colour roulette of the colour blast; it ends in BoosterFinished(COLOR_BLAST) once its clear is done.
    virtual void ActivateShuffleBooster() = 0;
    // The effect is over: no booster in use, the bar's highlight off; a colour blast is taken from the stock here.
    virtual void BoosterFinished(BoostType type) = 0;
};

class IBoosterAbility {
public:
    virtual ~IBoosterAbility() = default;

    virtual bool RequiresTarget() const = 0;
    virtual void Execute(IBoosterGame& game, const Piece* target) = 0;
    virtual void ShowPreview(IBoosterGame& game, const Piece* target) = 0;
    virtual void HidePreview(IBoosterGame& game) = 0;
};

class BoosterAbility : public IBoosterAbility, public std::enable_shared_from_this<BoosterAbility> {
public:
    void ShowPreview(IBoosterGame&, const Piece*) override {}
    void HidePreview(IBoosterGame& game) override { game.HideAreaPreview(); }
};

class BombBooster : public BoosterAbility {
public:
    static constexpr int RADIUS = 2;

    bool RequiresTarget() const override { return true; }
    void Execute(IBoosterGame& game, const Piece* target) override;
    void ShowPreview(IBoosterGame& game, const Piece* target) override;
};

class CrossClearBooster : public BoosterAbility {
public:
    bool RequiresTarget() const override { return true; }
    void Execute(IBoosterGame& game, const Piece* target) override;
    void ShowPreview(IBoosterGame& game, const Piece* target) override;
};

class ColorBoardChangeBooster : public BoosterAbility {
public:
    bool RequiresTarget() const override { return false; }
    void Execute(IBoosterGame& game, const Piece* target) override;
    void HidePreview(IBoosterGame&) override {}
};

// A new ability of the type; null for a number that is no booster.
std::shared_ptr<BoosterAbility> CreateAbilityForType(BoostType type);
// By the ability's class; BOMB for none.
BoostType GetBoostTypeFromAbility(const IBoosterAbility* ability);

} // namespace ZMR
