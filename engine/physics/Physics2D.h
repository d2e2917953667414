// The 2D world as a whole: gravity, the sync of transforms, queries and what colliders learn of their contacts.
//
// The world steps in the engine's fixed steps, by scaled time. Before a step it takes the transforms that code has set
// since; after it, nodes follow their bodies, and then the contacts' enter, stay and exit reach the listeners on the
// colliders' nodes and on their bodies' nodes. Whatever a listener destroys or changes acts after the step. Queries see
// triggers too, and only what is simulated.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LayerMask.h"

inline namespace engine {

class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point{0};
    // From the other collider towards this one.
    Vec2 normal{0};
    // Negative where they overlap.
    float separation = 0;
};

struct Collision2D {
    // The one that hears of it, and the one it met.
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    std::vector<ContactPoint2D> contacts;
    // The other's velocity at the first contact point, less this one's.
    Vec2 relativeVelocity{0};
};

// A component on a collider's node, or on its body's node, that wants to hear of contacts.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    // Along the cast; 0 for a collider that the cast began inside.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct ColliderDistance2D {
    bool isValid = false;
    // 0 when they overlap.
    float distance = 0;
    bool isOverlapped = false;
    // The nearest points of each.
    Vec2 pointA{0};
    Vec2 pointB{0};
};

namespace Physics2D {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

Vec2 Gravity();
void SetGravity(Vec2 gravity);

// Takes the transforms that code has set on bodies' and colliders' nodes into the world now, as queries need after a
// move. Each step does so by itself first.
void SyncTransforms();

// The first in the order of the world's tree; All gives every one, each collider once.
Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = {});
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers = {});
std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 centre, float radius, LayerMask layers = {});
Ref<Collider2D> OverlapCircle(Vec2 centre, float radius, LayerMask layers = {});
// A box turned by `angle` degrees about its centre.
std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask layers = {});

// Nearest first, with the point where the moving box first touches each collider.
std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = Unlimited,
                                     LayerMask layers = {});
RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = Unlimited,
                     LayerMask layers = {});
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Unlimited, LayerMask layers = {});
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Unlimited, LayerMask layers = {});

ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);

} // namespace Physics2D
} // namespace engine
