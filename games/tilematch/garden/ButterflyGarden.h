// The pair mode's garden: butterflies that wander over the basket, settle on flowers, rest and fly off; the three that
// rise from each matched pair; and the one that crosses the loading popup. The rules without a scene come first.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/async/Task.h"
#include "engine/core/maths/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "framework/core/definitions/properties/AssetReferenceDefinition.h"
#include "framework/core/maths/Range.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

inline namespace engine {
class Animator;
class BoxCollider3D;
class Image;
} // namespace engine

namespace Ziriz2::Butterfly {

// A ground point moved along its ray towards the camera until its height is `h`: it keeps its place on the screen.
Vec3 LiftToHeight(Vec3 ground, float h, Vec3 camera);
// One frame of the wavering speed: up by 0.5 to 0.7 a second, down by 0.5 while far above the target, else 0.7.
float SpeedStep(float speed, float desSpeed, float dt);
// The animator's "speed" while flying: faster wing beats when heading across the screen, never below 0.5.
float WingBeat(float speed, Vec3 forward);
// A near flower must lie 0.1 inside the screen's edges.
bool InsideScreen(Vec3 point, float left, float right, float bot, float top);
// The offset that is left from the flower `landingTime` into the landing: it shrinks with the square of what remains.
Vec3 LandingOffset(Vec3 start, float landingTime, float landingDuration);
// A match butterfly travels along x when its heading leans more to x than to z.
bool MovesOnXAxis(Vec3 forward);

// How the loading butterfly plays over a loading time of `seconds`; none for a time that is not above 0.
struct LoadingPlan {
    float animatorSpeed;
    float crossSeconds;
    float landingDelay;
};
std::optional<LoadingPlan> PlanLoading(float seconds);

enum class ButterflyState { FLYING = 0, TOLANDING = 1, LANDING = 2, IDLING = 3 };

struct ButterflyConfig {
    void Describe(Fields& f);

    int butterflyID = 0;
    // A template whose root carries an Animator with "fly", "landing" and the idle states.
    zelto::AssetReferenceDetail model;
};

class ButterflyManageConfig : public zelto::SingletonScriptObject<ButterflyManageConfig> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    std::vector<ButterflyConfig> butterflyConfigs;
    float flyingDuration = 12;
    float idlingDuration = 8;
    float checkStatePeriod = 1;
    float checkForcePeriod = 1.5f;
    float landingDuration = 0.6f;
    float butterflyScale = 1;
    zelto::Range yRange{0.6f, 1.0f};
    float speedScale = 1;
    int farButterflyCount = 3;
    float farButterflyScale = 0.6f;
    zelto::Range farYRange{1.2f, 1.6f};
    float farSpeedScale = 0.7f;
};

// The animator's parameter names.
struct ButterflyAnimParamID {
    static inline const std::string tFly = "fly";
    static inline const std::string tLanding = "landing";
    static inline const std::string fSpeed = "speed";
    static inline const std::string iIdleType = "idleType";
};

class BFFlowerPoint : public Component {
public:
    void Describe(Fields& f) override;

    float y = 0.3f;
    bool isFar = false;
    std::vector<int> idleTypes;

private:
    void OnStart() override;
    void Register();
};

// A near butterfly, or with `isFar` one far off that nobody can tap and that casts no shadow.
class ButterflyController : public Component, public PressHandler {
public:
    void SetStart(bool isStart);
    Vec3 GetRandomDes() const;
    void SetFlyState();
    void SetToLandingState(Ref<BFFlowerPoint> flowerPoint);
    // Only a resting near butterfly reacts: it gives back its flower and flies off.
    void OnPointerClick(PointerEvent& event) override;
    void Scare();

    bool isFar = false;
    Ref<Animator> animator;
    float speed = 1;
    float desSpeed = 1;
    Vec3 desPos{0};
    ButterflyState state = ButterflyState::IDLING;
    float inStateTime = 0;
    float timeCheckState = 0;
    Ref<Node> shadow;
    Vec3 force{0};
    Vec3 desForce{0};
    float timeCheckForce = 0;
    Ref<BFFlowerPoint> fPoint;
    bool isWaitingFlower = false;
    Vec3 landingVector{0};
    float landingTime = 0;
    float landingAngleOverTime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FlyStep(float dt);
    void GiveFlowerBack();
    bool started = false;
    Ref<BoxCollider3D> collider;
};

// A far butterfly: the same flight over the far area, on far flowers.
class ButterflyFarController : public ButterflyController {
public:
    ButterflyFarController() { isFar = true; }
};

class ButterflyForest : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<ButterflyForest> Ins() { return instance; }
    void LoadButterfly(const ButterflyConfig& config);
    void LoadFarButterfly(const ButterflyConfig& config);
    // One near butterfly of a random kind that takes off from above the middle.
    void Test();

    Ref<Node> butterflyContainer;
    Ref<Node> farButterflyContainer;
    std::deque<Ref<ButterflyController>> waitFlowerQueue;
    std::vector<Ref<BFFlowerPoint>> flowerPoints;
    std::deque<Ref<ButterflyController>> farWaitFlowerQueue;
    std::vector<Ref<BFFlowerPoint>> farFlowerPoints;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Task<> Load(const ButterflyConfig& config, bool far, bool isStart);
    static inline Ref<ButterflyForest> instance;
};

class ButterflyShadowPool : public Component {
public:
    static Ref<ButterflyShadowPool> Ins() { return instance; }
    // None when the scene has no pool. The shadow stays where it was put.
    static Ref<Node> GetShadow(const Node& target);
    static void ReleaseShadow(const Ref<Node>& shadow);

    std::vector<Ref<Node>> shadows;
    Ref<Node> prefab;
    float spotAlpha = 1;

private:
    void OnStart() override;
    void OnDestroy() override;
    static inline Ref<ButterflyShadowPool> instance;
};

// One of the three that rise from a match and flutter out of the scene.
class ButterflyMatch : public Component {
public:
    void Perform(Vec3 position);

    int sign = 1;
    float offset = 0;
    bool moveOnXAxis = false;

private:
    void OnUpdate() override;
};

class ButterflyMatchPool : public Component {
public:
    static constexpr int NUMBUTTERFLY = 3;
    void Describe(Fields& f) override;

    void Match(Vec3 position);
    void ReleaseButterfly(Ref<ButterflyMatch> butterfly);
    Ref<ButterflyMatch> GetButterfly();
    // One butterfly of every kind, as their models load.
    void LoadMoreButterfly();

    Template<> particleTrail;
    std::vector<Ref<ButterflyMatch>> butterflyLs;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> LoadKind(size_t index);
    void AddButterfly(const ButterflyConfig& kind);
};

// On the loading popup: a butterfly that crosses it while the loading time runs.
class UILoadingButterfly : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> rectTransform;
    Ref<Node> butterflyFrame;
    Ref<Node> particle;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Node> copy;
};

// The garden's place in the player's saves; it keeps nothing yet.
class ButterflySaveData : public zelto::BaseUserData {
public:
    static Ref<ButterflySaveData> Ins();
};

// For the developer's profile: B plays an effect above the basket and then lets a butterfly out from its middle.
class TestButterflyFE : public Component {
public:
    void Describe(Fields& f) override;

    Ref<ButterflyForest> butterflyForest;
    Ref<Node> effect;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Ziriz2::Butterfly
