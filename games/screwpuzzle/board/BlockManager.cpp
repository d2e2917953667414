/*
 * Builds a stage's plates and moves them by rule on each fixed step. Init makes one plate per
 * record, and from then on the number of pins on a plate decides how it behaves: PinPlate and
 * UnpinPlate switch its body type, and StepPlate picks the swing, slide or fall-out rule from the
 * same count. The fallen flag takes a plate out of every rule, while the list of fallen plates
 * tells those that dropped out, which SetUndo may restore, from those a booster broke. A plate's
 * index is shared with the stage record and with the screws' hole pairs, so plates are never
 * removed from the list.
 */
#include "games/screwpuzzle/board/BlockManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SpriteOutline2D.h"
#include "engine/render/Camera.h"
#include "games/screwpuzzle/board/ScrewManager.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/rules/BoosterRules.h"

namespace HZ {
namespace {

// Of a one-pin plate: the squared distance of its screw from its position above which the swing keeper runs.
constexpr float kMinHoleToCenterDistanceToSwing = 0.25f;
// The gap, in world units, under which Touching and Supports count two colliders as in contact.
// Plates 0.15 apart touch, plates 0.25 apart do not.
constexpr float kThresholdCollideDistance = 0.2f;
// 3 s of fixed steps of 0.02 s.
constexpr int kSwingForceCdSteps = 150;

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

REGISTER_CLASS(BlockManager);

// Without a general config the forces keep the defaults of their members. Plates are appended in
// record order, so plate i stays the one built from stage.blocks[i]; BoardLook relies on this when
// it pairs the two. The sync at the end hands the new poses to physics before the first query.
void BlockManager::Init(const ChildLevelConfig& stage, const HZConfig& config) {
    if (config.blockGeneralConfig) {
        fallout = config.blockGeneralConfig->falloutForce;
        swing = config.blockGeneralConfig->swingForce;
        deadAmplitude = config.blockGeneralConfig->blockDeadAmplitudeAngleOfOscillation;
        sliding = config.blockGeneralConfig->slidingForce;
    }
    for (size_t i = 0; i < stage.blocks.size(); ++i) AddPlate(stage.blocks[i], config, static_cast<int>(i));
    Physics2D::SyncTransforms();
}

void BlockManager::AddPlate(const LevelBlockConfig& record, const HZConfig& config, int index) {
    const BlockConfig* shape = config.GetBlock(record.blockId);
    const Ref<Node> node = Node::Create("Block (" + std::to_string(index) + ")", GetNode());
    const Ref<Block> block = node->Add<Block>();
    Block& plate = *block;
    // The layer also picks the node's physics layer, so a record outside the range is pulled to
    // the nearest block layer instead of landing on a layer with another use.
    plate.layer = std::clamp(record.layer, 0, StageBoard::BlockLayers - 1);
    node->SetLayer(StageBoard::FirstBlockLayer + plate.layer);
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
        // Takes the sprite's own size to the record's size, with the record's scale on top. A
        // sprite of 1 x 1 with size (2, 1) and scale (-1, 1) gives (-2, 1): twice as wide and
        // mirrored. The floor of 1e-6 keeps an empty sprite from dividing by zero.
        const Vec2 scale = record.scale * record.size / glm::max(native, Vec2(1e-6f));
        for (const Path2D& outline : SpriteOutline(shape->shapeSprite)) {
            std::vector<Vec2> path;
            for (Vec2 point : outline) path.push_back(point * scale);
            paths.push_back(std::move(path));
        }
    }
    for (size_t j = 0; j < record.holes.size(); ++j) {
        // Hole positions take the record's scale but not the size ratio used for the outline. A
        // hole at (0.5, 0) on a plate with scale (-1, 1) goes to (-0.5, 0), mirrored along with
        // the outline.
        const Vec2 local = record.holes[j] * record.scale;
        const float half = StageBoard::CutOutSize / 2;
        paths.push_back({local + Vec2(-half, -half), local + Vec2(half, -half), local + Vec2(half, half),
                         local + Vec2(-half, half)});
        const Ref<Node> at = Node::Create("BlockHole (" + std::to_string(j) + ")", node);
        at->SetLayer(StageBoard::BlockHoleLayer);
        at->SetLocalPosition(Vec3(local, 0));
        const Ref<BlockHole> hole = at->Add<BlockHole>();
        hole->local = local;
        hole->layer = plate.layer;
        hole->rim = at->Add<CircleCollider2D>();
        hole->rim->SetRadius(StageBoard::RimRadius);
        // As a trigger the rim is found by queries but pushes nothing, and with no density it adds
        // no mass that would shift the plate's balance.
        hole->rim->SetTrigger(true);
        hole->rim->density = 0;
        plate.holes.push_back(hole);
    }
    plate.hitbox->SetPathCount(static_cast<int>(paths.size()));
    for (size_t p = 0; p < paths.size(); ++p) plate.hitbox->SetPath(static_cast<int>(p), paths[p]);
    node->SetLocalEulerAngles(Vec3(0, 0, record.rot));
    plate.tracker = SwingTracker(record.rot);
    blocks.push_back(block);
    // Raised last, when the plate is in the list and its holes are filled, so a listener can
    // already look both up.
    plate.OnInitAction();
    for (const Ref<BlockHole>& hole : plate.holes) hole->OnInit();
}

int BlockManager::LivePlates() const {
    return static_cast<int>(std::ranges::count_if(blocks, [](const Ref<Block>& plate) { return !plate->fallen; }));
}

int BlockManager::GetFirstBlockPinnedByScrews(int minScrews, int maxScrews) const {
    for (int index = 0; index < PlateCount(); ++index) {
        const Block& plate = *blocks[static_cast<size_t>(index)];
        const int pins = static_cast<int>(plate.pinned.size());
        if (!plate.fallen && pins >= minScrews && pins <= maxScrews) return index;
    }
    return -1;
}

// The first live plate's rectangle replaces the zero start instead of joining it, so the origin
// does not stretch the zone: one plate from (2, 3) to (4, 5) gives just that. With no live plate
// both corners are zero.
std::array<Vec2, 2> BlockManager::GetBlockZone() const {
    bool any = false;
    std::array<Vec2, 2> zone{Vec2(0), Vec2(0)};
    for (const Ref<Block>& plate : blocks) {
        if (plate->fallen) continue;
        const std::array<Vec2, 2> rect = plate->GetWorldSpriteRect();
        zone = any ? std::array<Vec2, 2>{glm::min(zone[0], rect[0]), glm::max(zone[1], rect[1])} : rect;
        any = true;
    }
    return zone;
}

void BlockManager::OnStageStarted() {
    for (const Ref<Block>& plate : blocks) {
        plate->OnStageStartedAction();
        for (const Ref<BlockHole>& hole : plate->holes) hole->OnStageStartedAction();
    }
}

// Skips fallen plates, so one that DestroyPlate has frozen for its flash is not set moving again
// when a hold ends.
void BlockManager::SetPhysicsActiveToAllBlocks(bool on) {
    for (const Ref<Block>& plate : blocks) {
        if (!plate->fallen) plate->body->SetSimulated(on);
    }
}

// Leaves the plate out of fallenBlocks, which is how SetUndo knows to keep it gone, and raises no
// fall-out event. The fallen flag is set before any delay, so a second call returns false.
bool BlockManager::DestroyPlate(int index, float after) {
    if (index < 0 || index >= PlateCount()) return false;
    Block& plate = *blocks[static_cast<size_t>(index)];
    if (plate.fallen) return false;
    // Its screws forget it, so that none later moves on a hole of a plate that is gone.
    for (const int blockHole : plate.pinned) {
        BlockHole& rim = *plate.holes[static_cast<size_t>(blockHole)];
        if (rim.screw >= 0 && screws) {
            std::erase(screws->GetScrew(rim.screw)->blockHolesAssembled, std::pair{index, blockHole});
        }
        rim.screw = -1;
    }
    plate.pinned.clear();
    plate.fallen = true;
    if (after < 0.01f) {
        plate.GetNode().SetActive(false);
        return true;
    }
    // Out of play at once, it stands where it was struck while its flash plays, and then goes.
    plate.body->SetSimulated(false);
    Tween::Delay(&plate, after, [node = Ref<Node>(&plate.GetNode())] {
        if (node) node->SetActive(false);
    }).Scaled();
    return true;
}

void BlockManager::PushPlate(int index, Vec2 impulse) {
    if (index < 0 || index >= PlateCount()) return;
    Block& plate = *blocks[static_cast<size_t>(index)];
    if (plate.fallen || plate.body->BodyType() != RigidbodyType2D::Dynamic) return;
    plate.body->AddForce(impulse, ForceMode2D::Impulse);
}

// PushPlate ignores plates on two or more screws, yet these still raise the booster event. The
// random draw is made only for a plate on one screw, as the pin test comes first; swapping the
// tests would change the sequence of draws.
void BlockManager::AddHammerForce(Vec2 pos, float force, float breakRate) {
    for (int index = PlateCount() - 1; index >= 0; --index) {
        Block& plate = *blocks[static_cast<size_t>(index)];
        if (plate.fallen) continue;
        const float sign = HammerPushSign(plate.GetNode().Position().x - pos.x);
        if (sign == 0) continue;
        const int pins = static_cast<int>(plate.pinned.size());
        if (pins == 1 && HammerBreaks(breakRate, pins, Random::Rules().Range(0, 100))) {
            DestroyPlate(index);
            continue;
        }
        PushPlate(index, Vec2(sign * force, 0));
        plate.OnAffectByBoosterEvent();
    }
}

std::vector<Ref<Block>> BlockManager::DestroyRandomBlock(int qty) {
    std::vector<Ref<Block>> destroyed;
    // The live list is rebuilt on each round, and DestroyPlate marks its plate fallen at once, so
    // no plate is drawn twice. Asking for 3 with 2 left returns 2.
    for (int i = 0; i < qty; ++i) {
        std::vector<int> live;
        for (int index = 0; index < PlateCount(); ++index)
            if (IsPlateLive(index)) live.push_back(index);
        if (live.empty()) break;
        const int index = live[Random::Rules().Index(live.size())];
        const Ref<Block> plate = blocks[static_cast<size_t>(index)];
        plate->OnAffectByBoosterEvent();
        DestroyPlate(index, k_lightningDestroyTime);
        destroyed.push_back(plate);
    }
    return destroyed;
}

std::vector<BlockManager::BlockState> BlockManager::GetSnapshotStates() const {
    std::vector<BlockState> states;
    for (const Ref<Block>& plate : blocks) {
        if (plate->fallen) continue;
        const Node& node = plate->GetNode();
        // fmod keeps the sign of the angle, so a negative rest gets a full turn added: -30 becomes
        // 330, and 725 becomes 5.
        const float angle = std::fmod(node.LocalEulerAngles().z, 360.0f);
        states.push_back({node.InstanceId(), Flat(node.Position()), angle < 0 ? angle + 360 : angle});
    }
    return states;
}

// Finds plates by their node's instance id. Only pose, velocity and presence are restored here;
// pins and body type are left as they are. The angle returned with each plate is the raw one, not
// wrapped to [0, 360).
std::vector<std::pair<Ref<Block>, BlockManager::BlockState>> BlockManager::SetUndo(
    const std::vector<BlockState>& states) {
    std::vector<std::pair<Ref<Block>, BlockState>> moved;
    for (const BlockState& state : states) {
        const auto found = std::ranges::find_if(
            blocks, [&](const Ref<Block>& p) { return p->GetNode().InstanceId() == state.blockId; });
        if (found == blocks.end()) continue;
        Block& plate = **found;
        Node& node = plate.GetNode();
        if (plate.fallen) {
            // Off the board and not among the fallen: a booster broke it, and it stays gone.
            const auto fell = std::ranges::find(fallenBlocks, *found);
            if (fell == fallenBlocks.end()) continue;
            fallenBlocks.erase(fell);
            plate.fallen = false;
            node.SetActive(true);
        }
        // Noted before the move, since the views animate from this pose. For a plate that fell out
        // it is the place below the screen where it was switched off.
        moved.emplace_back(*found, BlockState{state.blockId, Flat(node.Position()), node.LocalEulerAngles().z});
        node.SetPosition(Vec3(state.pos, 0));
        node.SetLocalEulerAngles(Vec3(0, 0, state.rotation));
        // Without this a plate put back would carry on with the speed it had gathered before the
        // undo.
        plate.body->SetVelocity(Vec2(0));
        plate.body->SetAngularVelocity(0);
    }
    Physics2D::SyncTransforms();
    return moved;
}

// The hole's screw index must already be set and the screw's node already in place, because the
// snap reads both; UnpinPlate clears the index itself. While the stage is being built, a second
// pin only makes the body kinematic, and the plate keeps the pose of its record.
void BlockManager::PinPlate(int index, int blockHole) {
    Block& plate = *blocks[static_cast<size_t>(index)];
    plate.pinned.push_back(blockHole);
    if (plate.pinned.size() < 2) return;
    plate.body->SetBodyType(RigidbodyType2D::Kinematic);
    if (!playing) return;
    plate.body->SetVelocity(Vec2(0));
    plate.body->SetAngularVelocity(0);
    // Two pins settle the whole pose, so a third finds the plate already in place and moves
    // nothing.
    if (plate.pinned.size() != 2 || !screws) return;
    const BlockHole& h1 = *plate.holes[static_cast<size_t>(plate.pinned[0])];
    const BlockHole& h2 = *plate.holes[static_cast<size_t>(plate.pinned[1])];
    const Vec2 s1 = Flat(screws->GetScrew(h1.screw)->GetNode().Position());
    const Vec2 s2 = Flat(screws->GetScrew(h2.screw)->GetNode().Position());
    const Pose2D pose = SnapToTwoScrews(s1, s2, h1.local, h2.local);
    plate.GetNode().SetPosition(Vec3(pose.position, 0));
    plate.GetNode().SetLocalEulerAngles(Vec3(0, 0, pose.rotation));
}

void BlockManager::UnpinPlate(int index, int blockHole) {
    Block& plate = *blocks[static_cast<size_t>(index)];
    plate.holes[static_cast<size_t>(blockHole)]->screw = -1;
    std::erase(plate.pinned, blockHole);
    if (plate.pinned.size() > 1) return;
    // The type changes before the impulse because a kinematic body does not answer to forces.
    // Going from three pins to two returns above; from two to one the plate is freed and nudged
    // sideways; from one to none it just drops.
    plate.body->SetBodyType(RigidbodyType2D::Dynamic);
    if (plate.pinned.size() == 1) {
        plate.body->AddForce(Vec2(fallout * ReleaseDirection(plate.body->Position().x), 0), ForceMode2D::Impulse);
    }
}

float BlockManager::FalloutY() const {
    if (falloutY) return *falloutY;
    const Ref<Camera> camera = Camera::Main();
    // Minus infinity can lie above no plate, so the fall-out test then always fails. A camera at y
    // 0 with a half height of 9.6 gives a line at -9.6.
    return camera ? camera->GetNode().Position().y - camera->orthographicSize : -std::numeric_limits<float>::infinity();
}

void BlockManager::OnFixedUpdate() {
    // Counted even when the stage is not played, so a hold runs out in any state. HoldPhysics(5)
    // at step 100 skips steps 101 to 104; at 105 the bodies are switched on and the plates are
    // stepped in the same call.
    ++steps;
    if (physicsHeldUntil > 0 && steps >= physicsHeldUntil) {
        physicsHeldUntil = 0;
        if (playing) SetPhysicsActiveToAllBlocks(true);
    }
    if (!playing || IsPhysicsHeld()) return;
    for (size_t i = 0; i < blocks.size(); ++i) StepPlate(static_cast<int>(i));
}

bool BlockManager::Touching(const Block& plate, LayerMask mask, const Collider2D* except) const {
    const Bounds bounds = plate.hitbox->WorldBounds();
    const Vec2 centre = Flat((bounds.min + bounds.max) * 0.5f);
    // The box grows by the threshold on each side and only gathers candidates. Being upright, it
    // also catches neighbours off the corners of a tilted plate, so the exact distance below
    // decides.
    const Vec2 size = Flat(bounds.max - bounds.min) + Vec2(2 * kThresholdCollideDistance);
    for (const Ref<Collider2D>& other : Physics2D::OverlapBoxAll(centre, size, 0, mask)) {
        if (other.Get() == plate.hitbox.Get() || other.Get() == except) continue;
        const ColliderDistance2D distance = plate.hitbox->Distance(*other);
        if (distance.isOverlapped || distance.distance < kThresholdCollideDistance) return true;
    }
    return false;
}

std::vector<Support> BlockManager::Supports(const Block& plate) const {
    const Bounds bounds = plate.hitbox->WorldBounds();
    const LayerMask mask =
        LayerMask::Only(StageBoard::FirstBlockLayer + plate.layer) | LayerMask::Only(StageBoard::ScrewLayer);
    std::vector<Support> supports;
    std::vector<const Collider2D*> seen;
    // Sweeps a box of nine tenths of the plate's bounds half a unit down, then keeps what lies
    // within the contact threshold. A collider is listed once, with the point of its first
    // accepted hit and its left and right ends, from which the slide direction is chosen.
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

void BlockManager::StepPlate(int index) {
    Block& plate = *blocks[static_cast<size_t>(index)];
    if (plate.fallen) return;
    const Bounds bounds = plate.hitbox->WorldBounds();
    // Tests the top edge, so the whole plate must be under the line. A plate with a pin is never
    // counted out, however low it hangs.
    if (plate.pinned.empty() && bounds.max.y < FalloutY()) {
        // Set before the events, so a listener that counts live plates no longer counts this one.
        // The node is switched off after them, so they can still read where it fell.
        plate.fallen = true;
        fallenBlocks.push_back(blocks[static_cast<size_t>(index)]);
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
    if (plate.pinned.size() == 1 && screws) {
        plate.isSliding = false;
        const Screw& pin = *screws->GetScrew(plate.holes[static_cast<size_t>(plate.pinned[0])]->screw);
        const Vec2 offset = Flat(pin.GetNode().Position()) - plate.body->Position();
        // The threshold is squared: a screw 0.4 from the plate's position gives 0.16 and is left
        // to plain damping, one at 0.6 gives 0.36 and goes on. A plate leaning on a neighbour or
        // on another screw is also left alone, and its tracker does not advance.
        if (glm::dot(offset, offset) <= kMinHoleToCenterDistanceToSwing ||
            Touching(plate, LayerMask::Only(StageBoard::FirstBlockLayer + plate.layer), nullptr) ||
            Touching(plate, LayerMask::Only(StageBoard::ScrewLayer), pin.hitbox.Get())) {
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
                // The wait is kept per plate: a push at step 1000 allows the next at step 1150.
                // Damping stays off in between, so the swing does not fade while it waits.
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
    // Only a plate almost at rest is pushed, below about 0.32 units a second. Returning here
    // leaves isSliding as it was, so a plate already on its way keeps its direction when it slows
    // again.
    if (std::abs(plate.body->AngularVelocity()) >= 1 || glm::dot(velocity, velocity) >= 0.1f) return;
    const std::vector<Support> supports = Supports(plate);
    if (supports.empty()) {
        plate.isSliding = false;
        return;
    }
    // The direction is picked once per slide and held until nothing supports the plate; choosing
    // it afresh on each step could turn the push back and forth.
    if (!plate.isSliding) {
        plate.isSliding = true;
        const Vec2 centre = Flat((bounds.min + bounds.max) * 0.5f);
        plate.slidingDirection = SlidingDirection(supports, centre.x, plate.slidingDirection);
    }
    plate.body->AddForce(SlidingImpulse(plate.body->Rotation(), sliding, plate.slidingDirection), ForceMode2D::Impulse);
}

} // namespace HZ
