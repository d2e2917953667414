#include "games/screwpuzzle/board/StageBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SpriteOutline2D.h"
#include "games/screwpuzzle/rules/AdHoleGrid.h"

namespace HZ {
namespace {

// Of a one-pin plate: the squared distance of its screw from its position above which the swing keeper runs.
constexpr float kMinHoleToCenterDistanceToSwing = 0.25f;
constexpr float kThresholdCollideDistance = 0.2f;
// 3 s of fixed steps of 0.02 s.
constexpr int kSwingForceCdSteps = 150;

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

REGISTER_CLASS(StageBoard);

LayerMask StageBoard::AllBlockLayers() {
    LayerMask mask{0};
    for (int i = 0; i < BlockLayers; ++i) mask = mask | LayerMask::Only(FirstBlockLayer + i);
    return mask;
}

void StageBoard::OnCreate() {
    for (int a = 0; a < BlockLayers; ++a) {
        for (int b = 0; b < BlockLayers; ++b)
            PhysicsLayers::SetCollide(FirstBlockLayer + a, FirstBlockLayer + b, a == b);
        PhysicsLayers::SetCollide(FirstBlockLayer + a, ScrewLayer, true);
    }
    for (int layer : {BlockHoleLayer, HoleLayer}) {
        for (int other = 0; other < LayerMask::LayerCount; ++other) PhysicsLayers::SetCollide(layer, other, false);
    }
    PhysicsLayers::SetCollide(ScrewLayer, ScrewLayer, false);
}

void StageBoard::Build(const ChildLevelConfig& stage, const HZConfig& config) {
    if (config.blockGeneralConfig) {
        fallout = config.blockGeneralConfig->falloutForce;
        swing = config.blockGeneralConfig->swingForce;
        deadAmplitude = config.blockGeneralConfig->blockDeadAmplitudeAngleOfOscillation;
        sliding = config.blockGeneralConfig->slidingForce;
    }
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        AddHole(stage.holes[i].pos, stage.holes[i].rot, false, "Hole (" + std::to_string(i) + ")");
    }
    for (size_t i = 0; i < stage.blocks.size(); ++i) AddPlate(stage.blocks[i], config, static_cast<int>(i));
    Physics2D::SyncTransforms();
    PlaceAdHoles(stage);
    OnBlocksInitDoneAction();
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        if (!stage.holes[i].haveScrew) continue;
        const Ref<Node> node = Node::Create("Screw (" + std::to_string(i) + ")", GetNode());
        node->SetLayer(ScrewLayer);
        const Ref<Screw> screw = node->Add<Screw>();
        screw->hitbox = node->Add<CircleCollider2D>();
        screw->hitbox->SetRadius(ScrewRadius);
        screws.push_back(screw);
        SeatScrew(static_cast<int>(screws.size()) - 1, static_cast<int>(i));
        screw->canInteract = true;
    }
}

void StageBoard::OnHolesStageStarted() {
    for (const Ref<Hole>& hole : holes) hole->OnStageStarted();
}

void StageBoard::OnBlocksStageStarted() {
    for (const Ref<Block>& plate : plates) {
        plate->OnStageStartedAction();
        for (const Ref<BlockHole>& hole : plate->holes) hole->OnStageStartedAction();
    }
}

void StageBoard::OnScrewsStageStarted() {
    for (const Ref<Screw>& screw : screws) screw->OnStageStartedAction();
}

void StageBoard::OnComplete() {
    // Tied to the board: a stage torn down before then hears nothing.
    Tween::Delay(this, 1, [this] {
        for (const Ref<Screw>& screw : screws) {
            if (screw && screw->GetNode().IsActive()) screw->OnCompleteAction();
        }
    }).Scaled();
    Tween::Delay(this, 2, [this] {
        for (const Ref<Hole>& hole : holes) {
            if (hole) hole->OnComplete();
        }
    }).Scaled();
}

void StageBoard::AddHole(Vec2 pos, float rot, bool locked, const std::string& name) {
    const Ref<Node> node = Node::Create(name, GetNode());
    node->SetLayer(HoleLayer);
    // Placed before its circle exists, so that the physics meets it where it stays.
    node->SetLocalPosition(Vec3(pos, 0));
    node->SetLocalEulerAngles(Vec3(0, 0, rot));
    const Ref<Hole> hole = node->Add<Hole>();
    hole->hitbox = node->Add<CircleCollider2D>();
    hole->hitbox->SetRadius(HoleRadius);
    hole->hitbox->SetTrigger(true);
    hole->checkRadius = HoleCheckRadius;
    hole->Init(pos, rot, locked);
    holes.push_back(hole);
}

// On a grid of one hole diameter: a point is free when a circle of three hole radii around it meets no hole and no
// plate; each hole placed counts for the points after it.
void StageBoard::PlaceAdHoles(const ChildLevelConfig& stage) {
    if (stage.nAdsHoles < 1 || stage.holes.empty()) return;
    Vec2 low(127, 127), high(-128, -128);
    for (const LevelHoleConfig& hole : stage.holes) {
        low = glm::min(low, hole.pos);
        high = glm::max(high, hole.pos);
    }
    const Vec2 origin = Flat(GetNode().Position());
    int placed = 0;
    HZ::PlaceAdHoles(low, high, 2 * HoleRadius, stage.nAdsHoles, [&](Vec2 at) {
        const LayerMask mask = AllBlockLayers() | LayerMask::Only(HoleLayer);
        if (!Physics2D::OverlapCircleAll(origin + at, 3 * HoleRadius, mask).empty()) return false;
        AddHole(at, 0, true, "Hole (adsHole) (" + std::to_string(++placed) + ")");
        Physics2D::SyncTransforms();
        return true;
    });
}

void StageBoard::UnlockHole(int index) {
    Hole& hole = *holes.at(static_cast<size_t>(index));
    if (!hole.IsLockedByAds()) return;
    hole.SetIsLockedByAds(false);
    if (lifted < 0) return;
    Screw& moving = *screws[static_cast<size_t>(lifted)];
    snapshots.push_back({GetSnapshotStates(), moving.GetNode().InstanceId(),
                         holes[static_cast<size_t>(moving.holeAssembled)]->GetNode().InstanceId()});
    ++nActions;
    const int screw = lifted;
    lifted = -1;
    SeatScrew(screw, index, true);
}

void StageBoard::AddPlate(const LevelBlockConfig& record, const HZConfig& config, int index) {
    const BlockConfig* shape = config.GetBlock(record.blockId);
    const Ref<Node> node = Node::Create("Block (" + std::to_string(index) + ")", GetNode());
    const Ref<Block> block = node->Add<Block>();
    Block& plate = *block;
    plate.layer = std::clamp(record.layer, 0, BlockLayers - 1);
    node->SetLayer(FirstBlockLayer + plate.layer);
    node->SetLocalPosition(Vec3(record.pos, 0));
    plate.body = node->Add<Rigidbody2D>();
    plate.body->SetContinuous(true);
    plate.body->SetAngularDamping(plate.initAngularDamping);
    if (config.blockGeneralConfig) plate.body->SetGravityScale(config.blockGeneralConfig->gravityScale);
    plate.hitbox = node->Add<PolygonCollider2D>();
    // The outline at the plate's size, mirrored by a negative scale, with one square cut-out for each hole.
    std::vector<std::vector<Vec2>> paths;
    if (shape && shape->shapeSprite) {
        const Vec2 native = shape->shapeSprite.Size();
        const Vec2 scale = record.scale * record.size / glm::max(native, Vec2(1e-6f));
        for (const Path2D& outline : SpriteOutline(shape->shapeSprite)) {
            std::vector<Vec2> path;
            for (Vec2 point : outline) path.push_back(point * scale);
            paths.push_back(std::move(path));
        }
    }
    for (size_t j = 0; j < record.holes.size(); ++j) {
        const Vec2 local = record.holes[j] * record.scale;
        const float half = CutOutSize / 2;
        paths.push_back({local + Vec2(-half, -half), local + Vec2(half, -half), local + Vec2(half, half),
                         local + Vec2(-half, half)});
        const Ref<Node> at = Node::Create("BlockHole (" + std::to_string(j) + ")", node);
        at->SetLayer(BlockHoleLayer);
        at->SetLocalPosition(Vec3(local, 0));
        const Ref<BlockHole> hole = at->Add<BlockHole>();
        hole->local = local;
        hole->layer = plate.layer;
        hole->rim = at->Add<CircleCollider2D>();
        hole->rim->SetRadius(RimRadius);
        hole->rim->SetTrigger(true);
        hole->rim->density = 0;
        plate.holes.push_back(hole);
    }
    plate.hitbox->SetPathCount(static_cast<int>(paths.size()));
    for (size_t p = 0; p < paths.size(); ++p) plate.hitbox->SetPath(static_cast<int>(p), paths[p]);
    node->SetLocalEulerAngles(Vec3(0, 0, record.rot));
    plate.tracker = SwingTracker(record.rot);
    plates.push_back(block);
    plate.OnInitAction();
    for (const Ref<BlockHole>& hole : plate.holes) hole->OnInit();
}

Vec2 StageBoard::HolePosition(int hole) const {
    return Flat(holes.at(static_cast<size_t>(hole))->GetNode().Position());
}

bool StageBoard::IsCoveredByBlocks(int index) const {
    return holes.at(static_cast<size_t>(index))->IsCoveredByBlocks();
}

bool StageBoard::AreAllHolesCovered() const {
    for (int i = 0; i < HoleCount(); ++i) {
        if (!IsLockedByAds(i) && !HasScrew(i) && !IsCoveredByBlocks(i)) return false;
    }
    return true;
}

int StageBoard::PinsAt(int hole) const {
    const int screw = holes.at(static_cast<size_t>(hole))->screwAssembled;
    return screw < 0 ? 0 : static_cast<int>(screws[static_cast<size_t>(screw)]->blockHolesAssembled.size());
}

std::vector<int> StageBoard::PlatesPinnedAt(int hole) const {
    std::vector<int> found;
    const int screw = holes.at(static_cast<size_t>(hole))->screwAssembled;
    if (screw < 0) return found;
    for (const auto& [plate, blockHole] : screws[static_cast<size_t>(screw)]->blockHolesAssembled) {
        if (std::ranges::find(found, plate) == found.end()) found.push_back(plate);
    }
    return found;
}

bool StageBoard::WouldPin(int hole) const {
    return !Physics2D::OverlapCircleAll(HolePosition(hole), ScrewCheckRadius, LayerMask::Only(BlockHoleLayer)).empty();
}

float StageBoard::PlateReach(int index, Vec2 local) const {
    const Block& plate = *plates.at(static_cast<size_t>(index));
    float reach = 0;
    for (int p = 0; p < plate.hitbox->PathCount(); ++p) {
        for (Vec2 point : plate.hitbox->GetPath(p)) reach = std::max(reach, glm::distance(point, local));
    }
    return reach;
}

std::vector<Vec2> StageBoard::PlateHoles(int index) const {
    std::vector<Vec2> found;
    for (const Ref<BlockHole>& hole : plates.at(static_cast<size_t>(index))->holes) found.push_back(hole->local);
    return found;
}

int StageBoard::LivePlates() const {
    return static_cast<int>(std::ranges::count_if(plates, [](const Ref<Block>& plate) { return !plate->fallen; }));
}

bool StageBoard::DestroyScrew(int hole) {
    if (hole < 0 || hole >= HoleCount()) return false;
    const int index = holes[static_cast<size_t>(hole)]->screwAssembled;
    if (index < 0) return false;
    if (lifted == index) lifted = -1;
    Screw& screw = *screws[static_cast<size_t>(index)];
    holes[static_cast<size_t>(hole)]->screwAssembled = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.blockHolesAssembled, {});
    for (const auto& [plate, blockHole] : released) UnpinPlate(plate, blockHole);
    screw.holeAssembled = -1;
    screw.GetNode().SetActive(false);
    ++nActions;
    return true;
}

bool StageBoard::DestroyPlate(int index) {
    if (index < 0 || index >= PlateCount()) return false;
    Block& plate = *plates[static_cast<size_t>(index)];
    if (plate.fallen) return false;
    for (const int blockHole : plate.pinned) {
        BlockHole& rim = *plate.holes[static_cast<size_t>(blockHole)];
        if (rim.screw >= 0) {
            std::erase(screws[static_cast<size_t>(rim.screw)]->blockHolesAssembled, std::pair{index, blockHole});
        }
        rim.screw = -1;
    }
    plate.pinned.clear();
    plate.fallen = true;
    plate.GetNode().SetActive(false);
    return true;
}

void StageBoard::PushPlate(int index, Vec2 force) {
    if (index < 0 || index >= PlateCount()) return;
    Block& plate = *plates[static_cast<size_t>(index)];
    if (plate.fallen || plate.body->BodyType() != RigidbodyType2D::Dynamic) return;
    plate.body->AddForce(force, ForceMode2D::Force);
}

int StageBoard::HoleOfScrewNode(const Node& node) const {
    for (const Ref<Screw>& screw : screws) {
        if (&screw->GetNode() == &node) return screw->holeAssembled;
    }
    return -1;
}

bool StageBoard::Move(int from, int to) {
    if (from < 0 || from >= HoleCount() || to < 0 || to >= HoleCount() || from == to) return false;
    const int screw = holes[static_cast<size_t>(from)]->screwAssembled;
    if (screw < 0 || IsLockedByAds(to) || HasScrew(to) || IsCoveredByBlocks(to)) return false;
    if (lifted == screw) lifted = -1;
    SeatScrew(screw, to, true);
    return true;
}

StageBoard::Tap StageBoard::TapHole(int index) {
    if (index < 0 || index >= HoleCount() || IsLockedByAds(index)) return Tap::Nothing;
    const int screw = holes[static_cast<size_t>(index)]->screwAssembled;
    if (screw >= 0 && screw == lifted) {
        PutDown();
        return Tap::PutDown;
    }
    if (screw >= 0) {
        // A screw still going in takes no tap.
        Screw& lifting = *screws[static_cast<size_t>(screw)];
        if (!lifting.canInteract) return Tap::Nothing;
        lifting.isAssembling = false;
        if (lifted >= 0)
            PutDown();
        else {
            ++loosenedNotices;
            OnScrewLoosenedAction();
        }
        lifted = screw;
        ++nActions;
        lifting.OnLoosenAction();
        return Tap::Lifted;
    }
    if (lifted < 0) return Tap::Nothing;
    if (IsCoveredByBlocks(index)) {
        Screw& refused = *screws[static_cast<size_t>(lifted)];
        lifted = -1;
        refused.BeginGoingIn();
        refused.isAssembling = true;
        refused.OnReassembleByIncorrectAssembleAction();
        OnAssembledIncorrectAction();
        return Tap::Refused;
    }
    ++nActions;
    Screw& moving = *screws[static_cast<size_t>(lifted)];
    snapshots.push_back({GetSnapshotStates(), moving.GetNode().InstanceId(),
                         holes[static_cast<size_t>(moving.holeAssembled)]->GetNode().InstanceId()});
    const int from = moving.holeAssembled;
    lifted = -1;
    Move(from, index);
    return Tap::Moved;
}

// Back down into its own hole.
void StageBoard::PutDown() {
    if (lifted < 0) return;
    Screw& screw = *screws[static_cast<size_t>(lifted)];
    lifted = -1;
    screw.BeginGoingIn();
    screw.isAssembling = true;
    screw.OnAssembleAction();
}

std::vector<StageBoard::BlockState> StageBoard::GetSnapshotStates() const {
    std::vector<BlockState> states;
    for (const Ref<Block>& plate : plates) {
        if (plate->fallen) continue;
        const Node& node = plate->GetNode();
        const float angle = std::fmod(node.LocalEulerAngles().z, 360.0f);
        states.push_back({node.InstanceId(), Flat(node.Position()), angle < 0 ? angle + 360 : angle});
    }
    return states;
}

void StageBoard::SetPhysicsActiveToAllBlocks(bool on) {
    for (const Ref<Block>& plate : plates) {
        if (!plate->fallen) plate->body->SetSimulated(on);
    }
}

bool StageBoard::Undo() {
    if (snapshots.empty()) return false;
    const Snapshot entry = snapshots.back();
    snapshots.pop_back();
    // In the simulation while the plates are put back, so that the screw finds their holes; no step runs meanwhile.
    SetPhysicsActiveToAllBlocks(true);
    std::vector<std::pair<Ref<Block>, BlockState>> moved;
    for (const BlockState& state : entry.blockStates) {
        const auto found = std::ranges::find_if(
            plates, [&](const Ref<Block>& p) { return p->GetNode().InstanceId() == state.blockId; });
        if (found == plates.end()) continue;
        Block& plate = **found;
        Node& node = plate.GetNode();
        if (plate.fallen) {
            plate.fallen = false;
            node.SetActive(true);
        }
        moved.emplace_back(*found, BlockState{state.blockId, Flat(node.Position()), node.LocalEulerAngles().z});
        node.SetPosition(Vec3(state.pos, 0));
        node.SetLocalEulerAngles(Vec3(0, 0, state.rotation));
        plate.body->SetVelocity(Vec2(0));
        plate.body->SetAngularVelocity(0);
    }
    Physics2D::SyncTransforms();
    const auto screw =
        std::ranges::find_if(screws, [&](const Ref<Screw>& s) { return s->GetNode().InstanceId() == entry.screwId; });
    const auto hole =
        std::ranges::find_if(holes, [&](const Ref<Hole>& h) { return h->GetNode().InstanceId() == entry.holeId; });
    if (screw != screws.end() && hole != holes.end()) {
        const int index = static_cast<int>(screw - screws.begin());
        // A screw that is up when its move is taken back goes down first, or it would stay lifted in its old hole.
        if (lifted == index) PutDown();
        const int taken = (*hole)->screwAssembled;
        if (taken < 0 || taken == index) {
            const Vec2 was = Flat((*screw)->GetNode().Position());
            SeatScrew(index, static_cast<int>(hole - holes.begin()));
            (*screw)->OnSetUndoEvent(was, false);
        }
    }
    SetPhysicsActiveToAllBlocks(false);
    for (const Ref<Block>& plate : plates) {
        if (plate->fallen) continue;
        plate->body->SetVelocity(Vec2(0));
        plate->body->SetAngularVelocity(0);
    }
    for (const auto& [plate, was] : moved) plate->OnSetUndoEvent(was.pos, was.rotation);
    physicsHeldUntil = steps + 35;
    return true;
}

// The screw leaves its hole, letting go of what it pinned in pin order, then pins every plate hole over its new one.
void StageBoard::SeatScrew(int index, int hole, bool flight) {
    Screw& screw = *screws[static_cast<size_t>(index)];
    if (flight) screw.BeginGoingIn();
    if (screw.holeAssembled >= 0) holes[static_cast<size_t>(screw.holeAssembled)]->screwAssembled = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.blockHolesAssembled, {});
    for (const auto& [plate, blockHole] : released) UnpinPlate(plate, blockHole);
    screw.isAssembling = true;
    screw.holeAssembled = hole;
    holes[static_cast<size_t>(hole)]->screwAssembled = index;
    const Vec2 was = Flat(screw.GetNode().Position());
    const Vec2 at = HolePosition(hole);
    screw.GetNode().SetPosition(Vec3(at, 0));
    Physics2D::SyncTransforms();
    for (const Ref<Collider2D>& found :
         Physics2D::OverlapCircleAll(at, ScrewCheckRadius, LayerMask::Only(BlockHoleLayer))) {
        for (size_t p = 0; p < plates.size(); ++p) {
            std::vector<Ref<BlockHole>>& blockHoles = plates[p]->holes;
            for (size_t b = 0; b < blockHoles.size(); ++b) {
                if (blockHoles[b]->rim.Get() != found.Get()) continue;
                blockHoles[b]->screw = index;
                screw.blockHolesAssembled.emplace_back(static_cast<int>(p), static_cast<int>(b));
                PinPlate(static_cast<int>(p), static_cast<int>(b));
            }
        }
    }
    Physics2D::SyncTransforms();
    if (flight) screw.OnTranslateAction(was);
}

void StageBoard::PinPlate(int index, int blockHole) {
    Block& plate = *plates[static_cast<size_t>(index)];
    plate.pinned.push_back(blockHole);
    if (plate.pinned.size() < 2) return;
    plate.body->SetBodyType(RigidbodyType2D::Kinematic);
    if (!playing) return;
    plate.body->SetVelocity(Vec2(0));
    plate.body->SetAngularVelocity(0);
    if (plate.pinned.size() != 2) return;
    const BlockHole& h1 = *plate.holes[static_cast<size_t>(plate.pinned[0])];
    const BlockHole& h2 = *plate.holes[static_cast<size_t>(plate.pinned[1])];
    const Vec2 s1 = Flat(screws[static_cast<size_t>(h1.screw)]->GetNode().Position());
    const Vec2 s2 = Flat(screws[static_cast<size_t>(h2.screw)]->GetNode().Position());
    const Pose2D pose = SnapToTwoScrews(s1, s2, h1.local, h2.local);
    plate.GetNode().SetPosition(Vec3(pose.position, 0));
    plate.GetNode().SetLocalEulerAngles(Vec3(0, 0, pose.rotation));
}

void StageBoard::UnpinPlate(int index, int blockHole) {
    Block& plate = *plates[static_cast<size_t>(index)];
    plate.holes[static_cast<size_t>(blockHole)]->screw = -1;
    std::erase(plate.pinned, blockHole);
    if (plate.pinned.size() > 1) return;
    plate.body->SetBodyType(RigidbodyType2D::Dynamic);
    if (plate.pinned.size() == 1) {
        plate.body->AddForce(Vec2(fallout * ReleaseDirection(plate.body->Position().x), 0), ForceMode2D::Impulse);
    }
}

void StageBoard::OnFixedUpdate() {
    ++steps;
    if (physicsHeldUntil > 0 && steps >= physicsHeldUntil) {
        physicsHeldUntil = 0;
        if (playing) SetPhysicsActiveToAllBlocks(true);
    }
    if (!playing || IsPhysicsHeld()) return;
    for (size_t i = 0; i < plates.size(); ++i) StepPlate(static_cast<int>(i));
}

bool StageBoard::Touching(const Block& plate, LayerMask mask, const Collider2D* except) const {
    const Bounds bounds = plate.hitbox->WorldBounds();
    const Vec2 centre = Flat((bounds.min + bounds.max) * 0.5f);
    const Vec2 size = Flat(bounds.max - bounds.min) + Vec2(2 * kThresholdCollideDistance);
    for (const Ref<Collider2D>& other : Physics2D::OverlapBoxAll(centre, size, 0, mask)) {
        if (other.Get() == plate.hitbox.Get() || other.Get() == except) continue;
        const ColliderDistance2D distance = plate.hitbox->Distance(*other);
        if (distance.isOverlapped || distance.distance < kThresholdCollideDistance) return true;
    }
    return false;
}

std::vector<Support> StageBoard::Supports(const Block& plate) const {
    const Bounds bounds = plate.hitbox->WorldBounds();
    const LayerMask mask = LayerMask::Only(FirstBlockLayer + plate.layer) | LayerMask::Only(ScrewLayer);
    std::vector<Support> supports;
    std::vector<const Collider2D*> seen;
    for (const RaycastHit2D& hit : Physics2D::BoxCastAll(plate.body->Position(), Flat(bounds.max - bounds.min) * 0.9f,
                                                         0, Vec2(0, -1), 0.5f, mask)) {
        const Collider2D* other = hit.collider.Get();
        if (other == plate.hitbox.Get() || std::ranges::find(seen, other) != seen.end()) continue;
        const ColliderDistance2D distance = plate.hitbox->Distance(*other);
        if (!distance.isOverlapped && distance.distance >= kThresholdCollideDistance) continue;
        seen.push_back(other);
        const Bounds its = other->WorldBounds();
        supports.push_back({hit.point, its.min.x, its.max.x});
    }
    return supports;
}

void StageBoard::StepPlate(int index) {
    Block& plate = *plates[static_cast<size_t>(index)];
    if (plate.fallen) return;
    const Bounds bounds = plate.hitbox->WorldBounds();
    if (plate.pinned.empty() && bounds.max.y < falloutY) {
        plate.fallen = true;
        plate.OnBlockFalloutAction();
        OnBlockFalloutEvent();
        plate.GetNode().SetActive(false);
        return;
    }
    const auto restore = [&] { plate.body->SetAngularDamping(plate.initAngularDamping); };
    if (plate.pinned.size() >= 2) {
        plate.isSliding = false;
        restore();
        return;
    }
    if (plate.pinned.size() == 1) {
        plate.isSliding = false;
        const Screw& pin = *screws[static_cast<size_t>(plate.holes[static_cast<size_t>(plate.pinned[0])]->screw)];
        const Vec2 offset = Flat(pin.GetNode().Position()) - plate.body->Position();
        if (glm::dot(offset, offset) <= kMinHoleToCenterDistanceToSwing ||
            Touching(plate, LayerMask::Only(FirstBlockLayer + plate.layer), nullptr) ||
            Touching(plate, LayerMask::Only(ScrewLayer), pin.hitbox.Get())) {
            restore();
            return;
        }
        switch (plate.tracker.Step(plate.body->Rotation(), deadAmplitude)) {
            case SwingTracker::Action::KeepSwinging:
                restore();
                break;
            case SwingTracker::Action::FreeSwing:
                plate.body->SetAngularDamping(0);
                break;
            case SwingTracker::Action::Push:
                plate.body->SetAngularDamping(0);
                if (steps >= plate.swingReadyAt) {
                    plate.swingReadyAt = steps + kSwingForceCdSteps;
                    plate.body->AddForce(Vec2(SwingImpulse(plate.body->AngularVelocity(), swing), 0),
                                         ForceMode2D::Impulse);
                }
                break;
        }
        return;
    }
    restore();
    const Vec2 velocity = plate.body->Velocity();
    if (std::abs(plate.body->AngularVelocity()) >= 1 || glm::dot(velocity, velocity) >= 0.1f) return;
    const std::vector<Support> supports = Supports(plate);
    if (supports.empty()) {
        plate.isSliding = false;
        return;
    }
    if (!plate.isSliding) {
        plate.isSliding = true;
        const Vec2 centre = Flat((bounds.min + bounds.max) * 0.5f);
        plate.slidingDirection = SlidingDirection(supports, centre.x, plate.slidingDirection);
    }
    plate.body->AddForce(SlidingImpulse(plate.body->Rotation(), sliding, plate.slidingDirection), ForceMode2D::Impulse);
}

} // namespace HZ
