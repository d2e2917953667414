/*
 * Fills the garden with butterflies that fly about, ask for a flower, land, rest and take off
 * again, sends others out of a tile match, and flies one across the loading view. ButterflyForest
 * loads the garden ones and pairs those waiting in its queues with free flowers, while
 * ButterflyController moves a single butterfly through its states. A registered flower is either
 * in a forest list or held by one butterfly, which gives it back on take-off. Shadows and match
 * butterflies are reused through pools. Settings come from ButterflyManageConfig, and models must
 * have loaded before they can be copied.
 */
#include "games/tilematch/garden/ButterflyGarden.h"

#include <algorithm>
#include <cmath>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/pile/PairItems.h"

namespace Ziriz2::Butterfly {

REGISTER_CLASS(ButterflyManageConfig);
REGISTER_CLASS(BFFlowerPoint);
REGISTER_CLASS(ButterflyController);
REGISTER_CLASS(ButterflyForest);
REGISTER_CLASS(ButterflyShadowPool);
REGISTER_CLASS(ButterflyMatch);
REGISTER_CLASS(ButterflyMatchPool);
REGISTER_CLASS(UILoadingButterfly);
REGISTER_CLASS(TestButterflyFE);
REGISTER_CLASS(ButterflyFarController);
REGISTER_CLASS(ButterflySaveData);

namespace {

RandomStream& Draw() {
    return Random::Effects();
}

// A vector shorter than 0.00001 gives zero, where a plain division could give NaN and spoil a
// node's position for good.
Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? Vec3(0) : v / length;
}

Vec3 Forward(const Node& node) {
    return node.Rotation() * Vec3(0, 0, 1);
}

// The pointer leads into the settings' own list, so it holds only while that list stays unchanged.
// Null means no settings or no kinds, and callers must test for it.
const ButterflyConfig* RandomKind() {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!config || config->butterflyConfigs.empty()) return nullptr;
    return &config->butterflyConfigs[Draw().Index(config->butterflyConfigs.size())];
}

// A copy of a kind's loaded model, or none while it has not loaded.
Ref<Node> CopyModel(const ButterflyConfig& kind, Node& parent) {
    const Template<> model = kind.model.AssetAs<Template<>>();
    if (!model) return {};
    return model.Instantiate(parent);
}

} // namespace

// Slides a ground point along the line to the camera, so it rises without shifting on the screen.
// For ground (2, 0, 0), camera (0, 10, 0) and h 5 the result is (1, 5, 0). The height comes out as
// h only for a ground point at y 0.
Vec3 LiftToHeight(Vec3 ground, float h, Vec3 camera) {
    if (camera.y == 0) return ground;
    return ground + (h / camera.y) * (camera - ground);
}

// The step is a rate of change per second, not the gap itself. Rising from 0 to 1.2, the gap of
// 1.2 is capped at 0.7, so a 0.02 s frame adds 0.014. When falling, a gap of -1 gives -0.5 and a
// gap of -0.2 gives -0.7.
float SpeedStep(float speed, float desSpeed, float dt) {
    const float s = desSpeed > speed ? 1.0f : -1.0f;
    const float lo = 0.5f * s, hi = 0.7f * s;
    const float v = desSpeed - speed;
    // Bounds in the given order: with a falling speed the lower one is the larger.
    const float step = v < lo ? lo : v > hi ? hi : v;
    return speed + dt * step;
}

// Wings beat faster when climbing the screen (+z) and slower when going down it. At speed 1.2 that
// is 2.2 heading straight up, 1.2 sideways, and 0.5 straight down, where the floor replaces 0.2.
float WingBeat(float speed, Vec3 forward) {
    return std::max(0.5f, speed + (90 - Angle({0, 0, 1}, forward)) / 90);
}

// The margin of 0.1 on each side leaves out points that sit right on the edge of the view.
bool InsideScreen(Vec3 point, float left, float right, float bot, float top) {
    return point.x >= left + 0.1f && point.x <= right - 0.1f && point.z >= bot + 0.1f && point.z <= top - 0.1f;
}

// Eases out: the offset shrinks quickly at first and gently at the end. Halfway through the
// landing a quarter of the start offset is left, and from landingDuration on it is zero.
Vec3 LandingOffset(Vec3 start, float landingTime, float landingDuration) {
    if (landingDuration <= 0) return Vec3(0);
    const float left = 1 - std::min(landingTime / landingDuration, 1.0f);
    return start * left * left;
}

bool MovesOnXAxis(Vec3 forward) {
    return forward.x > forward.z;
}

std::optional<LoadingPlan> PlanLoading(float seconds) {
    // 4 / d has no meaning for a loading time of 0, and a negative or unset one would run the clips backwards.
    if (!(seconds > 0) || !std::isfinite(seconds)) return std::nullopt;
    // A load of 2 s gives 2, 1.6 and 1, and one of 8 s gives 1, 6.4 and 4. The clips are sped up
    // for loads under 4 s but not slowed for longer ones.
    return LoadingPlan{std::max(1.0f, 4 / seconds), 0.8f * seconds, 0.5f * seconds};
}

void ButterflyConfig::Describe(Fields& f) {
    f.Optional("butterflyID", butterflyID);
    f.Optional("model", model);
}

void ButterflyManageConfig::Describe(Fields& f) {
    f.Optional("butterflyConfigs", butterflyConfigs);
    f.Optional("flyingDuration", flyingDuration);
    f.Optional("idlingDuration", idlingDuration);
    f.Optional("checkStatePeriod", checkStatePeriod);
    f.Optional("checkForcePeriod", checkForcePeriod);
    f.Optional("landingDuration", landingDuration);
    f.Optional("butterflyScale", butterflyScale);
    f.Optional("yRange", yRange);
    f.Optional("speedScale", speedScale);
    f.Optional("farButterflyCount", farButterflyCount);
    f.Optional("farButterflyScale", farButterflyScale);
    f.Optional("farYRange", farYRange);
    f.Optional("farSpeedScale", farSpeedScale);
}

void ButterflyManageConfig::Validate(Problems& problems) {
    // FlyStep divides by what is left of the force period and the landing divides its angle by
    // landingDuration, so zero would break both. A state period of 0 would leave timeCheckState
    // standing still, with a new draw every frame.
    if (checkStatePeriod <= 0 || checkForcePeriod <= 0 || landingDuration <= 0)
        problems.Add("the check periods and the landing time must be above 0");
    if (farButterflyCount < 0) problems.Add("farButterflyCount can't be negative");
}

// Flowers.

void BFFlowerPoint::Describe(Fields& f) {
    f.Optional("y", y);
    f.Optional("isFar", isFar);
    f.Optional("idleTypes", idleTypes);
}

void BFFlowerPoint::OnStart() {
    // After the basket has laid out its edges and camera.
    Tween::Delay(this, 0.5f, [this] { Register(); });
}

void BFFlowerPoint::Register() {
    const Ref<BasketSetEdge> edge = BasketSetEdge::Ins();
    const Ref<ButterflyForest> forest = ButterflyForest::Ins();
    // There is no second try: a flower that finds the basket or the forest missing at this moment
    // stays out of the lists, and no butterfly will be sent to it.
    if (!edge || !forest || !edge->mainCamera) return;
    const Vec3 p = GetNode().Position();
    if (!isFar) {
        if (!edge->leftScreen || !edge->rightScreen || !edge->botScreen || !edge->topScreen) return;
        // The test uses the flower's place before it is lifted, as the lift moves x and z towards
        // the camera. Far flowers skip this test.
        if (!InsideScreen(p, edge->leftScreen->Position().x, edge->rightScreen->Position().x,
                          edge->botScreen->Position().z, edge->topScreen->Position().z)) {
            GetNode().SetActive(false);
            return;
        }
        forest->flowerPoints.push_back(Ref<BFFlowerPoint>(this));
    } else {
        forest->farFlowerPoints.push_back(Ref<BFFlowerPoint>(this));
    }
    // Butterflies read the flower's position when they approach and land, so they come down at
    // this lifted place.
    GetNode().SetPosition(LiftToHeight(p, y, edge->mainCamera->Position()));
}

// Butterflies.

void ButterflyController::OnStart() {
    animator = Get<Animator>();
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!config) return;
    // A near butterfly is started by ButterflyForest::Load instead, which passes on whether it
    // begins at a random place.
    if (isFar) {
        GetNode().SetLocalScale(config->farButterflyScale);
        SetStart(true);
    } else {
        // The target of taps. It listens only while the butterfly rests on its flower, off the basket, so that one
        // flying over the tiles never takes a tap meant for them.
        collider = GetNode().GetOrAdd<BoxCollider3D>();
        collider->size = Vec3(0.5f, 0.2f, 0.4f);
        collider->SetEnabled(state == ButterflyState::IDLING && fPoint);
        GetNode().SetLocalScale(config->butterflyScale);
    }
}

void ButterflyController::SetStart(bool isStart) {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!config) return;
    const zelto::Range& range = isFar ? config->farYRange : config->yRange;
    // The middle height has to be set first, because GetRandomDes picks a height within 0.2 of the
    // current one. Without isStart the butterfly stays here at the centre, as
    // ButterflyForest::Test wants.
    GetNode().SetPosition({0, (range.min + range.max) / 2, 0});
    if (isStart) GetNode().SetPosition(GetRandomDes());
    // A full period makes the first FlyStep draw a new force at once.
    timeCheckForce = config->checkForcePeriod;
    Tween::Delay(this, 0.5f, [this, config] {
        // SetFlyState resets these two only when the state changes, so they are set here for a
        // butterfly that already counts as FLYING. OnUpdate does nothing until started is true.
        inStateTime = 0;
        timeCheckState = config->checkStatePeriod;
        started = true;
        SetFlyState();
    });
}

// Picks a point between the edge nodes on the ground and lifts it towards the camera, so the
// chosen height doesn't carry it out of view. If an edge or the camera is missing, the butterfly's
// own position comes back.
Vec3 ButterflyController::GetRandomDes() const {
    const Ref<BasketSetEdge> edge = BasketSetEdge::Ins();
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!edge || !config || !edge->mainCamera) return GetNode().Position();
    const Ref<Node>& l = isFar ? edge->leftFarButterfly : edge->leftButterfly;
    const Ref<Node>& r = isFar ? edge->rightFarButterfly : edge->rightButterfly;
    const Ref<Node>& b = isFar ? edge->botFarButterfly : edge->botButterfly;
    const Ref<Node>& t = isFar ? edge->topFarButterfly : edge->topButterfly;
    if (!l || !r || !b || !t) return GetNode().Position();
    const float x0 = Draw().Range(l->Position().x, r->Position().x);
    const float z0 = Draw().Range(b->Position().z, t->Position().z);
    const zelto::Range& range = isFar ? config->farYRange : config->yRange;
    // The height drifts by at most 0.2 per destination, so flights stay fairly level. From y 3
    // with a range of 2 to 3.1, the result lies between 2.8 and 3.1.
    const float h = std::clamp(GetNode().Position().y + Draw().Range(-0.2f, 0.2f), range.min, range.max);
    return LiftToHeight({x0, 0, z0}, h, edge->mainCamera->Position());
}

// Serves both as take-off and as the choice of the next leg when a destination is reached in
// flight.
void ButterflyController::SetFlyState() {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    // Skipped between legs, so inStateTime counts the whole flight and the chance of asking for a
    // flower keeps growing across destinations.
    if (state != ButterflyState::FLYING) {
        inStateTime = 0;
        timeCheckState = config ? config->checkStatePeriod : 1;
        if (animator) animator->SetTrigger(ButterflyAnimParamID::tFly);
    }
    desPos = GetRandomDes();
    state = ButterflyState::FLYING;
    if (collider) collider->SetEnabled(false);
    desSpeed = Draw().Range(1.0f, 1.5f);
    if (shadow) {
        ButterflyShadowPool::ReleaseShadow(shadow);
        // Clearing the reference matters: releasing the same shadow twice would put it in the pool
        // twice, and two butterflies could then share it.
        shadow = {};
    }
}

// Called by the forest once it has taken the flower off its list. From here this butterfly owns
// the flower until GiveFlowerBack. Clearing isWaitingFlower lets it queue again on its next
// flight.
void ButterflyController::SetToLandingState(Ref<BFFlowerPoint> flowerPoint) {
    state = ButterflyState::TOLANDING;
    fPoint = std::move(flowerPoint);
    isWaitingFlower = false;
    desSpeed = Draw().Range(1.0f, 2.0f);
}

// Puts the flower back in the list it came from, near or far, and clears fPoint so that it can't
// be returned twice.
void ButterflyController::GiveFlowerBack() {
    const Ref<ButterflyForest> forest = ButterflyForest::Ins();
    if (fPoint && forest) (isFar ? forest->farFlowerPoints : forest->flowerPoints).push_back(fPoint);
    fPoint = {};
}

void ButterflyController::OnPointerClick(PointerEvent&) {
    Scare();
}

void ButterflyController::Scare() {
    // Only a resting near butterfly reacts. One that is landing keeps its flower and finishes the
    // landing.
    if (isFar || state != ButterflyState::IDLING || !started) return;
    GiveFlowerBack();
    // From a standstill it gathers speed through SpeedStep instead of leaving at full pace.
    speed = 0;
    SetFlyState();
}

// One frame of flight, shared by FLYING and TOLANDING. OnUpdate has already made sure that the
// settings exist, so config is used here without a test.
void ButterflyController::FlyStep(float dt) {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    Node& node = GetNode();
    speed = SpeedStep(speed, desSpeed, dt);
    Vec3 forward = Forward(node);
    if (animator) animator->SetFloat(ButterflyAnimParamID::fSpeed, WingBeat(speed, forward));
    const Vec3 position = node.Position();
    if (state == ButterflyState::TOLANDING && fPoint) {
        const Vec3 flower = fPoint->GetNode().Position();
        // Aims 0.1 short of the flower, leaning from the butterfly's side towards +z, which leaves
        // a short way for the landing to ease over. Coming in from +x, the aim is about (0.07, 0,
        // 0.07) off the flower. Coming in from straight -z, the sum is zero and the aim is the
        // flower itself.
        desPos = flower + 0.1f * Normalized(Normalized(position - flower) + Vec3(0, 0, 1));
    }
    const float beta = Angle({0, 0, 1}, desPos - position);
    const float gamma = Angle({0, 0, 1}, forward);
    // When the heading and the goal both lie within 45 degrees of +z, or both within 45 of -z, it
    // steers to its heading mirrored in x and y, which makes it weave. A heading of (0.5, 0, 0.87)
    // steers towards (-0.5, 0, 0.87). In other cases it turns to the goal.
    const Vec3 look = (beta <= 45 && gamma <= 45) || (beta >= 135 && gamma >= 135)
                          ? Vec3(-forward.x, -forward.y, forward.z)
                          : desPos - position;
    // On the goal itself there is no direction to look in, so the rotation is kept.
    if (glm::length(look) > 0) {
        // The turn is limited by speed: at 1.5 and a 0.02 s frame it is at most 5.4 degrees, and
        // at a standstill there is none.
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(look, {0, 0, 1}), 180 * speed * dt));
    }
    if (timeCheckForce >= config->checkForcePeriod) {
        timeCheckForce = 0;
        desForce = {Draw().Range(-0.5f, 0.5f), Draw().Range(-0.5f, 0.5f), Draw().Range(-0.5f, 0.5f)};
    } else {
        // Closes the gap evenly over the time left, so force meets desForce as the period ends.
        // With 0.5 s left and a 0.1 s frame, a fifth of the gap goes. The branch above keeps the
        // divisor over zero.
        force += (desForce - force) * dt / (config->checkForcePeriod - timeCheckForce);
        timeCheckForce += dt;
    }
    forward = Forward(node);
    // Uses the heading after the turn. The force pushes the path off that heading without turning
    // the butterfly.
    node.SetPosition(position + (forward + force) * speed * (isFar ? config->farSpeedScale : config->speedScale) * dt);
}

void ButterflyController::OnUpdate() {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!started || !config) return;
    const float dt = Time::Delta();
    inStateTime += dt;
    switch (state) {
        case ButterflyState::FLYING:
            FlyStep(dt);
            if (glm::distance(GetNode().Position(), desPos) <= 0.01f) SetFlyState();
            if (!isWaitingFlower && inStateTime > timeCheckState) {
                // The chance grows with time in the air. With flyingDuration 20, a check at 5 s
                // succeeds about one time in four, and beyond 20 s it is certain. A failed check
                // waits another checkStatePeriod.
                if (Draw().Range(0.0f, config->flyingDuration) < inStateTime) {
                    // Keeps it from joining the queue again while it flies on and waits for a
                    // flower.
                    isWaitingFlower = true;
                    if (const Ref<ButterflyForest> forest = ButterflyForest::Ins())
                        (isFar ? forest->farWaitFlowerQueue : forest->waitFlowerQueue).emplace_back(this);
                } else {
                    timeCheckState += config->checkStatePeriod;
                }
            }
            break;
        case ButterflyState::TOLANDING:
            FlyStep(dt);
            if (fPoint && glm::distance(GetNode().Position(), desPos) <= 0.01f) {
                state = ButterflyState::LANDING;
                // Starts just above 1 so that the wings slow down during the landing: at 0.5 per
                // second, speed falls back to about 1 in 0.2 s.
                speed = 1.1f;
                landingTime = 0;
                landingVector = GetNode().Position() - fPoint->GetNode().Position();
                const float angle =
                    glm::degrees(glm::angle(glm::inverse(GetNode().Rotation()) * fPoint->GetNode().Rotation()));
                // Takes the shorter way round, so 300 degrees counts as 60, and spreads it over
                // the landing so that the turn and the slide end together.
                landingAngleOverTime = std::min(angle, 360 - angle) / config->landingDuration;
            }
            break;
        case ButterflyState::LANDING: {
            if (!fPoint) break;
            Node& flower = fPoint->GetNode();
            GetNode().SetPosition(flower.Position() +
                                  LandingOffset(landingVector, landingTime, config->landingDuration));
            GetNode().SetRotation(RotateTowards(GetNode().Rotation(), flower.Rotation(), landingAngleOverTime * dt));
            if (speed > 1) {
                speed -= 0.5f * dt;
                if (animator) animator->SetFloat(ButterflyAnimParamID::fSpeed, speed);
            }
            landingTime += dt;
            if (landingTime >= config->landingDuration) {
                // The last offset was worked out before landingTime grew, so a little of it may
                // remain. This sets the butterfly exactly on the flower.
                GetNode().SetPosition(flower.Position());
                state = ButterflyState::IDLING;
                if (animator) {
                    animator->SetTrigger(ButterflyAnimParamID::tLanding);
                    if (!fPoint->idleTypes.empty())
                        animator->SetInteger(ButterflyAnimParamID::iIdleType,
                                             fPoint->idleTypes[Draw().Index(fPoint->idleTypes.size())]);
                }
                // Rest time is counted from touchdown, not from the start of the approach.
                inStateTime = 0;
                timeCheckState = config->checkStatePeriod;
                if (!isFar) shadow = ButterflyShadowPool::GetShadow(GetNode());
                if (collider) collider->SetEnabled(true);
            }
            break;
        }
        case ButterflyState::IDLING:
            if (inStateTime > timeCheckState) {
                // The same growing chance as in flight, measured against idlingDuration.
                if (Draw().Range(0.0f, config->idlingDuration) < inStateTime) {
                    GiveFlowerBack();
                    // The old force is dropped and the full timer has the first FlyStep draw a new
                    // one, so no push from the earlier flight carries over.
                    force = Vec3(0);
                    speed = 0;
                    timeCheckForce = config->checkForcePeriod;
                    SetFlyState();
                } else {
                    timeCheckState += config->checkStatePeriod;
                }
            }
            break;
    }
}

// The forest.

void ButterflyForest::Describe(Fields& f) {
    f.Optional("butterflyContainer", butterflyContainer);
    f.Optional("farButterflyContainer", farButterflyContainer);
}

void ButterflyForest::OnStart() {
    instance = Ref<ButterflyForest>(this);
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!config) return;
    // Draws are independent, so a kind can appear more than once. The loads are not waited for,
    // and butterflies join as their models arrive.
    for (int i = 0; i < 5; ++i)
        if (const ButterflyConfig* kind = RandomKind()) LoadButterfly(*kind);
    for (int i = 0; i < config->farButterflyCount; ++i)
        if (const ButterflyConfig* kind = RandomKind()) LoadFarButterfly(*kind);
}

void ButterflyForest::OnDestroy() {
    // Clears the shared reference only if it still points here, so a forest that has since taken
    // over is left in place.
    if (instance.Get() == this) instance = {};
}

void ButterflyForest::LoadButterfly(const ButterflyConfig& config) {
    Load(config, false, true);
}

void ButterflyForest::LoadFarButterfly(const ButterflyConfig& config) {
    Load(config, true, true);
}

void ButterflyForest::Test() {
    if (const ButterflyConfig* kind = RandomKind()) Load(*kind, false, false);
}

Task<> ButterflyForest::Load(const ButterflyConfig& config, bool far, bool isStart) {
    // Kept by the settings, which live as long as the app.
    co_await config.model.LoadAssetAsync();
    const Ref<Node> parent = far ? farButterflyContainer : butterflyContainer;
    const Ref<Node> copy = CopyModel(config, parent ? *parent : GetNode());
    if (!copy) {
        Log::Warning("a garden butterfly's model did not load: {}", config.model.assetReference);
        co_return;
    }
    // A far one starts itself.
    if (far) {
        copy->Add<ButterflyFarController>();
    } else {
        copy->Add<ButterflyController>()->SetStart(isStart);
    }
}

void ButterflyForest::OnUpdate() {
    // Each queue serves at most one butterfly a frame, the one that asked first.
    const auto serve = [](std::deque<Ref<ButterflyController>>& queue, std::vector<Ref<BFFlowerPoint>>& flowers) {
        while (!queue.empty() && !queue.front()) queue.pop_front();
        // With no free flower the butterfly keeps its place in the queue and goes on flying.
        if (queue.empty() || flowers.empty()) return;
        const Ref<ButterflyController> butterfly = queue.front();
        queue.pop_front();
        const size_t at = Draw().Index(flowers.size());
        // Copied before the erase, which would shift another flower into this slot. Off the list,
        // it can't be given to a second butterfly.
        Ref<BFFlowerPoint> flower = flowers[at];
        flowers.erase(flowers.begin() + static_cast<std::ptrdiff_t>(at));
        butterfly->SetToLandingState(std::move(flower));
    };
    serve(farWaitFlowerQueue, farFlowerPoints);
    serve(waitFlowerQueue, flowerPoints);
}

// Shadows.

namespace {

// The shadow's picture: on its root or its first child, which lays it flat.
Ref<MeshRenderer> SpotOf(const Node& shadow) {
    if (const Ref<MeshRenderer> own = shadow.Get<MeshRenderer>()) return own;
    return shadow.ChildCount() > 0 ? shadow.Child(0).Get<MeshRenderer>() : Ref<MeshRenderer>{};
}

} // namespace

void ButterflyShadowPool::OnStart() {
    instance = Ref<ButterflyShadowPool>(this);
    if (GetNode().ChildCount() > 0) prefab = Ref<Node>(&GetNode().Child(0));
    // Faded in to the alpha the template is drawn with.
    if (prefab)
        if (const Ref<MeshRenderer> spot = SpotOf(*prefab)) spotAlpha = spot->GetColor().a;
}

void ButterflyShadowPool::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

Ref<Node> ButterflyShadowPool::GetShadow(const Node& target) {
    const Ref<ButterflyShadowPool> pool = instance;
    // Callers must accept an empty result: without a pool or a template the butterfly just rests
    // with no shadow.
    if (!pool || !pool->prefab) return {};
    Ref<Node> shadow;
    if (!pool->shadows.empty()) {
        shadow = pool->shadows.back();
        pool->shadows.pop_back();
    } else {
        shadow = Clone(*pool->prefab, pool->GetNode());
    }
    shadow->SetActive(true);
    shadow->SetPosition(target.Position());
    shadow->SetRotation(target.Rotation());
    if (const Ref<MeshRenderer> spot = SpotOf(*shadow)) {
        // A new clone carries the template's alpha, so it is cleared before the fade in.
        spot->SetColor(spot->GetColor().WithAlpha(0));
        Tween::Fade(spot, pool->spotAlpha, 1);
    }
    return shadow;
}

void ButterflyShadowPool::ReleaseShadow(const Ref<Node>& shadow) {
    const Ref<ButterflyShadowPool> pool = instance;
    if (!pool || !shadow) return;
    // The shadow rejoins the pool only after its one-second fade out, so a butterfly landing
    // meanwhile can't take one that is still fading.
    const auto done = [pool, shadow] {
        shadow->SetActive(false);
        pool->shadows.push_back(shadow);
    };
    if (const Ref<MeshRenderer> spot = SpotOf(*shadow)) {
        Tween::Fade(spot, 0, 1).OnComplete(pool.Get(), done);
    } else {
        done();
    }
}

// Match butterflies.

void ButterflyMatch::Perform(Vec3 position) {
    // Everything is set before the node is activated, so its first update already starts at the
    // match.
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetRotation(FromEuler({0, Draw().Range(0.0f, 360.0f), 0}));
    sign = 2 * Draw().Range(0, 2) - 1;
    // Shifts the phase of the sway in OnUpdate, so butterflies from one match don't flutter in
    // step.
    offset = Draw().Range(0.0f, 100.0f);
    moveOnXAxis = MovesOnXAxis(Forward(node));
    node.SetActive(true);
}

void ButterflyMatch::OnUpdate() {
    const float dt = Time::Delta();
    Node& node = GetNode();
    // Sways between -0.5 and 0.5, about once every 0.84 s.
    const float w = 0.5f * std::sin(offset + 7.5f * Time::Now());
    // The full unit goes along the chosen axis and the sway along the other two, so it wavers but
    // always makes headway. Its random first heading is turned towards this at up to 180 degrees a
    // second.
    const Vec3 d = moveOnXAxis ? Vec3(static_cast<float>(sign), w, w) : Vec3(w, w, static_cast<float>(sign));
    node.SetRotation(RotateTowards(node.Rotation(), LookRotation(d, {0, 1, 0}), 180 * dt));
    node.SetPosition(node.Position() + Forward(node) * 2.0f * dt);
    const Vec3 p = node.Position();
    // Past 5 units along its axis the flight is over. The event hands the butterfly back to its
    // pool for another match.
    if (std::abs(moveOnXAxis ? p.x : p.z) > 5) {
        node.SetActive(false);
        GameEventController::OnButterflyRelease(Ref<ButterflyMatch>(this));
    }
}

void ButterflyMatchPool::Describe(Fields& f) {
    f.Optional("particleTrail", particleTrail);
}

void ButterflyMatchPool::OnCreate() {
    LoadMoreButterfly();
}

void ButterflyMatchPool::OnEnable() {
    GameEventController::OnTileMatchingEnd.Add(this, &ButterflyMatchPool::Match);
    GameEventController::OnButterflyRelease.Add(this, &ButterflyMatchPool::ReleaseButterfly);
}

void ButterflyMatchPool::OnDisable() {
    GameEventController::OnTileMatchingEnd.Remove(this);
    GameEventController::OnButterflyRelease.Remove(this);
}

void ButterflyMatchPool::LoadMoreButterfly() {
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (!config) return;
    // A kind whose model is in joins at once, so that a refill lands before the next draw; the others as they load.
    for (size_t i = 0; i < config->butterflyConfigs.size(); ++i) {
        if (config->butterflyConfigs[i].model.AssetAs<Template<>>()) {
            AddButterfly(config->butterflyConfigs[i]);
        } else {
            LoadKind(i);
        }
    }
}

// Takes an index, not a reference, because the list may change during the load. The settings and
// the index are checked again after the wait.
Task<> ButterflyMatchPool::LoadKind(size_t index) {
    // The settings' own record loads, so that the next refill finds its model in.
    co_await ButterflyManageConfig::Ins()->butterflyConfigs[index].model.LoadAssetAsync();
    const ButterflyManageConfig* config = ButterflyManageConfig::Ins();
    if (config && index < config->butterflyConfigs.size()) AddButterfly(config->butterflyConfigs[index]);
}

void ButterflyMatchPool::AddButterfly(const ButterflyConfig& kind) {
    const Ref<Node> copy = CopyModel(kind, GetNode());
    if (!copy) return;
    // Hidden before ButterflyMatch is added, so it doesn't fly until Perform shows it.
    copy->SetActive(false);
    copy->SetLocalScale(0.6f);
    if (particleTrail) particleTrail.Instantiate(copy);
    butterflyLs.push_back(copy->Add<ButterflyMatch>());
}

Ref<ButterflyMatch> ButterflyMatchPool::GetButterfly() {
    if (butterflyLs.empty()) return {};
    const size_t at = Draw().Index(butterflyLs.size());
    Ref<ButterflyMatch> butterfly = butterflyLs[at];
    butterflyLs.erase(butterflyLs.begin() + static_cast<std::ptrdiff_t>(at));
    // Refills early: drawing from 4 leaves 3, which adds one of each kind that has loaded and
    // starts loading the rest.
    if (butterflyLs.size() <= 3) LoadMoreButterfly();
    return butterfly;
}

void ButterflyMatchPool::Match(Vec3 position) {
    if (butterflyLs.empty()) return;
    // A draw may still come back empty when the refill is waiting for models, in which case fewer
    // butterflies fly out.
    for (int i = 0; i < NUMBUTTERFLY; ++i)
        if (const Ref<ButterflyMatch> butterfly = GetButterfly()) butterfly->Perform(position);
}

void ButterflyMatchPool::ReleaseButterfly(Ref<ButterflyMatch> butterfly) {
    // The event carries no pool, so the parent shows whether the butterfly belongs to this one.
    if (butterfly && butterfly->GetNode().Parent() == &GetNode()) butterflyLs.push_back(std::move(butterfly));
}

// The loading butterfly.

void UILoadingButterfly::Describe(Fields& f) {
    f.Optional("rectTransform", rectTransform);
    f.Optional("butterflyFrame", butterflyFrame);
    f.Optional("particle", particle);
}

void UILoadingButterfly::OnEnable() {
    const std::optional<LoadingPlan> plan = PlanLoading(static_cast<float>(UserProperty::LoadingDuration()));
    const ButterflyConfig* kind = RandomKind();
    // The view never waits: a model that has not loaded yet, or a loading time without length, shows no butterfly.
    if (!plan || !kind) return;
    copy = CopyModel(*kind, GetNode());
    if (!copy) return;
    copy->SetLocalScale(200);
    copy->SetLocalPosition(copy->LocalPosition() + Vec3(0, 0, -200));
    // Our model's wings rest flat, so a turn about its length shows them edge-on, a blob; tipped up towards the
    // screen it shows them spread, flapping as it crosses. The hub's light falls from above, so the copy is brightened
    // to read against the dark screen.
    copy->SetLocalEulerAngles({-70, 0, 0});
    for (const Ref<MeshRenderer>& renderer : copy->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->SetColor(renderer->GetColor() * Color(1.4f, 1.4f, 1.4f, 1));
    }
    const Ref<Animator> animator = copy->Get<Animator>();
    if (animator) animator->SetSpeed(plan->animatorSpeed);
    if (particle) {
        if (const Ref<Particles> effect = particle->Get<Particles>()) {
            // The duration is set before the restart, so the trail lasts as long as the crossing.
            effect->settings.duration = plan->crossSeconds;
            effect->Restart();
        }
    }
    if (rectTransform && butterflyFrame) {
        // Goes back to the left start, as the last show leaves it at the far end. The move runs on
        // unscaled time, so a changed game speed doesn't stretch it.
        rectTransform->SetAnchoredPosition({0, rectTransform->AnchoredPosition().y});
        Tween::AnchorMoveX(rectTransform, butterflyFrame->Size().x, plan->crossSeconds).Unscaled();
    }
    if (animator)
        Tween::Delay(this, plan->landingDelay, [animator] {
            // Tested again because the view may have closed during the delay, and OnDisable
            // destroys the model.
            if (animator) animator->SetTrigger(ButterflyAnimParamID::tLanding);
        });
}

void UILoadingButterfly::OnDisable() {
    // Made anew for each show.
    if (copy) copy->Destroy();
    copy = {};
}

Ref<ButterflySaveData> ButterflySaveData::Ins() {
    return zelto::LocalData::Get<ButterflySaveData>();
}

// The developer's test.

void TestButterflyFE::Describe(Fields& f) {
    f.Optional("butterflyForest", butterflyForest);
    f.Optional("effect", effect);
}

void TestButterflyFE::OnStart() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    // Missing settings count as cheats being off, so the test removes itself then too.
    if (!config || !config->CheatEnabled()) GetNode().Destroy();
}

void TestButterflyFE::OnUpdate() {
    if (!Input::GetKeyDown(Key::B) || !effect) return;
    const Ref<Node> shown = effect;
    const Ref<ButterflyForest> forest = butterflyForest;
    // Shows the effect at 0 s, moves it along the path from 1 s to 3 s, adds a butterfly at 6 s
    // and hides the effect at 7.5 s. The path ends over x 0 and z 0, where Test places its
    // butterfly.
    Tween::Sequence(this)
        .InsertCall(0, this,
                    [shown] {
                        shown->SetPosition({-0.25f, 8.25f, -0.35f});
                        shown->SetActive(true);
                    })
        .Insert(1,
                Tween::Path(shown, {{0, 8.25f, -0.1875f}, {0.125f, 8.25f, 0}, {0, 8.25f, 0.0625f}, {0, 8.25f, 0}}, 2))
        .InsertCall(6, this,
                    [forest] {
                        if (forest) forest->Test();
                    })
        .InsertCall(7.5f, this, [shown] { shown->SetActive(false); });
}

} // namespace Ziriz2::Butterfly
