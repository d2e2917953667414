// The 3D world: it steps in the engine's fixed step, after the components' fixed updates, and answers queries along
// rays. Distances are in world units, gravity pulls along -y.
#pragma once

#include <optional>

#include "engine/core/maths/Vectors.h"
#include "engine/render/Bounds.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

class btDiscreteDynamicsWorld;

inline namespace engine {

class Collider3D;

struct RaycastHit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld3D {
public:
    static constexpr float Unlimited = 1e4f;

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    // The nearest collider on the layers along the ray (its direction of any length), within that distance.
    static std::optional<RaycastHit3D> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});
    // The first collider that a sphere of that radius meets as it moves along the ray. One it starts inside is not
    // found; `distance` is how far the sphere's centre went.
    static std::optional<RaycastHit3D> SphereCast(const Ray& ray, float radius, float maxDistance = Unlimited,
                                                  LayerMask layers = {});

    // What the fixed step does; tests and tools call it to run the world on its own.
    static void Step(float seconds);
    // Takes in the nodes that code has moved since the last step, as a query does first.
    static void SyncTransforms();
    // The contact rows that the solver keeps room for between steps; none once nothing touches.
    static int SolverRoom();

    // For the colliders.
    static btDiscreteDynamicsWorld& World();
    static void Register(Collider3D& collider);
    static void Unregister(Collider3D& collider);
};

} // namespace engine
