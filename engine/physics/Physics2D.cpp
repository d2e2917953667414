/*
 * Answers questions about the Box2D world in terms of colliders. Overlaps and box casts first
 * collect fixtures by their bounding boxes and then test the real shapes; rays go through the
 * world's own ray cast. Fixtures are mapped back to their colliders and merged, so a collider made
 * of several shapes shows up once, and the single versions take the front of what the All versions
 * return. No query syncs by itself: each sees bodies where the last sync or step left them.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/physics/PhysicsWorld2D.h"

inline namespace engine {
namespace {

// Casts without an end stop here.
constexpr float Far = 1e4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Goes by the layer that the collider's node has now, not by Box2D's own filter bits.
bool Allowed(const b2Fixture* fixture, LayerMask layers) {
    return layers.Contains(PhysicsWorld2D::ColliderOf(fixture)->GetNode().Layer());
}

// The fixtures whose boxes meet `box`, in the tree's order.
std::vector<b2Fixture*> Candidates(const b2AABB& box, LayerMask layers) {
    // Box2D's tree holds one slightly enlarged box per shape child. A fixture can therefore be
    // listed more than once, or without really meeting `box`, and callers must test the shapes and
    // merge what they find.
    struct Gather final : b2QueryCallback {
        std::vector<b2Fixture*> found;
        LayerMask layers;
        bool ReportFixture(b2Fixture* fixture) override {
            if (Allowed(fixture, layers)) found.push_back(fixture);
            // True keeps the query going; false would end it at this fixture.
            return true;
        }
    } gather;
    gather.layers = layers;
    PhysicsWorld2D::World().QueryAABB(&gather, box);
    return gather.found;
}

// Keeps the order of first appearance, which the single overlap queries rely on when they take the
// front.
std::vector<Ref<Collider2D>> Unique(const std::vector<b2Fixture*>& fixtures) {
    std::vector<Ref<Collider2D>> colliders;
    for (const b2Fixture* fixture : fixtures) {
        Collider2D* collider = PhysicsWorld2D::ColliderOf(fixture);
        if (std::ranges::find(colliders, Ref<Collider2D>(collider)) == colliders.end())
            colliders.emplace_back(collider);
    }
    return colliders;
}

// `shape` must have a single child, as only its child 0 is tested. The other side may have many,
// such as the edges of a chain, and one overlapping child is enough to count the fixture.
std::vector<Ref<Collider2D>> OverlapShape(const b2Shape& shape, const b2Transform& pose, LayerMask layers) {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    std::vector<b2Fixture*> hits;
    for (b2Fixture* fixture : Candidates(box, layers)) {
        const b2Shape* other = fixture->GetShape();
        for (int child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, other, child, pose, fixture->GetBody()->GetTransform())) {
                hits.push_back(fixture);
                break;
            }
        }
    }
    return Unique(hits);
}

// Also fills `pose`, so it has to run before the pose is read. SetAsBox wants half extents: a size
// of (2, 1) becomes 1 and 0.5. The lower bound keeps a flat or empty size from making a polygon
// without area, and the angle goes from degrees to radians.
b2PolygonShape Box(Vec2 size, float angle, b2Transform& pose, Vec2 centre) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    pose.Set(ToB2(centre), angle * std::numbers::pi_v<float> / 180);
    return box;
}

// Stable, so hits at equal distance stay in the order in which they were found.
void SortByDistance(std::vector<RaycastHit2D>& hits) {
    std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
}

// Keeps the nearest hit of each collider.
void KeepNearest(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
    // There is at most one entry per collider, so the first match settles it. With 3 held, a hit
    // at 2 replaces it and one at 4 is dropped; an equal distance keeps the older entry.
    for (RaycastHit2D& held : hits) {
        if (held.collider != hit.collider) continue;
        if (hit.distance < held.distance) held = hit;
        return;
    }
    hits.push_back(hit);
}

} // namespace

Vec2 Physics2D::Gravity() {
    return FromB2(PhysicsWorld2D::World().GetGravity());
}

void Physics2D::SetGravity(Vec2 gravity) {
    PhysicsWorld2D::World().SetGravity(ToB2(gravity));
}

void Physics2D::SyncTransforms() {
    PhysicsWorld2D::SyncTransforms();
}

// The small box around the point only gathers candidates; TestPoint decides. Edge and chain shapes
// have no inside, so Box2D never finds a point in them.
std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point, LayerMask layers) {
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    std::vector<b2Fixture*> hits;
    for (b2Fixture* fixture : Candidates(box, layers))
        if (fixture->TestPoint(p)) hits.push_back(fixture);
    return Unique(hits);
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask layers) {
    const std::vector<Ref<Collider2D>> all = OverlapPointAll(point, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    // A radius of zero or less still gives a tiny circle, close to a point query.
    circle.m_radius = std::max(radius, b2_linearSlop);
    b2Transform pose;
    pose.Set(ToB2(centre), 0);
    return OverlapShape(circle, pose, layers);
}

Ref<Collider2D> Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const std::vector<Ref<Collider2D>> all = OverlapCircleAll(centre, radius, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask layers) {
    b2Transform pose;
    const b2PolygonShape box = Box(size, angle, pose, centre);
    return OverlapShape(box, pose, layers);
}

// Casts the box against each child of each candidate and keeps the nearest hit per collider. A
// cast that begins in an overlap yields distance 0 and a normal against the direction of travel.
std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                                LayerMask layers) {
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    // Without a direction there is nothing to divide by, and the result is empty.
    if (length <= 0) return hits;
    const Vec2 unit = direction / length;
    // The default distance is infinite, and infinity times a zero component of `unit` would be
    // NaN.
    distance = std::min(distance, Far);
    b2Transform pose;
    const b2PolygonShape box = Box(size, angle, pose, origin);
    b2AABB start;
    b2AABB end;
    box.ComputeAABB(&start, pose, 0);
    b2Transform moved = pose;
    moved.p += ToB2(unit * distance);
    box.ComputeAABB(&end, moved, 0);
    b2AABB swept;
    // Covers the whole path: a box reaching from -1 to 1 in x and moved by 10 searches from -1 to
    // 11.
    swept.Combine(start, end);
    for (b2Fixture* fixture : Candidates(swept, layers)) {
        Collider2D* collider = PhysicsWorld2D::ColliderOf(fixture);
        const b2Shape* shape = fixture->GetShape();
        const b2Transform& at = fixture->GetBody()->GetTransform();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2ShapeCastInput input;
            // A is the standing shape and B the moving box; only B is given a translation.
            input.proxyA.Set(shape, child);
            input.proxyB.Set(&box, 0);
            input.transformA = at;
            input.transformB = pose;
            input.translationB = ToB2(unit * distance);
            // b2ShapeCast reports no hit for shapes that overlap at the start, so that case has to
            // be caught first.
            if (b2TestOverlap(shape, child, &box, 0, at, pose)) {
                // Begun inside: the point is where they are nearest, at no distance.
                b2DistanceInput near;
                near.proxyA = input.proxyA;
                near.proxyB = input.proxyB;
                near.transformA = at;
                near.transformB = pose;
                near.useRadii = false;
                b2SimplexCache cache;
                // b2Distance reads the cache as a starting guess, so it must be marked empty.
                cache.count = 0;
                b2DistanceOutput output;
                b2Distance(&output, &cache, &near);
                KeepNearest(hits, {collider, FromB2(output.pointA), -unit, 0, 0});
                continue;
            }
            // `lambda` is the covered share of the translation: 0.25 of a cast of 8 is a distance
            // of 2.
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input)) continue;
            KeepNearest(
                hits, {collider, FromB2(output.point), FromB2(output.normal), output.lambda * distance, output.lambda});
        }
    }
    SortByDistance(hits);
    return hits;
}

// With no hit the result has no collider and tests false.
RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask layers) {
    const std::vector<RaycastHit2D> all = BoxCastAll(origin, size, angle, direction, distance, layers);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Box2D's ray cast passes over a solid shape that the ray starts inside, so those colliders are
// added first through a point query. Their distance of 0 then holds against any later hit on the
// same collider.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    if (length <= 0) return hits;
    const Vec2 unit = direction / length;
    distance = std::min(distance, Far);
    // A ray that begins inside a collider hits it where it begins.
    for (const Ref<Collider2D>& inside : OverlapPointAll(origin, layers))
        KeepNearest(hits, {inside, origin, -unit, 0, 0});
    struct Gather final : b2RayCastCallback {
        std::vector<RaycastHit2D>* hits;
        LayerMask layers;
        float distance;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            if (Allowed(fixture, layers))
                KeepNearest(*hits, {PhysicsWorld2D::ColliderOf(fixture), FromB2(point), FromB2(normal),
                                    fraction * distance, fraction});
            // 1 leaves the ray at full length so that every fixture along it is reported. They
            // come in no order of distance, hence the sort below.
            return 1;
        }
    } gather;
    gather.hits = &hits;
    gather.layers = layers;
    gather.distance = distance;
    // Box2D asserts that a ray has length, so with a distance of 0 only the colliders around the
    // origin are returned.
    if (distance > 0) PhysicsWorld2D::World().RayCast(&gather, ToB2(origin), ToB2(origin + unit * distance));
    SortByDistance(hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layers);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Tries every pair of shape children and keeps the closest. If either collider has no fixtures, no
// pair is tried and `isValid` stays false.
ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    ColliderDistance2D result;
    for (const b2Fixture* fa : a.Fixtures()) {
        for (const b2Fixture* fb : b.Fixtures()) {
            for (int ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca) {
                for (int cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb) {
                    b2DistanceInput input;
                    input.proxyA.Set(fa->GetShape(), ca);
                    input.proxyB.Set(fb->GetShape(), cb);
                    input.transformA = fa->GetBody()->GetTransform();
                    input.transformB = fb->GetBody()->GetTransform();
                    // A circle's proxy is just its centre with a radius. Counting radii measures
                    // between surfaces: centres 5 apart with radii 1 and 2 are 2 apart.
                    input.useRadii = true;
                    b2SimplexCache cache;
                    cache.count = 0;
                    b2DistanceOutput output;
                    b2Distance(&output, &cache, &input);
                    const bool overlapped =
                        b2TestOverlap(fa->GetShape(), ca, fb->GetShape(), cb, input.transformA, input.transformB);
                    const float distance = overlapped ? 0 : output.distance;
                    // The first pair is taken whatever its distance, since the default of 0 would
                    // otherwise beat it.
                    if (!result.isValid || distance < result.distance) {
                        result = {true, distance, overlapped, FromB2(output.pointA), FromB2(output.pointB)};
                    }
                }
            }
        }
    }
    return result;
}

} // namespace engine
