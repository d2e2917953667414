// A stage's board on the engine's 2D physics: the hole, block and screw managers on one object, built in that order,
// and the undo stack of the player's moves. A plate on two screws or more stands still, on one it hangs on the screw
// by contact and swings, on none it falls, and once wholly below the screen it is out. The level maker and the
// proofs play stages on it, by the moves of the tap rule: a screw out of its hole into a free one.
#pragma once

#include <vector>

#include "engine/render/LayerMask.h"
#include "games/screwpuzzle/board/BlockManager.h"
#include "games/screwpuzzle/board/GameSnapshot.h"
#include "games/screwpuzzle/board/HoleManager.h"
#include "games/screwpuzzle/board/ScrewManager.h"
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

    HoleManager& Holes() const { return *holeManager; }
    ScrewManager& Screws() const { return *screwManager; }
    BlockManager& Blocks() const { return *blockManager; }

    // Holes, plates, the ad holes, then screws, as the stage load does; the plates' pins follow.
    void Build(const ChildLevelConfig& stage, const HZConfig& config);
    // Traces every plate shape, so that one read of the shapes' page serves every stage to come: a stage with a shape
    // not yet traced reads the whole page again. Outlines once traced are kept; a build traces what is missing.
    static void TraceShapes(const HZConfig& config);
    // The same off the frame, on a thread of its own: reading the page and tracing the shapes take more than a frame.
    // A build takes what it traced, waiting for the rest.
    static void TraceShapesAhead(const HZConfig& config);
    // The pins' snap and the physics-step rules act only while the stage is played.
    void SetPlaying(bool on) { blockManager->SetPlaying(on); }
    // Holds or frees every plate on the board in the simulation (a pause, the end of a stage).
    void SetPhysicsActive(bool on) { blockManager->SetPhysicsActiveToAllBlocks(on); }
    // The screen's bottom edge, below which a loose plate is out.
    void SetFalloutY(float y) { blockManager->SetFalloutY(y); }

    int HoleCount() const { return holeManager->HoleCount(); }
    Ref<Node> HoleNode(int hole) const { return &GetHole(hole)->GetNode(); }
    const Ref<Hole>& GetHole(int hole) const { return holeManager->GetHole(hole); }
    int ScrewCount() const { return screwManager->ScrewCount(); }
    Ref<Node> ScrewNode(int screw) const { return &GetScrew(screw)->GetNode(); }
    const Ref<Screw>& GetScrew(int screw) const { return screwManager->GetScrew(screw); }
    // The screw in the hole, -1 for none.
    int ScrewIn(int hole) const { return GetHole(hole)->screwAssembled; }
    Vec2 HolePosition(int hole) const { return holeManager->HolePosition(hole); }
    bool HasScrew(int hole) const { return GetHole(hole)->HaveScrew(); }
    // Under a plate's body, or crossed by the rim of a plate's hole.
    bool IsCoveredByBlocks(int hole) const { return GetHole(hole)->IsCoveredByBlocks(); }
    // No hole is at once unlocked, empty and not covered.
    bool AreAllHolesCovered() const { return holeManager->AreAllHolesCovered(); }
    bool IsLockedByAds(int hole) const { return GetHole(hole)->IsLockedByAds(); }
    // The ad's reward: the hole opens, and a lifted screw goes into it without the covered test.
    void UnlockHole(int hole);
    // How many plate holes the screw in this hole pins; 0 for an empty hole.
    int PinsAt(int hole) const;
    // The plates that the screw in this hole pins.
    std::vector<int> PlatesPinnedAt(int hole) const;
    // A screw put into this hole would pin a plate.
    bool WouldPin(int hole) const;

    // The screw of `from` into `to`: false, changing nothing, when `from` has no screw or `to` is taken or covered.
    bool Move(int from, int to) { return screwManager->Move(from, to); }
    // The unscrew booster's removal, with an undo entry: the screw in the hole leaves the board, letting go of what
    // it pinned. False, changing nothing, for an empty hole.
    bool DestroyScrew(int hole) { return screwManager->DestroyScrew(hole); }
    int HoleOfScrewNode(const Node& node) const { return screwManager->HoleOfScrewNode(node); }

    using Tap = ScrewManager::Tap;
    Tap TapHole(int hole) { return screwManager->TapHole(hole); }
    // The hole of the lifted screw, -1 for none.
    int LiftedHole() const;
    // Lifts plus moves.
    int NActions() const { return screwManager->NActions(); }
    // Lifts made while no other screw was up: what the lift sound and the tutorial hear.
    int LoosenedNotices() const { return screwManager->LoosenedNotices(); }

    using BlockState = BlockManager::BlockState;
    int UndoCount() const { return snapshot.Count(); }
    const GameSnapshot& Snapshots() const { return snapshot; }
    // Takes back the last move or unscrew: the plates to their poses, fallen ones back on the board, the screw into
    // the hole it left (put down first when it is lifted, shown again when it was removed), and the plates' physics
    // off for 0.7 s. False on an empty stack.
    bool Undo();
    bool IsPhysicsHeld() const { return blockManager->IsPhysicsHeld(); }
    std::vector<BlockState> GetSnapshotStates() const { return blockManager->GetSnapshotStates(); }

    int PlateCount() const { return blockManager->PlateCount(); }
    bool IsPlateLive(int plate) const { return blockManager->IsPlateLive(plate); }
    bool DestroyPlate(int plate, float after = 0) { return blockManager->DestroyPlate(plate, after); }
    void PushPlate(int plate, Vec2 impulse) { blockManager->PushPlate(plate, impulse); }
    int LivePlates() const { return blockManager->LivePlates(); }
    bool Cleared() const { return LivePlates() == 0; }
    int PinsOfPlate(int plate) const { return static_cast<int>(GetBlock(plate)->pinned.size()); }
    Ref<Node> PlateNode(int plate) const { return &GetBlock(plate)->GetNode(); }
    const Ref<Block>& GetBlock(int plate) const { return blockManager->GetBlock(plate); }
    // The farthest point of the plate's outline from a point of its own frame: how far it reaches about a screw there.
    float PlateReach(int plate, Vec2 local) const;
    // The holes of the plate in its own frame.
    std::vector<Vec2> PlateHoles(int plate) const;
    // Fixed steps played.
    int Steps() const { return blockManager->Steps(); }

    // The stage starts in three steps, each in list order: the holes, the plates with their holes, the screws.
    void OnHolesStageStarted() { holeManager->OnStageStarted(); }
    void OnBlocksStageStarted() { blockManager->OnStageStarted(); }
    void OnScrewsStageStarted() { screwManager->OnStageStarted(); }
    float GetDelayStartTime(int layer) const { return blockManager->GetDelayStartTime(layer); }
    float TotalStartTime() const { return blockManager->TotalStartTime(); }
    // The stage is cleared: the screws go after 1 s, the holes after 2 s, of game time.
    void OnComplete();
    // A screw's view: a drop after a put-down or a move has ended.
    void OnScrewAssembledCompleted() { screwManager->OnScrewAssembledCompleted(); }

private:
    void OnCreate() override;

    Ref<HoleManager> holeManager;
    Ref<ScrewManager> screwManager;
    Ref<BlockManager> blockManager;
    GameSnapshot snapshot;
};

} // namespace HZ
