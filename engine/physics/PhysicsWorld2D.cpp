/*
 * Ties nodes to a single Box2D world that is made on first use and stepped through PhysicsStep.
 * Box2D's user data leads back from a body to its BodyLink, from a fixture to its collider and
 * from a joint to its hinge. Step takes in moved nodes, advances the world, writes awake bodies
 * back to their nodes and then compares the touching pairs with those of the step before to tell
 * listeners. Fit hangs a collider's shapes on a Rigidbody2D's body or on a static one of its own,
 * and AddBody and RemoveBody redo that when bodies come and go.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "engine/core/Owner.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsStep.h"

inline namespace engine {
namespace {

constexpr float Degrees = 180 / std::numbers::pi_v<float>;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// How far a collider's placement in its body may drift before its shapes are built again.
constexpr float FitTolerance = 1e-4f;

// What a body of the world follows: a Rigidbody2D's node, or a lone collider's.
struct BodyLink {
    Node* node = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // The node's transform revision that the body last agreed with; a different one means the node
    // was moved from outside.
    uint32_t revision = 0;
};

// Every body in the world must carry a link, the ground included, because the loops over the body
// list read it unchecked.
BodyLink& LinkOf(const b2Body* body) {
    return *reinterpret_cast<BodyLink*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

int LayerOf(const b2Fixture* fixture) {
    return PhysicsWorld2D::ColliderOf(fixture)->GetNode().Layer();
}

// Replaces Box2D's default test, so category, mask and group bits on fixtures have no effect.
class LayerFilter final : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return PhysicsLayers::Collide(LayerOf(a), LayerOf(b)); }
};

// Box2D destroys a body's joints along with the body and announces each one here, so that the
// hinge doesn't keep a dead pointer. A joint destroyed directly, as in Break, isn't announced.
class JointWatch final : public b2DestructionListener {
    void SayGoodbye(b2Joint* joint) override {
        if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer))
            PhysicsWorld2D::ForgetJoint(*hinge);
    }
    void SayGoodbye(b2Fixture*) override {}
};

struct State {
    b2World world{b2Vec2(0, -9.81f)};
    LayerFilter filter;
    JointWatch watch;
    // Stands in as the first body for hinges on nodes without a Rigidbody2D. Its link is empty, so
    // syncing and stepping pass it by.
    b2Body* ground = nullptr;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> hinges;
    int layersRevision = 0;

    // Must not call Get, nor the CreateBody helper that uses it: the static in Get is still being
    // initialised at this point.
    State() {
        world.SetContactFilter(&filter);
        world.SetDestructionListener(&watch);
        b2BodyDef def;
        def.userData.pointer = reinterpret_cast<uintptr_t>(new BodyLink{});
        ground = world.CreateBody(&def);
        layersRevision = PhysicsLayers::Revision();
    }
};

State& Get() {
    // Held by pointer and never deleted, so the world stays usable while other statics are torn
    // down at exit.
    static State* state = [] {
        PhysicsStep::Join(&PhysicsWorld2D::Step);
        return new State;
    }();
    return *state;
}

b2Body* CreateBody(Node& node, Rigidbody2D* rigidbody, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    const PhysicsWorld2D::Pose pose = PhysicsWorld2D::PoseOf(node);
    def.position = pose.position;
    def.angle = pose.angle;
    // The body owns this link, and DestroyBody frees it. Storing the present revision keeps the
    // next sync from placing the body again.
    def.userData.pointer = reinterpret_cast<uintptr_t>(new BodyLink{&node, rigidbody, node.TransformRevision()});
    return Get().world.CreateBody(&def);
}

void DestroyBody(b2Body* body) {
    // The link is reached through the body, so it has to go first.
    delete &LinkOf(body);
    Get().world.DestroyBody(body);
}

// The parent's turn about z in degrees, read from where its x axis points in the world: an axis
// along (0, 1) gives 90.
float ParentAngle(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return 0;
    const Mat4& m = parent->WorldMatrix();
    return std::atan2(m[0][1], m[0][0]) * Degrees;
}

// Collider space to body space, as the x and y of the node's world matrix seen from the body.
glm::mat3 ToBody(const Collider2D& collider, const b2Body& body) {
    const Mat4& world = collider.GetNode().WorldMatrix();
    const glm::mat3 nodeToWorld(Vec3(world[0].x, world[0].y, 0), Vec3(world[1].x, world[1].y, 0),
                                Vec3(world[3].x, world[3].y, 1));
    const b2Transform& pose = body.GetTransform();
    const glm::mat3 bodyToWorld(Vec3(pose.q.c, pose.q.s, 0), Vec3(-pose.q.s, pose.q.c, 0), Vec3(pose.p.x, pose.p.y, 1));
    // Bodies have no scale, so the node's scale stays in the result. A node at x = 5 with scale 2,
    // under an unturned body at x = 3, gives an offset of 2 and a scale of 2.
    return glm::inverse(bodyToWorld) * nodeToWorld;
}

// Compares entry by entry: a scale going from 1 to 1.00005 still counts as near, 1.001 doesn't.
bool Near(const glm::mat3& a, const glm::mat3& b) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (std::abs(a[column][row] - b[column][row]) > FitTolerance) return false;
    return true;
}

// The contacts of one pair of colliders, after a step.
struct Touch {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    std::vector<ContactPoint2D> points;
    Vec2 relativeVelocity{0};
};

using PairKey = std::pair<const Collider2D*, const Collider2D*>;
// The pairs as of the last step. Keys are bare addresses used only for lookup; the Refs in Touch
// tell whether the colliders are still there.
std::map<PairKey, Touch> touching;

// Gathers one Touch per pair of colliders, however many fixtures of theirs meet. The lower address
// is always `a`, so a pair has the same key in every step, whichever way round Box2D holds it.
std::map<PairKey, Touch> CollectTouches() {
    std::map<PairKey, Touch> found;
    for (b2Contact* contact = Get().world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider2D* a = PhysicsWorld2D::ColliderOf(contact->GetFixtureA());
        Collider2D* b = PhysicsWorld2D::ColliderOf(contact->GetFixtureB());
        if (a == b) continue;
        bool flipped = a > b;
        if (flipped) std::swap(a, b);
        Touch& touch = found[{a, b}];
        if (!touch.a) {
            touch.a = a;
            touch.b = b;
            touch.trigger = a->IsTrigger() || b->IsTrigger();
        }
        // Sensors have no contact points in Box2D, so a trigger pair needs only its colliders.
        if (touch.trigger) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from its fixture A to B; ours from b to a.
        const Vec2 normal = Vec2(manifold.normal.x, manifold.normal.y) * (flipped ? 1.0f : -1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            const b2Vec2 point = manifold.points[i];
            touch.points.push_back({Vec2(point.x, point.y), normal, manifold.separations[i]});
        }
        // True only for the first contact that brings points to this pair, so later ones don't
        // overwrite the velocity.
        if (touch.points.size() == static_cast<size_t>(contact->GetManifold()->pointCount) && !touch.points.empty()) {
            const b2Vec2 p = manifold.points[0];
            const b2Body* bodyA = (flipped ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
            const b2Body* bodyB = (flipped ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
            // Velocity of b less that of a, both at the contact point and therefore with spin
            // included.
            const b2Vec2 v = bodyB->GetLinearVelocityFromWorldPoint(p) - bodyA->GetLinearVelocityFromWorldPoint(p);
            touch.relativeVelocity = Vec2(v.x, v.y);
        }
    }
    return found;
}

enum class Phase { Enter, Stay, Exit };

// Collects the listeners before calling any, because a call may add or remove components. Each is
// checked again just before its turn, as an earlier one may have destroyed or disabled it.
template <class Call>
void Tell(Collider2D& collider, Call call) {
    std::vector<Ref<Component>> listeners;
    const auto gather = [&](const Node& node) {
        for (const auto& component : node.Components())
            if (dynamic_cast<ContactListener2D*>(component.get())) listeners.emplace_back(component.get());
    };
    gather(collider.GetNode());
    // Only when the body sits on another node, or its listeners would hear everything twice.
    if (const Ref<Rigidbody2D> body = collider.AttachedRigidbody(); body && &body->GetNode() != &collider.GetNode())
        gather(body->GetNode());
    for (const Ref<Component>& listener : listeners) {
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        RunGuarded(listener.Get(), [&] { call(*dynamic_cast<ContactListener2D*>(listener.Get())); });
    }
}

// Tells one side of a pair. Normal and velocity are stored as `a` sees them and are negated for
// `b`: if a rests on b, a hears a normal of (0, 1) and b one of (0, -1).
void Deliver(const Touch& touch, Phase phase, bool aHears) {
    const Ref<Collider2D> self = aHears ? touch.a : touch.b;
    const Ref<Collider2D> other = aHears ? touch.b : touch.a;
    if (!self || !other) return;
    if (touch.trigger) {
        Tell(*self, [&](ContactListener2D& listener) {
            // An earlier listener in the same round may have destroyed the other collider.
            if (!other) return;
            if (phase == Phase::Enter) listener.OnTriggerEnter2D(*other);
            if (phase == Phase::Stay) listener.OnTriggerStay2D(*other);
            if (phase == Phase::Exit) listener.OnTriggerExit2D(*other);
        });
        return;
    }
    Collision2D collision{self,
                          other,
                          self->AttachedRigidbody(),
                          other->AttachedRigidbody(),
                          touch.points,
                          aHears ? touch.relativeVelocity : -touch.relativeVelocity};
    if (!aHears)
        for (ContactPoint2D& point : collision.contacts) point.normal = -point.normal;
    Tell(*self, [&](ContactListener2D& listener) {
        if (phase == Phase::Enter) listener.OnCollisionEnter2D(collision);
        if (phase == Phase::Stay) listener.OnCollisionStay2D(collision);
        if (phase == Phase::Exit) listener.OnCollisionExit2D(collision);
    });
}

// Works out all the news and replaces `touching` before the first call, so that what listeners
// change can't disturb the comparison or the loops.
void DeliverContacts() {
    std::map<PairKey, Touch> now = CollectTouches();
    std::vector<std::pair<Touch, Phase>> news;
    for (auto& [key, touch] : now) {
        const auto before = touching.find(key);
        // A new collider may get the address of a destroyed one. The old Ref is empty then, and
        // the pair counts as an Enter, not a Stay.
        const bool same = before != touching.end() && before->second.a && before->second.b;
        news.emplace_back(touch, same ? Phase::Stay : Phase::Enter);
    }
    for (auto& [key, touch] : touching)
        if (!now.contains(key)) news.emplace_back(touch, Phase::Exit);
    touching = std::move(now);
    // Enters first, then stays, then exits, each in the order of the pairs.
    for (const Phase phase : {Phase::Enter, Phase::Stay, Phase::Exit}) {
        for (const auto& [touch, happened] : news) {
            if (happened != phase) continue;
            Deliver(touch, phase, true);
            Deliver(touch, phase, false);
        }
    }
}

} // namespace

b2World& PhysicsWorld2D::World() {
    return Get().world;
}

PhysicsWorld2D::Pose PhysicsWorld2D::PoseOf(const Node& node) {
    const Vec3 position = node.Position();
    const float angle = (ParentAngle(node) + node.LocalEulerAngles().z) / Degrees;
    return {b2Vec2(position.x, position.y), angle};
}

// Once the body exists, colliders below that had settled elsewhere are fitted again. Fit picks the
// nearest body for each, so those under a nearer Rigidbody2D stay with it.
void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody) {
    const auto type = rigidbody.bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : rigidbody.bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_staticBody;
    rigidbody.body = CreateBody(rigidbody.GetNode(), &rigidbody, type);
    rigidbody.ApplySettings();
    for (const Ref<Collider2D>& collider : rigidbody.GetNode().GetAllInChildren<Collider2D>())
        if (collider->IsActiveAndEnabled()) Fit(*collider);
    // Hinges that were waiting for a body get another try. They are already listed, so Join
    // doesn't grow the list during this loop.
    for (HingeJoint2D* hinge : Get().hinges)
        if (!hinge->joint) Join(*hinge);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody) {
    if (!rigidbody.body) return;
    // Collected first, because Unfit and Fit both change the world's list of colliders.
    std::vector<Collider2D*> moved;
    for (Collider2D* collider : Get().colliders)
        if (collider->owner == &rigidbody) moved.push_back(collider);
    // Fixtures die with their body, so colliders must let go of them before it is destroyed.
    for (Collider2D* collider : moved) Unfit(*collider);
    DestroyBody(std::exchange(rigidbody.body, nullptr));
    // Those that stay, as when the body alone is switched off, find another body; a node going out takes them along.
    for (Collider2D* collider : moved)
        if (collider->GetNode().IsActive() && collider->IsEnabled()) Fit(*collider);
}

// Can be called again at any time, as it undoes the former fit first. The shapes are built in the
// space of the chosen body.
void PhysicsWorld2D::Fit(Collider2D& collider) {
    Unfit(collider);
    State& state = Get();
    Ref<Rigidbody2D> rigidbody = collider.GetNode().GetInParents<Rigidbody2D>();
    // Passes over a Rigidbody2D without a body in the world, such as the one RemoveBody has just
    // emptied, and looks on from the node above it.
    while (rigidbody && !rigidbody->body) {
        Node* above = rigidbody->GetNode().Parent();
        rigidbody = above ? above->GetInParents<Rigidbody2D>() : nullptr;
    }
    b2Body* body = nullptr;
    if (rigidbody) {
        body = rigidbody->body;
        collider.owner = rigidbody.Get();
    } else {
        // With no body to join, the collider stands on a static one that follows its node.
        body = collider.ownBody = CreateBody(collider.GetNode(), nullptr, b2_staticBody);
    }
    collider.fittedTransform = ToBody(collider, *body);
    collider.fittedLayer = collider.GetNode().Layer();
    collider.fittedRevision = collider.GetNode().TransformRevision();
    std::vector<std::unique_ptr<b2Shape>> shapes;
    collider.BuildShapes(collider.fittedTransform, shapes);
    for (const auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = collider.density;
        def.friction = collider.friction;
        def.restitution = collider.bounciness;
        def.isSensor = collider.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // CreateFixture copies the shape, so the ones built here may go at the end of the
        // function.
        collider.fixtures.push_back(body->CreateFixture(&def));
    }
    state.colliders.push_back(&collider);
}

void PhysicsWorld2D::Unfit(Collider2D& collider) {
    State& state = Get();
    std::erase(state.colliders, &collider);
    // Comes before the own body is destroyed, since that would free these fixtures and leave their
    // pointers dangling.
    for (b2Fixture* fixture : collider.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    collider.fixtures.clear();
    collider.owner = nullptr;
    if (collider.ownBody) DestroyBody(std::exchange(collider.ownBody, nullptr));
}

// Lists the hinge even when it can't be joined yet, so that AddBody can try again. It waits while
// either body is missing from the world, and a body is never joined to itself.
void PhysicsWorld2D::Join(HingeJoint2D& hinge) {
    State& state = Get();
    if (std::ranges::find(state.hinges, &hinge) == state.hinges.end()) state.hinges.push_back(&hinge);
    if (hinge.joint || !hinge.connectedBody || !hinge.connectedBody->body) return;
    const Ref<Rigidbody2D> own = hinge.GetNode().GetInParents<Rigidbody2D>();
    if (own && !own->body) return;
    b2Body* bodyA = own ? own->body : state.ground;
    b2Body* bodyB = hinge.connectedBody->body;
    if (bodyA == bodyB) return;
    const Vec3 anchor = hinge.GetNode().LocalToWorld(Vec3(hinge.anchor, 0));
    b2RevoluteJointDef def;
    // Takes the anchor in world space and stores it relative to each body as they stand now.
    def.Initialize(bodyA, bodyB, b2Vec2(anchor.x, anchor.y));
    def.collideConnected = hinge.enableCollision;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    hinge.joint = state.world.CreateJoint(&def);
}

void PhysicsWorld2D::Break(HingeJoint2D& hinge) {
    State& state = Get();
    // Off the list as well, or the next AddBody would join it again.
    std::erase(state.hinges, &hinge);
    if (hinge.joint) state.world.DestroyJoint(std::exchange(hinge.joint, nullptr));
}

void PhysicsWorld2D::RefitIfMoved(Collider2D& collider) {
    const b2Body* body = collider.Fixtures().empty() ? nullptr : collider.Fixtures().front()->GetBody();
    if (!body) return;
    // Measured against the placement the shapes were built with, not the last one seen, so small
    // drifts add up until they count. A collider that moves along with its body keeps its
    // placement and isn't rebuilt.
    if (!Near(ToBody(collider, *body), collider.fittedTransform)) Fit(collider);
}

void PhysicsWorld2D::SyncTransforms() {
    State& state = Get();
    // Bodies go before colliders: a collider is measured against its body, and one not yet moved
    // would make it look displaced.
    for (b2Body* body = state.world.GetBodyList(); body; body = body->GetNext()) {
        BodyLink& link = LinkOf(body);
        if (!link.node || link.node->TransformRevision() == link.revision) continue;
        const Pose pose = PoseOf(*link.node);
        body->SetTransform(pose.position, pose.angle);
        link.revision = link.node->TransformRevision();
        // Box2D leaves a sleeping body asleep where it is put, and a sleeping body asleep in the air when what held
        // it up is moved away: a body moved from outside wakes, and so does whatever it touched.
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }
    const bool layersChanged = std::exchange(state.layersRevision, PhysicsLayers::Revision()) != state.layersRevision;
    // A copy, because refitting takes a collider out of the list and appends it again.
    const std::vector<Collider2D*> colliders = state.colliders;
    for (Collider2D* collider : colliders) {
        Node& node = collider->GetNode();
        if (node.TransformRevision() != collider->fittedRevision) {
            collider->fittedRevision = node.TransformRevision();
            RefitIfMoved(*collider);
        }
        if (layersChanged || node.Layer() != collider->fittedLayer) {
            // A new layer needs no new shapes; Refilter has Box2D ask LayerFilter again about the
            // fixture's contacts.
            collider->fittedLayer = node.Layer();
            for (b2Fixture* fixture : collider->Fixtures()) fixture->Refilter();
        }
    }
}

void PhysicsWorld2D::Step(float seconds) {
    State& state = Get();
    SyncTransforms();
    state.world.Step(seconds, VelocityIterations, PositionIterations);
    for (b2Body* body = state.world.GetBodyList(); body; body = body->GetNext()) {
        BodyLink& link = LinkOf(body);
        if (!link.rigidbody || body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Node& node = *link.node;
        const b2Vec2 p = body->GetPosition();
        // Box2D knows only x and y, so the node keeps its depth, and below its turns about x and
        // y.
        node.SetPosition(Vec3(p.x, p.y, node.Position().z));
        const Vec3 euler = node.LocalEulerAngles();
        // Back to a local angle: a body at 50 degrees under a parent at 20 gives 30.
        node.SetLocalEulerAngles(Vec3(euler.x, euler.y, body->GetAngle() * Degrees - ParentAngle(node)));
        // Marks the move as the world's own, so the next sync doesn't put the body back and wake
        // it.
        link.revision = node.TransformRevision();
    }
    // Comes last, when the world is no longer locked by its step and nodes stand where their
    // bodies are, so listeners may change both.
    DeliverContacts();
}

} // namespace engine
