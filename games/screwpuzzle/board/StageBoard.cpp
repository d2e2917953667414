#include "games/screwpuzzle/board/StageBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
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

LayerMask AllBlockLayers() {
    LayerMask mask{0};
    for (int i = 0; i < StageBoard::BlockLayers; ++i) mask = mask | LayerMask::Only(StageBoard::FirstBlockLayer + i);
    return mask;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

REGISTER_CLASS(StageBoard);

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
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        if (!stage.holes[i].haveScrew) continue;
        const Ref<Node> node = Node::Create("Screw (" + std::to_string(i) + ")", GetNode());
        node->SetLayer(ScrewLayer);
        const Ref<CircleCollider2D> hitbox = node->Add<CircleCollider2D>();
        hitbox->SetRadius(ScrewRadius);
        screws.push_back({node, hitbox, -1, {}});
        SeatScrew(static_cast<int>(screws.size()) - 1, static_cast<int>(i));
    }
}

void StageBoard::AddHole(Vec2 pos, float rot, bool locked, const std::string& name) {
    const Ref<Node> node = Node::Create(name, GetNode());
    node->SetLayer(HoleLayer);
    node->SetLocalPosition(Vec3(pos, 0));
    node->SetLocalEulerAngles(Vec3(0, 0, rot));
    const Ref<CircleCollider2D> hitbox = node->Add<CircleCollider2D>();
    hitbox->SetRadius(HoleRadius);
    hitbox->SetTrigger(true);
    holes.push_back({node, hitbox, -1, locked});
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
    Hole& hole = holes.at(static_cast<size_t>(index));
    if (!hole.isLockedByAds) return;
    hole.isLockedByAds = false;
    if (lifted < 0) return;
    Screw& moving = screws[static_cast<size_t>(lifted)];
    snapshots.push_back(
        {GetSnapshotStates(), moving.node->InstanceId(), holes[static_cast<size_t>(moving.hole)].node->InstanceId()});
    ++nActions;
    const int screw = lifted;
    lifted = -1;
    SeatScrew(screw, index);
}

void StageBoard::AddPlate(const LevelBlockConfig& record, const HZConfig& config, int index) {
    const BlockConfig* shape = config.GetBlock(record.blockId);
    Plate plate;
    plate.layer = std::clamp(record.layer, 0, BlockLayers - 1);
    plate.node = Node::Create("Block (" + std::to_string(index) + ")", GetNode());
    plate.node->SetLayer(FirstBlockLayer + plate.layer);
    plate.node->SetLocalPosition(Vec3(record.pos, 0));
    plate.body = plate.node->Add<Rigidbody2D>();
    plate.body->SetContinuous(true);
    plate.body->SetAngularDamping(plate.initAngularDamping);
    if (config.blockGeneralConfig) plate.body->SetGravityScale(config.blockGeneralConfig->gravityScale);
    plate.hitbox = plate.node->Add<PolygonCollider2D>();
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
        BlockHole hole;
        hole.local = local;
        hole.node = Node::Create("BlockHole (" + std::to_string(j) + ")", plate.node);
        hole.node->SetLayer(BlockHoleLayer);
        hole.node->SetLocalPosition(Vec3(local, 0));
        hole.rim = hole.node->Add<CircleCollider2D>();
        hole.rim->SetRadius(RimRadius);
        hole.rim->SetTrigger(true);
        hole.rim->density = 0;
        plate.holes.push_back(std::move(hole));
    }
    plate.hitbox->SetPathCount(static_cast<int>(paths.size()));
    for (size_t p = 0; p < paths.size(); ++p) plate.hitbox->SetPath(static_cast<int>(p), paths[p]);
    plate.node->SetLocalEulerAngles(Vec3(0, 0, record.rot));
    plate.tracker = SwingTracker(record.rot);
    plates.push_back(std::move(plate));
}

Vec2 StageBoard::HolePosition(int hole) const {
    return Flat(holes.at(static_cast<size_t>(hole)).node->Position());
}

bool StageBoard::IsCoveredByBlocks(int index) const {
    const Hole& hole = holes.at(static_cast<size_t>(index));
    const Vec2 c = Flat(hole.node->Position()) + hole.hitbox->Offset();
    const float r = HoleCheckRadius * hole.node->WorldScale().x;
    if (!Physics2D::OverlapCircleAll(c, r, AllBlockLayers()).empty()) return true;
    for (const Ref<Collider2D>& found : Physics2D::OverlapCircleAll(c, r, LayerMask::Only(BlockHoleLayer))) {
        const auto* rim = dynamic_cast<const CircleCollider2D*>(found.Get());
        if (!rim) continue;
        const Vec3 scale = glm::abs(rim->GetNode().WorldScale());
        const Bounds bounds = rim->WorldBounds();
        const Vec2 m = Flat((bounds.min + bounds.max) * 0.5f);
        if (RimCrossesCircle(c, r, m, rim->Radius() * std::max(scale.x, scale.y))) return true;
    }
    return false;
}

bool StageBoard::AreAllHolesCovered() const {
    for (int i = 0; i < HoleCount(); ++i) {
        if (!IsLockedByAds(i) && !HasScrew(i) && !IsCoveredByBlocks(i)) return false;
    }
    return true;
}

int StageBoard::PinsAt(int hole) const {
    const int screw = holes.at(static_cast<size_t>(hole)).screw;
    return screw < 0 ? 0 : static_cast<int>(screws[static_cast<size_t>(screw)].pins.size());
}

std::vector<int> StageBoard::PlatesPinnedAt(int hole) const {
    std::vector<int> found;
    const int screw = holes.at(static_cast<size_t>(hole)).screw;
    if (screw < 0) return found;
    for (const auto& [plate, blockHole] : screws[static_cast<size_t>(screw)].pins) {
        if (std::ranges::find(found, plate) == found.end()) found.push_back(plate);
    }
    return found;
}

bool StageBoard::WouldPin(int hole) const {
    return !Physics2D::OverlapCircleAll(HolePosition(hole), ScrewCheckRadius, LayerMask::Only(BlockHoleLayer)).empty();
}

float StageBoard::PlateReach(int index, Vec2 local) const {
    const Plate& plate = plates.at(static_cast<size_t>(index));
    float reach = 0;
    for (int p = 0; p < plate.hitbox->PathCount(); ++p) {
        for (Vec2 point : plate.hitbox->GetPath(p)) reach = std::max(reach, glm::distance(point, local));
    }
    return reach;
}

std::vector<Vec2> StageBoard::PlateHoles(int index) const {
    std::vector<Vec2> found;
    for (const BlockHole& hole : plates.at(static_cast<size_t>(index)).holes) found.push_back(hole.local);
    return found;
}

int StageBoard::LivePlates() const {
    return static_cast<int>(std::ranges::count(plates, false, &Plate::fallen));
}

bool StageBoard::DestroyScrew(int hole) {
    if (hole < 0 || hole >= HoleCount()) return false;
    const int index = holes[static_cast<size_t>(hole)].screw;
    if (index < 0) return false;
    if (lifted == index) lifted = -1;
    Screw& screw = screws[static_cast<size_t>(index)];
    holes[static_cast<size_t>(hole)].screw = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.pins, {});
    for (const auto& [plate, blockHole] : released) UnpinPlate(plate, blockHole);
    screw.hole = -1;
    screw.node->SetActive(false);
    ++nActions;
    return true;
}

bool StageBoard::DestroyPlate(int index) {
    if (index < 0 || index >= PlateCount()) return false;
    Plate& plate = plates[static_cast<size_t>(index)];
    if (plate.fallen) return false;
    for (const int blockHole : plate.pinned) {
        BlockHole& rim = plate.holes[static_cast<size_t>(blockHole)];
        if (rim.screw >= 0) std::erase(screws[static_cast<size_t>(rim.screw)].pins, std::pair{index, blockHole});
        rim.screw = -1;
    }
    plate.pinned.clear();
    plate.fallen = true;
    plate.node->SetActive(false);
    return true;
}

void StageBoard::PushPlate(int index, Vec2 force) {
    if (index < 0 || index >= PlateCount()) return;
    Plate& plate = plates[static_cast<size_t>(index)];
    if (plate.fallen || plate.body->BodyType() != RigidbodyType2D::Dynamic) return;
    plate.body->AddForce(force, ForceMode2D::Force);
}

int StageBoard::HoleOfScrewNode(const Node& node) const {
    for (const Screw& screw : screws) {
        if (screw.node.Get() == &node) return screw.hole;
    }
    return -1;
}

bool StageBoard::Move(int from, int to) {
    if (from < 0 || from >= HoleCount() || to < 0 || to >= HoleCount() || from == to) return false;
    const int screw = holes[static_cast<size_t>(from)].screw;
    if (screw < 0 || IsLockedByAds(to) || HasScrew(to) || IsCoveredByBlocks(to)) return false;
    if (lifted == screw) lifted = -1;
    SeatScrew(screw, to);
    return true;
}

StageBoard::Tap StageBoard::TapHole(int index) {
    if (index < 0 || index >= HoleCount() || IsLockedByAds(index)) return Tap::Nothing;
    const int screw = holes[static_cast<size_t>(index)].screw;
    if (screw >= 0 && screw == lifted) {
        PutDown();
        return Tap::PutDown;
    }
    if (screw >= 0) {
        if (lifted >= 0)
            PutDown();
        else
            ++loosenedNotices;
        lifted = screw;
        ++nActions;
        return Tap::Lifted;
    }
    if (lifted < 0) return Tap::Nothing;
    if (IsCoveredByBlocks(index)) {
        PutDown();
        return Tap::Refused;
    }
    ++nActions;
    Screw& moving = screws[static_cast<size_t>(lifted)];
    snapshots.push_back(
        {GetSnapshotStates(), moving.node->InstanceId(), holes[static_cast<size_t>(moving.hole)].node->InstanceId()});
    const int from = moving.hole;
    lifted = -1;
    Move(from, index);
    return Tap::Moved;
}

void StageBoard::PutDown() {
    lifted = -1;
}

std::vector<StageBoard::BlockState> StageBoard::GetSnapshotStates() const {
    std::vector<BlockState> states;
    for (const Plate& plate : plates) {
        if (plate.fallen) continue;
        const float angle = std::fmod(plate.node->LocalEulerAngles().z, 360.0f);
        states.push_back({plate.node->InstanceId(), Flat(plate.node->Position()), angle < 0 ? angle + 360 : angle});
    }
    return states;
}

void StageBoard::SetPhysicsActiveToAllBlocks(bool on) {
    for (Plate& plate : plates) {
        if (!plate.fallen) plate.body->SetSimulated(on);
    }
}

bool StageBoard::Undo() {
    if (snapshots.empty()) return false;
    const Snapshot entry = snapshots.back();
    snapshots.pop_back();
    // In the simulation while the plates are put back, so that the screw finds their holes; no step runs meanwhile.
    SetPhysicsActiveToAllBlocks(true);
    for (const BlockState& state : entry.blockStates) {
        const auto found =
            std::ranges::find_if(plates, [&](const Plate& p) { return p.node->InstanceId() == state.blockId; });
        if (found == plates.end()) continue;
        if (found->fallen) {
            found->fallen = false;
            found->node->SetActive(true);
        }
        found->node->SetPosition(Vec3(state.pos, 0));
        found->node->SetLocalEulerAngles(Vec3(0, 0, state.rotation));
        found->body->SetVelocity(Vec2(0));
        found->body->SetAngularVelocity(0);
    }
    Physics2D::SyncTransforms();
    const auto screw =
        std::ranges::find_if(screws, [&](const Screw& s) { return s.node->InstanceId() == entry.screwId; });
    const auto hole = std::ranges::find_if(holes, [&](const Hole& h) { return h.node->InstanceId() == entry.holeId; });
    if (screw != screws.end() && hole != holes.end()) {
        const int index = static_cast<int>(screw - screws.begin());
        // A screw that is up when its move is taken back goes down first, or it would stay lifted in its old hole.
        if (lifted == index) PutDown();
        if (hole->screw < 0 || hole->screw == index) SeatScrew(index, static_cast<int>(hole - holes.begin()));
    }
    SetPhysicsActiveToAllBlocks(false);
    for (Plate& plate : plates) {
        if (plate.fallen) continue;
        plate.body->SetVelocity(Vec2(0));
        plate.body->SetAngularVelocity(0);
    }
    physicsHeldUntil = steps + 35;
    return true;
}

// The screw leaves its hole, letting go of what it pinned in pin order, then pins every plate hole over its new one.
void StageBoard::SeatScrew(int index, int hole) {
    Screw& screw = screws[static_cast<size_t>(index)];
    if (screw.hole >= 0) holes[static_cast<size_t>(screw.hole)].screw = -1;
    const std::vector<std::pair<int, int>> released = std::exchange(screw.pins, {});
    for (const auto& [plate, blockHole] : released) UnpinPlate(plate, blockHole);
    screw.hole = hole;
    holes[static_cast<size_t>(hole)].screw = index;
    const Vec2 at = HolePosition(hole);
    screw.node->SetPosition(Vec3(at, 0));
    Physics2D::SyncTransforms();
    for (const Ref<Collider2D>& found :
         Physics2D::OverlapCircleAll(at, ScrewCheckRadius, LayerMask::Only(BlockHoleLayer))) {
        for (size_t p = 0; p < plates.size(); ++p) {
            std::vector<BlockHole>& blockHoles = plates[p].holes;
            for (size_t b = 0; b < blockHoles.size(); ++b) {
                if (blockHoles[b].rim.Get() != found.Get()) continue;
                blockHoles[b].screw = index;
                screw.pins.emplace_back(static_cast<int>(p), static_cast<int>(b));
                PinPlate(static_cast<int>(p), static_cast<int>(b));
            }
        }
    }
    Physics2D::SyncTransforms();
}

void StageBoard::PinPlate(int index, int blockHole) {
    Plate& plate = plates[static_cast<size_t>(index)];
    plate.pinned.push_back(blockHole);
    if (plate.pinned.size() < 2) return;
    plate.body->SetBodyType(RigidbodyType2D::Kinematic);
    if (!playing) return;
    plate.body->SetVelocity(Vec2(0));
    plate.body->SetAngularVelocity(0);
    if (plate.pinned.size() != 2) return;
    const BlockHole& h1 = plate.holes[static_cast<size_t>(plate.pinned[0])];
    const BlockHole& h2 = plate.holes[static_cast<size_t>(plate.pinned[1])];
    const Vec2 s1 = Flat(screws[static_cast<size_t>(h1.screw)].node->Position());
    const Vec2 s2 = Flat(screws[static_cast<size_t>(h2.screw)].node->Position());
    const Pose2D pose = SnapToTwoScrews(s1, s2, h1.local, h2.local);
    plate.node->SetPosition(Vec3(pose.position, 0));
    plate.node->SetLocalEulerAngles(Vec3(0, 0, pose.rotation));
}

void StageBoard::UnpinPlate(int index, int blockHole) {
    Plate& plate = plates[static_cast<size_t>(index)];
    plate.holes[static_cast<size_t>(blockHole)].screw = -1;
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

bool StageBoard::Touching(const Plate& plate, LayerMask mask, const Collider2D* except) const {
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

std::vector<Support> StageBoard::Supports(const Plate& plate) const {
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
    Plate& plate = plates[static_cast<size_t>(index)];
    if (plate.fallen) return;
    const Bounds bounds = plate.hitbox->WorldBounds();
    if (plate.pinned.empty() && bounds.max.y < falloutY) {
        plate.fallen = true;
        plate.node->SetActive(false);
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
        const Screw& pin = screws[static_cast<size_t>(plate.holes[static_cast<size_t>(plate.pinned[0])].screw)];
        const Vec2 offset = Flat(pin.node->Position()) - plate.body->Position();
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
