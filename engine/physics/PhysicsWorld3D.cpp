#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/Node.h"

inline namespace engine {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

const Collider3D* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<const Collider3D*>(object->getUserPointer()) : nullptr;
}

int LayerOf(const btCollisionObject* object) {
    const Collider3D* collider = ColliderOf(object);
    return collider ? collider->GetNode().Layer() : 0;
}

int dampingRound = 0;

// Pairs meet only when their layers collide.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return PhysicsLayers::Collide(LayerOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                                      LayerOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
    }
};

// A body that touches others and barely moves is only trembling in the solver: it keeps a share of that motion each
// step, so that piles come to rest. A body in free fall, or one that really slides or topples, soon goes faster than
// this: gravity alone would keep it at 0.75 × 0.196 / 0.25 = 0.59 units a second, above the speed below which it is
// damped.
constexpr float RestingSpeed = 0.4f;
constexpr float RestingTurn = 0.5f;
constexpr float RestingShare = 0.75f;

void DampResting(btDynamicsWorld* world, btScalar) {
    btDispatcher* dispatcher = world->getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        for (const btCollisionObject* object : {manifold->getBody0(), manifold->getBody1()}) {
            btRigidBody* body = btRigidBody::upcast(const_cast<btCollisionObject*>(object));
            if (!body || body->isStaticOrKinematicObject() || !body->isActive()) continue;
            if (body->getLinearVelocity().length2() > RestingSpeed * RestingSpeed ||
                body->getAngularVelocity().length2() > RestingTurn * RestingTurn)
                continue;
            // Marked for this substep, so that a body with many contacts is damped once.
            if (body->getUserIndex2() == dampingRound) continue;
            body->setUserIndex2(dampingRound);
            body->setLinearVelocity(body->getLinearVelocity() * RestingShare);
            body->setAngularVelocity(body->getAngularVelocity() * RestingShare);
        }
    }
    ++dampingRound;
}

// The collision pools are filled in one go when the world is made, on the frame that first needs physics; a few
// hundred touching pairs is what the piles reach, and a pool that runs out takes more from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

// The solver's rows for the contacts of a step grow to the most that any step has had, and stay so between steps. A
// world with nothing in it that moves by itself gives them back, so that a pile larger than any before doesn't leave
// its room standing while no pile does, as between two levels; the next pile takes it again in a few doublings.
struct Solver final : btSequentialImpulseConstraintSolver {
    void GiveBackRoom() {
        if (Room() == 0) return;
        m_tmpSolverContactConstraintPool.clear();
        m_tmpSolverContactFrictionConstraintPool.clear();
        m_tmpSolverContactRollingFrictionConstraintPool.clear();
        m_orderTmpConstraintPool.clear();
        m_orderFrictionConstraintPool.clear();
    }
    int Room() const {
        return m_tmpSolverContactConstraintPool.capacity() + m_tmpSolverContactFrictionConstraintPool.capacity() +
               m_tmpSolverContactRollingFrictionConstraintPool.capacity();
    }
};

// Whether a body that forces move is in the world: only such a body gives the solver rows.
bool AnyMoving(const btDiscreteDynamicsWorld& world) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (!objects[i]->isStaticOrKinematicObject()) return true;
    }
    return false;
}

struct State {
    State()
        : configuration(PoolSizes()),
          dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity({0, -9.81f, 0});
        // A body still for this long goes to sleep, which is what lets a pile come to rest.
        gDeactivationTime = 0.2f;
        world.getSolverInfo().m_numIterations = 10;
        world.setInternalTickCallback(&DampResting);
        world.getSolverInfo().m_solverMode |=
            SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    Solver solver;
    btDiscreteDynamicsWorld world;
    LayerFilter filter;
    std::vector<Collider3D*> colliders;
    int layersRevision = 0;
};

State& TheState() {
    static State* state = [] {
        PhysicsStep::Join(&PhysicsWorld3D::Step);
        return new State;
    }();
    return *state;
}

bool OnLayers(const btCollisionObject* object, LayerMask layers) {
    const Collider3D* collider = ColliderOf(object);
    return collider && layers.Contains(collider->GetNode().Layer());
}

struct ClosestRay final : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, LayerMask layers)
        : ClosestRayResultCallback(from, to), layers(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return OnLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject), layers);
    }

    LayerMask layers;
};

struct ClosestSweep final : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, LayerMask layers)
        : ClosestConvexResultCallback(from, to), layers(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return OnLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject), layers);
    }

    LayerMask layers;
};

// A change of the layers' matrix forgets the pairs made under the old one.
void Refilter(State& state) {
    if (state.layersRevision == PhysicsLayers::Revision()) return;
    state.layersRevision = PhysicsLayers::Revision();
    for (Collider3D* collider : state.colliders) {
        if (btBroadphaseProxy* proxy = collider->Object()->getBroadphaseHandle())
            state.world.getPairCache()->cleanProxyFromPairs(proxy, &state.dispatcher);
    }
}

} // namespace

Vec3 PhysicsWorld3D::Gravity() {
    return FromBullet(TheState().world.getGravity());
}

void PhysicsWorld3D::SetGravity(Vec3 gravity) {
    State& state = TheState();
    state.world.setGravity(ToBullet(gravity));
    for (Collider3D* collider : state.colliders) {
        if (btRigidBody* body = collider->Body()) {
            if (body->getGravity() != btVector3(0, 0, 0)) body->setGravity(ToBullet(gravity));
            body->activate();
        }
    }
}

btDiscreteDynamicsWorld& PhysicsWorld3D::World() {
    return TheState().world;
}

void PhysicsWorld3D::Register(Collider3D& collider) {
    TheState().colliders.push_back(&collider);
}

void PhysicsWorld3D::Unregister(Collider3D& collider) {
    std::erase(TheState().colliders, &collider);
}

void PhysicsWorld3D::SyncTransforms() {
    State& state = TheState();
    Refilter(state);
    bool moved = false;
    for (Collider3D* collider : state.colliders) moved = collider->PullFromNode() || moved;
    if (moved) state.world.updateAabbs();
}

void PhysicsWorld3D::Step(float seconds) {
    State& state = TheState();
    if (!state.colliders.empty()) {
        SyncTransforms();
        state.world.stepSimulation(seconds, 0, seconds);
        for (Collider3D* collider : state.colliders) collider->PushToNode();
    }
    if (!AnyMoving(state.world)) state.solver.GiveBackRoom();
}

int PhysicsWorld3D::SolverRoom() {
    return TheState().solver.Room();
}

std::optional<RaycastHit3D> PhysicsWorld3D::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const float length = glm::length(ray.direction);
    if (length <= 0 || maxDistance <= 0) return std::nullopt;
    SyncTransforms();
    const float reach = std::min(maxDistance, Unlimited);
    const Vec3 direction = ray.direction / length;
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * reach);
    ClosestRay result(from, to, layers);
    TheState().world.rayTest(from, to, result);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit3D{const_cast<Collider3D*>(ColliderOf(result.m_collisionObject)),
                        FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld.normalized()),
                        result.m_closestHitFraction * reach};
}

std::optional<RaycastHit3D> PhysicsWorld3D::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                       LayerMask layers) {
    const float length = glm::length(ray.direction);
    if (length <= 0 || maxDistance <= 0 || radius <= 0) return std::nullopt;
    SyncTransforms();
    const float reach = std::min(maxDistance, Unlimited);
    const Vec3 direction = ray.direction / length;
    btTransform from;
    from.setIdentity();
    from.setOrigin(ToBullet(ray.origin));
    btTransform to = from;
    to.setOrigin(ToBullet(ray.origin + direction * reach));
    const btSphereShape sphere(radius);
    ClosestSweep result(from.getOrigin(), to.getOrigin(), layers);
    TheState().world.convexSweepTest(&sphere, from, to, result);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit3D{const_cast<Collider3D*>(ColliderOf(result.m_hitCollisionObject)),
                        FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld.normalized()),
                        result.m_closestHitFraction * reach};
}

} // namespace engine
