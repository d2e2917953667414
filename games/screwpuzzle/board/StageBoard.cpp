/*
 * Joins the hole, block and screw managers on one object and sets which physics layers may touch.
 * OnCreate makes and links the managers, so it has to run before Build fills them from a stage.
 * Queries about a hole go from the hole to its screw and on to the pinned plates by index. Undo
 * spans all of it: it pops an entry, restores plates and then the screw, and holds the physics for
 * a while.
 */
#include "games/screwpuzzle/board/StageBoard.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SpriteOutline2D.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

REGISTER_CLASS(StageBoard);

// Sets bits 8 to 15, one for each block layer.
LayerMask StageBoard::AllBlockLayers() {
    LayerMask mask{0};
    for (int i = 0; i < BlockLayers; ++i) mask = mask | LayerMask::Only(FirstBlockLayer + i);
    return mask;
}

void StageBoard::OnCreate() {
    for (int a = 0; a < BlockLayers; ++a) {
        // Every pair is set, so plates on layers 8 and 9 pass over each other while two on layer 8
        // collide.
        for (int b = 0; b < BlockLayers; ++b)
            PhysicsLayers::SetCollide(FirstBlockLayer + a, FirstBlockLayer + b, a == b);
        PhysicsLayers::SetCollide(FirstBlockLayer + a, ScrewLayer, true);
    }
    // Rims and board holes push nothing; they are there to be found by overlap searches, such as
    // the tap and the search for pins.
    for (int layer : {BlockHoleLayer, HoleLayer}) {
        for (int other = 0; other < LayerMask::LayerCount; ++other) PhysicsLayers::SetCollide(layer, other, false);
    }
    PhysicsLayers::SetCollide(ScrewLayer, ScrewLayer, false);
    holeManager = GetNode().Add<HoleManager>();
    blockManager = GetNode().Add<BlockManager>();
    screwManager = GetNode().Add<ScrewManager>();
    blockManager->Link(screwManager);
    screwManager->Link(holeManager, blockManager);
    screwManager->AddNormalSnapshot = [this](int screwId, int holeId) {
        // The poses are gathered at the call, which comes before the screw moves, so the entry
        // holds the plates as they stood.
        snapshot.AddNormalSnapshot(blockManager->GetSnapshotStates(), screwId, holeId);
    };
    screwManager->AddUnscrewSnapshot = [this](int screwId, int holeId) {
        snapshot.AddUnscrewSnapshot(blockManager->GetSnapshotStates(), screwId, holeId);
    };
}

void StageBoard::TraceShapes(const HZConfig& config) {
    if (!config.blockGeneralConfig) return;
    // The returned outline is dropped; the call is made so that it is traced and kept.
    for (const BlockConfig& shape : config.blockGeneralConfig->blocks) SpriteOutline(shape.shapeSprite);
}

void StageBoard::TraceShapesAhead(const HZConfig& config) {
    if (!config.blockGeneralConfig) return;
    std::vector<Sprite> shapes;
    for (const BlockConfig& shape : config.blockGeneralConfig->blocks) shapes.push_back(shape.shapeSprite);
    TraceOutlinesAhead(shapes);
}

void StageBoard::Build(const ChildLevelConfig& stage, const HZConfig& config) {
    TraceShapes(config);
    holeManager->Init(stage);
    blockManager->Init(stage, config);
    holeManager->PlaceAdHoles(stage);
    blockManager->OnBlocksInitDoneAction();
    // Screws go last: seating one needs its board hole and searches for plate holes, so without
    // the plates it would pin nothing.
    screwManager->Init(stage);
}

void StageBoard::OnComplete() {
    screwManager->OnComplete();
    holeManager->OnComplete();
}

void StageBoard::UnlockHole(int index) {
    Hole& hole = *GetHole(index);
    if (!hole.IsLockedByAds()) return;
    hole.SetIsLockedByAds(false);
    // With no screw lifted this does nothing, and the hole simply stays open and empty.
    screwManager->AssembleScrew(index);
}

int StageBoard::LiftedHole() const {
    const int lifted = screwManager->Lifted();
    return lifted < 0 ? -1 : GetScrew(lifted)->holeAssembled;
}

// Counts plate holes, not plates: pins (2, 0), (2, 1) and (5, 0) give 3 here, while PlatesPinnedAt
// gives plates 2 and 5.
int StageBoard::PinsAt(int hole) const {
    const int screw = ScrewIn(hole);
    return screw < 0 ? 0 : static_cast<int>(GetScrew(screw)->blockHolesAssembled.size());
}

std::vector<int> StageBoard::PlatesPinnedAt(int hole) const {
    std::vector<int> found;
    const int screw = ScrewIn(hole);
    if (screw < 0) return found;
    for (const auto& [plate, blockHole] : GetScrew(screw)->blockHolesAssembled) {
        if (std::ranges::find(found, plate) == found.end()) found.push_back(plate);
    }
    return found;
}

bool StageBoard::WouldPin(int hole) const {
    // The same circle and layer as the search in SeatScrew, so the answer matches what a screw
    // seated here would pin.
    return !Physics2D::OverlapCircleAll(HolePosition(hole), ScrewCheckRadius, LayerMask::Only(BlockHoleLayer)).empty();
}

float StageBoard::PlateReach(int index, Vec2 local) const {
    const Block& plate = *GetBlock(index);
    float reach = 0;
    for (int p = 0; p < plate.hitbox->PathCount(); ++p) {
        // The corners are enough, since the farthest point of a straight-edged outline is always a
        // corner. A corner at (3, 4) seen from (0, 0) gives 5; an outline without paths gives 0.
        for (Vec2 point : plate.hitbox->GetPath(p)) reach = std::max(reach, glm::distance(point, local));
    }
    return reach;
}

std::vector<Vec2> StageBoard::PlateHoles(int index) const {
    std::vector<Vec2> found;
    for (const Ref<BlockHole>& hole : GetBlock(index)->holes) found.push_back(hole->local);
    return found;
}

bool StageBoard::Undo() {
    const std::unique_ptr<GameStateSnapshot> entry = snapshot.Pop();
    if (!entry) return false;
    // In the simulation while the plates are put back, so that the screw finds their holes; no step runs meanwhile.
    blockManager->SetPhysicsActiveToAllBlocks(true);
    // Plates go back before the screw, whose search must meet their holes at the restored poses.
    // The old poses are kept for the notice below.
    const auto moved = blockManager->SetUndo(entry->blockStates);
    screwManager->SetUndo(entry->ScrewId(), holeManager->GetHoleById(entry->HoleId()));
    blockManager->SetPhysicsActiveToAllBlocks(false);
    for (int p = 0; p < PlateCount(); ++p) {
        const Block& plate = *GetBlock(p);
        if (plate.fallen) continue;
        // Clears the motion from before the undo, so a restored plate does not carry on with it
        // when the physics returns.
        plate.body->SetVelocity(Vec2(0));
        plate.body->SetAngularVelocity(0);
    }
    for (const auto& [plate, was] : moved) plate->OnSetUndoEvent(was.pos, was.rotation);
    // Counted in fixed steps: 35 steps of 0.02 s make 0.7 s.
    blockManager->HoldPhysics(35);
    return true;
}

} // namespace HZ
