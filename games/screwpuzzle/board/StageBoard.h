// A stage's board on the engine's 2D physics: the board holes, the plates with their square cut-outs, and the screws
// that pin them. A plate on two screws or more stands still, on one it hangs on the screw by contact and swings, on
// none it falls, and once wholly below the screen it is out. The level maker and the proofs play stages on it, by the
// moves of the tap rule: a screw out of its hole into a free one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/LayerMask.h"
#include "games/screwpuzzle/board/Block.h"
#include "games/screwpuzzle/board/Hole.h"
#include "games/screwpuzzle/board/Screw.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

class StageBoard : public Component {
public:
    // The physics layers: one for each block layer from the first, then the block holes' rims, the board holes and
    // the screws. Plates of one block layer meet each other and every screw; nothing else meets anything.
    static constexpr int FirstBlockLayer = 8;
    static constexpr int BlockLayers = 8;
    static constexpr int BlockHoleLayer = 16;
    static constexpr int HoleLayer = 17;
    static constexpr int ScrewLayer = 18;
    static LayerMask AllBlockLayers();

    // The board hole's touch circle, its covered-test circle, the screw, the screw's search for block holes, the
    // square cut-out and the rim around it, in world units at the board's scale 1.
    static constexpr float HoleRadius = 0.25f;
    static constexpr float HoleCheckRadius = 0.2f;
    static constexpr float ScrewRadius = 0.2f;
    static constexpr float ScrewCheckRadius = 0.1f;
    static constexpr float CutOutSize = 0.5f;
    static constexpr float RimRadius = 0.3f;

    // Holes, plates, then screws, as the stage load does; the plates' pins follow.
    void Build(const ChildLevelConfig& stage, const HZConfig& config);
    // The pins' snap and the physics-step rules act only while the stage is played.
    void SetPlaying(bool on) { playing = on; }
    // Holds or frees every plate on the board in the simulation (a pause, the end of a stage).
    void SetPhysicsActive(bool on) { SetPhysicsActiveToAllBlocks(on); }
    // The screen's bottom edge, below which a loose plate is out.
    void SetFalloutY(float y) { falloutY = y; }

    int HoleCount() const { return static_cast<int>(holes.size()); }
    Ref<Node> HoleNode(int hole) const { return &holes.at(static_cast<size_t>(hole))->GetNode(); }
    const Ref<Hole>& GetHole(int hole) const { return holes.at(static_cast<size_t>(hole)); }
    int ScrewCount() const { return static_cast<int>(screws.size()); }
    Ref<Node> ScrewNode(int screw) const { return &screws.at(static_cast<size_t>(screw))->GetNode(); }
    const Ref<Screw>& GetScrew(int screw) const { return screws.at(static_cast<size_t>(screw)); }
    // The screw in the hole, -1 for none.
    int ScrewIn(int hole) const { return holes.at(static_cast<size_t>(hole))->screwAssembled; }
    Vec2 HolePosition(int hole) const;
    bool HasScrew(int hole) const { return holes.at(static_cast<size_t>(hole))->HaveScrew(); }
    // Under a plate's body, or crossed by the rim of a plate's hole.
    bool IsCoveredByBlocks(int hole) const;
    // No hole is at once unlocked, empty and not covered.
    bool AreAllHolesCovered() const;
    // The extra holes of nAdsHoles come after the configured ones, locked until a rewarded ad unlocks them.
    bool IsLockedByAds(int hole) const { return holes.at(static_cast<size_t>(hole))->IsLockedByAds(); }
    // The ad's reward: the hole opens, and a lifted screw goes into it without the covered test.
    void UnlockHole(int hole);
    // How many plate holes the screw in this hole pins; 0 for an empty hole.
    int PinsAt(int hole) const;
    // The plates that the screw in this hole pins.
    std::vector<int> PlatesPinnedAt(int hole) const;
    // A screw put into this hole would pin a plate.
    bool WouldPin(int hole) const;

    // The screw of `from` into `to`: false, changing nothing, when `from` has no screw or `to` is taken or covered.
    bool Move(int from, int to);

    // The unscrew booster's removal: the screw in the hole leaves the board, letting go of what it pinned. False,
    // changing nothing, for an empty hole.
    bool DestroyScrew(int hole);
    // The hole of the screw whose node this is, -1 for none.
    int HoleOfScrewNode(const Node& node) const;

    // What a tap on a hole did, by the tap rule.
    enum class Tap { Nothing, Lifted, PutDown, Refused, Moved };
    // A seated screw is lifted (one lifted before goes back down); the lifted one's own hole puts it down; a free
    // hole takes it, with an undo entry; a covered one refuses it.
    Tap TapHole(int hole);
    // The hole of the lifted screw, -1 for none.
    int LiftedHole() const { return lifted < 0 ? -1 : screws[static_cast<size_t>(lifted)]->holeAssembled; }
    // Lifts plus moves.
    int NActions() const { return nActions; }
    // Lifts made while no other screw was up: what the lift sound and the tutorial hear.
    int LoosenedNotices() const { return loosenedNotices; }

    // One plate's pose as an undo entry keeps it: the world position and the angle in [0, 360).
    struct BlockState {
        int blockId = 0;
        Vec2 pos{0};
        float rotation = 0;
    };
    struct Snapshot {
        std::vector<BlockState> blockStates;
        int screwId = 0;
        int holeId = 0;
    };
    int UndoCount() const { return static_cast<int>(snapshots.size()); }
    // Takes back the last move: the plates to their poses, fallen ones back on the board, the screw into the hole it
    // left (put down first when it is lifted), and the plates' physics off for 0.7 s. False on an empty stack.
    bool Undo();
    bool IsPhysicsHeld() const { return physicsHeldUntil > steps; }
    std::vector<BlockState> GetSnapshotStates() const;

    int PlateCount() const { return static_cast<int>(plates.size()); }
    bool IsPlateLive(int plate) const { return !plates.at(static_cast<size_t>(plate))->fallen; }
    // A booster's break: the plate leaves the board at once and its screws stay in their holes. False for one gone.
    bool DestroyPlate(int plate);
    // A booster's push on a loose plate, as a force over one physics step.
    void PushPlate(int plate, Vec2 force);
    int LivePlates() const;
    bool Cleared() const { return LivePlates() == 0; }
    int PinsOfPlate(int plate) const { return static_cast<int>(plates.at(static_cast<size_t>(plate))->pinned.size()); }
    Ref<Node> PlateNode(int plate) const { return &plates.at(static_cast<size_t>(plate))->GetNode(); }
    const Ref<Block>& GetBlock(int plate) const { return plates.at(static_cast<size_t>(plate)); }
    // The farthest point of the plate's outline from a point of its own frame: how far it reaches about a screw there.
    float PlateReach(int plate, Vec2 local) const;
    // The holes of the plate in its own frame, and the board holes its screws sit in at the start.
    std::vector<Vec2> PlateHoles(int plate) const;
    // Fixed steps played.
    int Steps() const { return steps; }

    // The stage starts in three steps, each in list order: the holes, the plates with their holes, the screws.
    void OnHolesStageStarted();
    void OnBlocksStageStarted();
    void OnScrewsStageStarted();
    // The plates' staged appearance, filled by their view: a layer's delay and the time until all have appeared.
    std::function<float(int)> DelayStartTimeFunc;
    std::function<float()> TotalStartTimeFunc;
    float GetDelayStartTime(int layer) const { return DelayStartTimeFunc ? DelayStartTimeFunc(layer) : 0.0f; }
    float TotalStartTime() const { return TotalStartTimeFunc ? TotalStartTimeFunc() : 0.4f; }
    // The stage is cleared: the screws go after 1 s, the holes after 2 s, of game time.
    void OnComplete();
    // A screw's view: a drop after a put-down or a move has ended.
    void OnScrewAssembledCompleted() { OnScrewAssembledAction(); }

    // A drop after a put-down or a move has ended; a lift made while no other screw was up; a refused move; a
    // plate out below the screen.
    Event<> OnScrewAssembledAction;
    Event<> OnScrewLoosenedAction;
    Event<> OnAssembledIncorrectAction;
    Event<> OnBlockFalloutEvent;
    // Every plate exists, and so do the ad holes.
    Event<> OnBlocksInitDoneAction;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void AddHole(Vec2 pos, float rot, bool locked, const std::string& name);
    void PlaceAdHoles(const ChildLevelConfig& stage);
    void AddPlate(const LevelBlockConfig& record, const HZConfig& config, int index);
    // A move raises the screw's flight; the stage load and the undo do not.
    void SeatScrew(int screw, int hole, bool flight = false);
    void PinPlate(int plate, int blockHole);
    void UnpinPlate(int plate, int blockHole);
    void StepPlate(int index);
    bool Touching(const Block& plate, LayerMask mask, const Collider2D* except) const;
    std::vector<Support> Supports(const Block& plate) const;

    void PutDown();
    void SetPhysicsActiveToAllBlocks(bool on);

    std::vector<Snapshot> snapshots;
    int lifted = -1;
    int nActions = 0;
    int loosenedNotices = 0;
    int physicsHeldUntil = 0;
    std::vector<Ref<Hole>> holes;
    std::vector<Ref<Block>> plates;
    std::vector<Ref<Screw>> screws;
    float falloutY = -9.6f;
    float fallout = 1.2f;
    float swing = 0.3f;
    float deadAmplitude = 6;
    float sliding = 0.16f;
    bool playing = false;
    int steps = 0;
};

} // namespace HZ
