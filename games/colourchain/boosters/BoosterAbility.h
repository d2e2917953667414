// The three boosters on the controller's ability interface, and what each needs of the game that plays it. The
// controller installs its IBoosterGame with SetBoosterGame. A booster keeps only piece ids and values across its waits:
// the board's list moves as pieces come and go, and the controller lets go of the ability once it has fired.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR {

inline constexpr std::array AllBoostTypes{BoostType::BOMB, BoostType::ROCKET, BoostType::COLOR_BLAST};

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
    // The piece's scale punches by `strength` on each axis.
    virtual void PunchPiece(int id, float strength, float duration, int vibrato, float elasticity) = 0;
    virtual void PlayOneShot(std::string_view name) = 0;
    // The colour roulette of the colour blast, which takes the blast from the stock once its clear is done.
    virtual void ActivateShuffleBooster() = 0;
    // The effect is over: no booster in use, the bar's highlight off.
    virtual void BoosterFinished(BoostType type) = 0;
};

// The game that boosters play on; not owned. Boosters do nothing while none is installed.
void SetBoosterGame(IBoosterGame* game);
IBoosterGame* BoosterGame();

class BombBooster : public BoosterAbility {
public:
    static constexpr int RADIUS = 2;

    BoostType Type() const override { return BoostType::BOMB; }
    bool RequiresTarget() const override { return true; }
    void Execute(GameController& game, const Piece* target) override;
    void ShowPreview(GameController& game, const Piece* target) override;
    void HidePreview(GameController& game) override;
};

class CrossClearBooster : public BoosterAbility {
public:
    BoostType Type() const override { return BoostType::ROCKET; }
    bool RequiresTarget() const override { return true; }
    void Execute(GameController& game, const Piece* target) override;
    void ShowPreview(GameController& game, const Piece* target) override;
    void HidePreview(GameController& game) override;
};

class ColorBoardChangeBooster : public BoosterAbility {
public:
    BoostType Type() const override { return BoostType::COLOR_BLAST; }
    bool RequiresTarget() const override { return false; }
    void Execute(GameController& game, const Piece* target) override;
};

// The bomb's and the rocket's throw, landing and clear; their abilities call these on the installed game.
void FireBomb(IBoosterGame& game, const Piece& target);
void FireRocket(IBoosterGame& game, const Piece& target);

// A new ability of the type; null for a number that is no booster.
std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType type);
// BOMB for none.
BoostType GetBoostTypeFromAbility(const IBoosterAbility* ability);

} // namespace ZMR
