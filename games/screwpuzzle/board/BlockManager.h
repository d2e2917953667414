// The stage's plates: built from the stage record, live until they fall out below the screen or a booster breaks
// them. Besides gravity three rules act on them in each physics step: the keeper that keeps a plate hanging from one
// off-centre screw swinging, the sideways push that slides a loose plate off what it rests on, and the fall-out.
// It keeps the plates' poses for the undo and puts them back.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "games/screwpuzzle/board/Block.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

class ScrewManager;

class BlockManager : public Component {
public:
    // One plate's pose as an undo entry keeps it: the world position and the angle in [0, 360).
    struct BlockState {
        int blockId = 0;
        Vec2 pos{0};
        float rotation = 0;
    };

    void Link(const Ref<ScrewManager>& screwManager) { screws = screwManager; }
    // The plates of the stage record, in order, named "Block (i)", each with its holes.
    void Init(const ChildLevelConfig& stage, const HZConfig& config);
    // The two-pin snap and the physics-step rules act only while the stage is played.
    void SetPlaying(bool on) { playing = on; }
    bool IsPlaying() const { return playing; }
    // The fall-out line is the bottom of the screen as the main camera shows it at each step, so that it follows the
    // fit that widens the camera after the stage is built; without a main camera nothing falls out. A line set here
    // holds instead (a board on its own, with no stage camera).
    void SetFalloutY(float y) { falloutY = y; }
    float FalloutY() const;
    void SetPhysicsActiveToAllBlocks(bool on);

    int PlateCount() const { return static_cast<int>(blocks.size()); }
    const Ref<Block>& GetBlock(int plate) const { return blocks.at(static_cast<size_t>(plate)); }
    bool IsPlateLive(int plate) const { return !GetBlock(plate)->fallen; }
    int LivePlates() const;
    // The first plate on the board held by minScrews to maxScrews screws, or -1.
    int GetFirstBlockPinnedByScrews(int minScrews, int maxScrews) const;
    // The corners spanning every live plate's collider.
    std::array<Vec2, 2> GetBlockZone() const;

    // A screw has come into or left one of the plate's holes: two pins or more hold it still, one lets it hang,
    // none lets it fall.
    void PinPlate(int plate, int blockHole);
    void UnpinPlate(int plate, int blockHole);
    // A booster's break: the plate leaves play at once and its screws stay in their holes; its object goes `after`
    // seconds of game time later (at once below 0.01). False for one gone.
    bool DestroyPlate(int plate, float after = 0);
    // A booster's push on a plate that moves (loose or on one screw), as an impulse.
    void PushPlate(int plate, Vec2 impulse);
    // The hammer's blow from `pos`, last plate first: one on a single screw breaks when the rate beats the draw, any
    // other is pushed away from pos.x along x; a plate right at pos.x is left alone.
    void AddHammerForce(Vec2 pos, float force, float breakRate);
    // The lightning: up to qty plates, each drawn from those still on the board, in the order drawn.
    std::vector<Ref<Block>> DestroyRandomBlock(int qty);
    // The plates that fell out below the screen, in the order they fell; an undo can bring them back, unlike the
    // ones a booster broke.
    const std::vector<Ref<Block>>& FallenBlocks() const { return fallenBlocks; }

    std::vector<BlockState> GetSnapshotStates() const;
    // The plates of these states, live or fallen, back at their poses and at rest; states of plates gone for good
    // are skipped. Returns each plate put back with the pose it had.
    std::vector<std::pair<Ref<Block>, BlockState>> SetUndo(const std::vector<BlockState>& states);
    // The plates' simulation stays off for this many fixed steps, then comes back if the stage is played.
    void HoldPhysics(int stepCount) { physicsHeldUntil = steps + stepCount; }
    bool IsPhysicsHeld() const { return physicsHeldUntil > steps; }
    int Steps() const { return steps; }

    void OnStageStarted();
    // The plates' staged appearance, filled by their view: a layer's delay and the time until all have appeared.
    std::function<float(int)> DelayStartTimeFunc;
    std::function<float()> TotalStartTimeFunc;
    float GetDelayStartTime(int layer) const { return DelayStartTimeFunc ? DelayStartTimeFunc(layer) : 0.0f; }
    float TotalStartTime() const { return TotalStartTimeFunc ? TotalStartTimeFunc() : 0.4f; }

    // A plate out below the screen; every plate exists.
    Event<> OnBlockFalloutEvent;
    Event<> OnBlocksInitDoneAction;

private:
    // A plate struck by the lightning flashes this long before it goes.
    static constexpr float k_lightningDestroyTime = 0.8f;

    void OnFixedUpdate() override;

    void AddPlate(const LevelBlockConfig& record, const HZConfig& config, int index);
    void StepPlate(int index);
    bool Touching(const Block& plate, LayerMask mask, const Collider2D* except) const;
    std::vector<Support> Supports(const Block& plate) const;

    Ref<ScrewManager> screws;
    std::vector<Ref<Block>> blocks;
    std::vector<Ref<Block>> fallenBlocks;
    int physicsHeldUntil = 0;
    std::optional<float> falloutY;
    float fallout = 1.2f;
    float swing = 0.3f;
    float deadAmplitude = 6;
    float sliding = 0.16f;
    bool playing = false;
    int steps = 0;
};

} // namespace HZ
