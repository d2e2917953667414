/*
 * Plays small scenes through the 2D physics and compares the outcome with figures that can be
 * worked out by hand, such as a fall under 9.81 or the gap between two shapes. A test builds nodes
 * from text, lets frames run so that the world steps, then reads positions, masses or query
 * results. Where a transform is changed and read with no frame between, Physics2D::SyncTransforms
 * carries the change over first. Listener rides on a moving node and counts its callbacks. The
 * outline tests go from pixels to paths to convex pieces, and the time scale and layer table are
 * set through static calls.
 */
#include "engine/core/Files.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpriteOutline2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

// Counts what it hears, and may act on it.
class Listener : public Component, public ContactListener2D {
public:
    // The counts and the normal are stored before onEnter runs, because that callback may destroy
    // the node this listener belongs to. With no contacts the normal keeps its former value.
    void OnCollisionEnter2D(const Collision2D& collision) override {
        ++enters;
        points = collision.contacts.size();
        if (collision.contacts.size() > 0) normal = collision.contacts[0].normal;
        if (onEnter) onEnter(collision);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D& other) override { ++triggerEnters; }
    void OnTriggerStay2D(Collider2D& other) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D& other) override { ++triggerExits; }

    // Running totals that nothing here resets, so a test that asks about a stretch of time takes a
    // copy first and compares with it.
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    size_t points = 0;
    Vec2 normal{0};
    // Empty unless a test sets it. It runs inside the enter callback, and what it captures by
    // reference must live as long as contacts can arrive.
    std::function<void(const Collision2D&)> onEnter;
};

// The top lies at -1 + 0.5 = -0.5, so a ball of radius 0.5 comes to rest with its centre at y = 0.
// There is no Rigidbody2D on it, and a collision with it reports no other body.
Ref<Node> Ground() {
    return Build("{at: [0, -1], BoxCollider2D: {size: [20, 1]}}");
}

TEST(Physics2D, ABodyFallsOnTheGroundAndRestsThere) {
    Ground();
    const Ref<Node> ball = Build("{at: [0, 3], Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    RunSeconds(0.5f);
    // Half a second of free fall is 9.81 × 0.25 / 2, about 1.2, which takes the ball from 3 to
    // about 1.8, still clear of the ground.
    EXPECT_LT(ball->Position().y, 2.0f);
    RunSeconds(3);
    EXPECT_NEAR(ball->Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(ball->Get<Rigidbody2D>()->IsSleeping() || glm::length(ball->Get<Rigidbody2D>()->Velocity()) < 0.01f);
}

// The world steps 0.02 s of game time at a time: paused, it stands; at double speed, a second of frames is two.
TEST(Physics2D, TheWorldStepsInFixedStepsOfScaledTime) {
    const Ref<Node> node = Build("{at: [0, 0], Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    const Ref<Rigidbody2D> body = node->Get<Rigidbody2D>();
    for (const float scale : {0.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        // Each pass starts from rest, so the speed at its end is that pass's own: 0, then about
        // -4.9, then about -19.6. The tolerance is what gravity adds in one step, since a second
        // of frames may hold a step more or less.
        body->SetVelocity(Vec2(0));
        Time::SetScale(scale);
        RunSeconds(1);
        EXPECT_NEAR(body->Velocity().y, -9.81f * scale, 9.81f * 0.02f);
    }
    // The scale is global, and left at 2 it would speed up whatever runs next.
    Time::SetScale(1);
}

TEST(Physics2D, BodyTypesSimulationAndGravityScaleSwitchAtRunTime) {
    const Ref<Node> node = Build("{at: [0, 0], Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {}}");
    const Ref<Rigidbody2D> body = node->Get<Rigidbody2D>();
    RunSeconds(1);
    EXPECT_NEAR(node->Position().y, 0, 1e-4f);
    body->SetGravityScale(1);
    // Gravity is on now, and a second of it would drop the body by 4.9. A body that isn't
    // simulated stays put, and its collider is gone from the queries too.
    body->SetSimulated(false);
    RunSeconds(1);
    EXPECT_NEAR(node->Position().y, 0, 1e-4f);
    EXPECT_FALSE(Physics2D::OverlapPoint(Vec2(0)));
    body->SetSimulated(true);
    RunSeconds(0.5f);
    EXPECT_LT(node->Position().y, -0.5f);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // Clears the speed of the fall, about 4.9 downwards, so that only gravity could still move the
    // body, and a kinematic one doesn't feel it.
    body->SetVelocity(Vec2(0));
    const float y = node->Position().y;
    RunSeconds(1);
    EXPECT_NEAR(node->Position().y, y, 1e-4f);
    // Mass comes from the area: a unit box of density 2.
    node->Get<BoxCollider2D>()->density = 2;
    // The density was written straight into the field, so the collider has to be told before the
    // mass can follow.
    node->Get<BoxCollider2D>()->OnFieldsChanged();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(body->Mass(), 2, 1e-3f);
}

TEST(Physics2D, ImpulsesVelocitiesAndUnwrappedDegrees) {
    const Ref<Node> node = Build("{Rigidbody2D: {gravityScale: 0, angularDamping: 0}, BoxCollider2D: {}}");
    const Ref<Rigidbody2D> body = node->Get<Rigidbody2D>();
    // The unit box has a mass of 1, so an impulse of 2 gives a speed of 2, readable at once
    // without a step. Two seconds of that make the 4 expected below.
    body->AddForce(Vec2(2, 0), ForceMode2D::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2, 1e-4f);
    body->SetAngularVelocity(360);
    RunSeconds(2);
    EXPECT_NEAR(node->Position().x, 4, 0.05f);
    // Two turns must read as 720 on the body and on the node alike. An angle wrapped into one turn
    // would come out near 0.
    EXPECT_NEAR(body->Rotation(), 720, 2);
    EXPECT_NEAR(node->LocalEulerAngles().z, 720, 2);
}

TEST(Physics2D, ABodyUnderAScaledParentIsFittedAtThatScale) {
    const Ref<Node> parent = Build("{scale: [2, 3, 1]}");
    const Ref<Node> box = Build("{Rigidbody2D: {bodyType: Static}, BoxCollider2D: {size: [1, 1]}}", parent);
    RunFrames(2);
    const Bounds bounds = box->Get<BoxCollider2D>()->WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 2, 0.05f);
    EXPECT_NEAR(bounds.Size().y, 3, 0.05f);
    // A static body has no mass, although its box covers 2 × 3 in the world.
    EXPECT_NEAR(box->Get<Rigidbody2D>()->Mass(), 0, 1e-6f);
    // A moving body's mass is its area as the world has it, at a density of 1.
    const Ref<Node> crate =
        Build("{at: [5, 0], Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {size: [1, 1]}}", parent);
    RunFrames();
    // The parent's scale counts in the area: (1 × 2) × (1 × 3) = 6.
    EXPECT_NEAR(crate->Get<Rigidbody2D>()->Mass(), 6, 1e-3f);
    parent->SetLocalScale(Vec3(1, 1, 1));
    // Hands the new scale to the physics without a step. The box is then 1 high again, and the
    // crate's mass falls from 6 to 1.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(box->Get<BoxCollider2D>()->WorldBounds().Size().y, 1, 0.05f);
    EXPECT_NEAR(crate->Get<Rigidbody2D>()->Mass(), 1, 1e-3f);
}

TEST(Physics2D, ContactsArriveAfterTheStepWithPointsAndChangesInThemWait) {
    Ground();
    const Ref<Node> ball = Build("{at: [0, 1], Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    const Ref<Listener> listener = ball->Add<Listener>();
    int enters = 0;
    bool stillThere = false;
    listener->onEnter = [&](const Collision2D& collision) {
        ++enters;
        EXPECT_EQ(collision.contacts.size(), 1u);
        // The normal points up, from the ground to the ball that hears the collision, and the
        // point lies on the ground's top at -0.5.
        EXPECT_NEAR(collision.contacts[0].normal.y, 1, 1e-3f);
        EXPECT_NEAR(collision.contacts[0].point.y, -0.5f, 0.02f);
        EXPECT_EQ(collision.otherRigidbody, nullptr);
        // Changed and destroyed inside the callback: it acts from now on, after the step.
        collision.rigidbody->SetBodyType(RigidbodyType2D::Static);
        ball->Destroy();
        // Asked while still inside the callback, after Destroy: the collider must still answer, as
        // the removal waits until the callbacks are over.
        stillThere = static_cast<bool>(Physics2D::OverlapPoint(Vec2(ball->Position())));
    };
    RunUntil([&] { return enters > 0; }, 3);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(stillThere);
    // The Ref turns false once its node is gone, and the place where the ball touched down is
    // empty to queries.
    EXPECT_FALSE(ball);
    EXPECT_FALSE(Physics2D::OverlapPoint(Vec2(0, 0)));
}

TEST(Physics2D, EnterStayExitAndTriggers) {
    // A ball lands on the ground, rests there, and is thrown up off it.
    Ground();
    const Ref<Node> ball = Build("{at: [6, 0.5], Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    const Ref<Listener> landed = ball->Add<Listener>();
    RunSeconds(1);
    EXPECT_EQ(landed->enters, 1);
    // The fall of 0.5 takes about 0.32 s, which leaves some 34 steps of contact in the second,
    // each good for a stay.
    EXPECT_GT(landed->stays, 10);
    EXPECT_EQ(landed->exits, 0);
    // At 5 upwards the ball is in the air for 2 × 5 / 9.81, about 1 s. Both readings, at 0.3 s and
    // 0.4 s, fall well before it lands again and would count a second enter.
    ball->Get<Rigidbody2D>()->SetVelocity(Vec2(0, 5));
    RunSeconds(0.3f);
    const int stays = landed->stays;
    RunSeconds(0.1f);
    EXPECT_EQ(landed->enters, 1);
    EXPECT_EQ(landed->stays, stays) << "in the air";
    EXPECT_EQ(landed->exits, 1);

    // A ball passes through a trigger high above.
    const Ref<Node> zone = Build("{at: [0, 5], BoxCollider2D: {isTrigger: true, size: [2, 2]}}");
    const Ref<Node> mover = Build("{at: [-3, 5], Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.25}}");
    const Ref<Listener> listener = mover->Add<Listener>();
    // The zone spans x from -1 to 1. With its radius of 0.25 the ball touches it from x = -1.25 to
    // 1.25, which at speed 3 is about 0.8 s or 41 steps. After 2.5 s it is at 4.5, well outside.
    mover->Get<Rigidbody2D>()->SetVelocity(Vec2(3, 0));
    RunSeconds(2.5f);
    EXPECT_EQ(listener->triggerEnters, 1);
    EXPECT_GT(listener->triggerStays, 10);
    EXPECT_EQ(listener->triggerExits, 1);
    const int inside = listener->triggerStays;
    RunSeconds(0.2f);
    EXPECT_EQ(listener->triggerStays, inside);
    // A trigger reports through the trigger callbacks alone; no collision is entered.
    EXPECT_EQ(listener->enters, 0);
}

TEST(Physics2D, LayersThatDoNotCollidePassThrough) {
    PhysicsLayers::SetCollide(8, 9, false);
    Build("{at: [0, -1], layer: 8, BoxCollider2D: {size: [20, 1]}}");
    const Ref<Node> falls = Build("{at: [0, 1], layer: 9, Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    // Shares layer 8 with the ground and so lands on it, which shows that only the pair 8 and 9
    // was switched off.
    const Ref<Node> rests = Build("{at: [3, 1], layer: 8, Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    RunSeconds(2);
    EXPECT_LT(falls->Position().y, -3);
    EXPECT_NEAR(rests->Position().y, 0, 0.05f);
    // Set as (8, 9) and read as (9, 8): the order of the pair makes no difference. Layer 9 still
    // meets itself.
    EXPECT_FALSE(PhysicsLayers::Collide(9, 8));
    EXPECT_TRUE(PhysicsLayers::Collide(9, 9));
}

TEST(Physics2D, Queries) {
    Build("{name: Box, at: [0, 0], layer: 3, BoxCollider2D: {size: [2, 2]}}");
    Build("{name: Ball, at: [5, 0], layer: 4, CircleCollider2D: {radius: 1}}");
    RunFrames();
    EXPECT_EQ(Physics2D::OverlapPoint(Vec2(0.9f, 0.9f))->GetNode().Name(), "Box");
    EXPECT_FALSE(Physics2D::OverlapPoint(Vec2(1.1f, 0)));
    // The box ends at x = 1 and the ball begins at x = 4. A circle of 1.6 about 2.5 reaches from
    // 0.9 to 4.1 and touches both.
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vec2(2.5f, 0), 1.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vec2(2.5f, 0), 1.6f, LayerMask::Only(4)).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapBoxAll(Vec2(2.5f, 0), Vec2(1, 1), 0).size(), 0u);
    // Turned by 45 degrees, the strip reaches (1.1 + 0.1) × 0.71, about 0.85, to each side and
    // stays inside the gap.
    EXPECT_EQ(Physics2D::OverlapBoxAll(Vec2(2.5f, 0), Vec2(2.2f, 0.2f), 45).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapBoxAll(Vec2(2.5f, 0), Vec2(4, 0.2f), 0).size(), 2u);

    const RaycastHit2D ray = Physics2D::Raycast(Vec2(-5, 0), Vec2(1, 0));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray.collider->GetNode().Name(), "Box");
    EXPECT_NEAR(ray.point.x, -1, 1e-3f);
    EXPECT_NEAR(ray.distance, 4, 1e-3f);
    EXPECT_EQ(Physics2D::RaycastAll(Vec2(-5, 0), Vec2(1, 0)).size(), 2u);
    // A range of 3 ends at x = -2, one short of the box.
    EXPECT_FALSE(Physics2D::Raycast(Vec2(-5, 0), Vec2(1, 0), 3));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics2D::Raycast(Vec2(5, 0), Vec2(1, 0)).distance, 0);

    // A box dropped onto the ball from above touches its top.
    const RaycastHit2D cast = Physics2D::BoxCast(Vec2(5, 4), Vec2(0.5f, 0.5f), 0, Vec2(0, -1), 10);
    ASSERT_TRUE(cast);
    EXPECT_NEAR(cast.point.y, 1, 0.02f);
    EXPECT_NEAR(cast.point.x, 5, 0.02f);
    // The distance is how far the box travels, not how far its centre is from the hit: its
    // underside starts at 4 - 0.25 = 3.75 and meets the ball's top at 1. A range of 2 stops it at
    // 1.75.
    EXPECT_NEAR(cast.distance, 2.75f, 0.02f);
    EXPECT_FALSE(Physics2D::BoxCast(Vec2(5, 4), Vec2(0.5f, 0.5f), 0, Vec2(0, -1), 2));

    const Ref<Collider2D> box = World::FindNode("Box")->Get<Collider2D>();
    const Ref<Collider2D> ball = World::FindNode("Ball")->Get<Collider2D>();
    const ColliderDistance2D apart = box->Distance(*ball);
    EXPECT_TRUE(apart.isValid);
    EXPECT_FALSE(apart.isOverlapped);
    EXPECT_NEAR(apart.distance, 3, 0.03f);
    // Now the ball spans x from 0.5 to 2.5 and reaches into the box, which ends at 1.
    World::FindNode("Ball")->SetPosition(Vec3(1.5f, 0, 0));
    Physics2D::SyncTransforms();
    EXPECT_TRUE(box->Distance(*ball).isOverlapped);
}

// A plate of 4 x 2 with a square hole of 1 x 1 at (1, 0): points in the hole are not in it, and a circle in the
// hole touches nothing.
TEST(Physics2D, APolygonWithHolesIsSplitIntoConvexPieces) {
    const Ref<Node> node = Build("{PolygonCollider2D: {}}");
    const Ref<PolygonCollider2D> polygon = node->Get<PolygonCollider2D>();
    // The upper left corner is cut away: above y = 0.5 the plate only exists from x = 0 on, so
    // (-1, 0.75) is outside. This path runs counter-clockwise and the hole clockwise.
    const std::vector<Vec2> outline{{-2, -1}, {2, -1}, {2, 1}, {0, 1}, {0, 0.5f}, {-2, 0.5f}};
    const std::vector<Vec2> hole{{0.5f, -0.5f}, {0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, -0.5f}};
    polygon->SetPathCount(2);
    polygon->SetPath(0, outline);
    polygon->SetPath(1, hole);
    EXPECT_GE(polygon->PieceCount(), 3);
    EXPECT_TRUE(polygon->OverlapPoint(Vec2(-1.5f, -0.5f)));
    EXPECT_TRUE(polygon->OverlapPoint(Vec2(1.75f, 0.75f)));
    EXPECT_FALSE(polygon->OverlapPoint(Vec2(1, 0)));
    EXPECT_FALSE(polygon->OverlapPoint(Vec2(-1, 0.75f)));
    // The hole reaches 0.5 from its middle to each side, so a circle of 0.4 fits in it and one of
    // 0.6 meets the edges.
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vec2(1, 0), 0.4f).empty());
    EXPECT_FALSE(Physics2D::OverlapCircleAll(Vec2(1, 0), 0.6f).empty());
    // Mirrored, the hole moves to the other side.
    node->SetLocalScale(Vec3(-1, 1, 1));
    Physics2D::SyncTransforms();
    EXPECT_FALSE(polygon->OverlapPoint(Vec2(-1, 0)));
    EXPECT_TRUE(polygon->OverlapPoint(Vec2(1, 0)));
}

// Sprites of pages read from files, traced in one frame and in the next: each from its own page as the file stands.
TEST(Physics2D, SpriteOutlinesComeFromTheirOwnPagesAsTheyStand) {
    // Writes a page of 20 x 10 pixels with one half solid and returns its path. A second call with
    // the same name replaces the file, which the end of the test relies on.
    const auto page = [](const std::string& name, bool leftSolid) {
        Bitmap bitmap(20, 10, Color32{0, 0, 0, 0});
        for (int y = 0; y < 10; ++y)
            for (int x = leftSolid ? 0 : 10; x < (leftSolid ? 10 : 20); ++x) bitmap.At(x, y) = Color32{};
        ReplaceFile(TestFolder() / name, bitmap.EncodePng());
        return TestFolder() / name;
    };
    // Nameless sprites are traced at each call.
    const Sprite left = Sprite::Create(Texture::FromFile(page("left.png", true), 20, 10), 10);
    const Sprite right = Sprite::Create(Texture::FromFile(page("right.png", false), 20, 10), 10);
    const auto middleX = [](const Sprite& sprite) {
        const std::vector<Path2D>& paths = SpriteOutline(sprite);
        // No outline, or more than one, gives 99, far from either expected middle, so the check
        // fails instead of reading a path that isn't there.
        if (paths.size() != 1) return 99.0f;
        float sum = 0;
        for (const Vec2& point : paths[0]) sum += point.x;
        return sum / static_cast<float>(paths[0].size());
    };
    // The page is 2 units wide about its centre, so the halves have their middles at -0.5 and 0.5.
    // Left comes round again after right to show that one page's outline doesn't stand in for the
    // other's.
    for (const Sprite* sprite : {&left, &right, &left})
        EXPECT_NEAR(middleX(*sprite), sprite == &left ? -0.5f : 0.5f, 1e-3f);
    page("left.png", false);
    EXPECT_NEAR(middleX(left), -0.5f, 1e-3f) << "read once in a frame";
    RunFrames(1);
    EXPECT_NEAR(middleX(left), 0.5f, 1e-3f) << "read again in the next";
}

TEST(Physics2D, AnOutlineTracedFromPixelsKeepsItsHole) {
    // A 40 x 20 ring: solid with a 10 x 10 clear square in the middle.
    Bitmap bitmap(40, 20, Color32{255, 255, 255, 255});
    for (int y = 5; y < 15; ++y)
        for (int x = 15; x < 25; ++x) bitmap.At(x, y) = Color32{0, 0, 0, 0};
    const std::vector<Path2D> paths = TraceOutline(bitmap, Vec2(4, 2));
    // One path for the rim and one for the hole, each brought down to its four corners. The paths
    // are indexed below, so the test stops here if one is missing.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].size(), 4u);
    EXPECT_EQ(paths[1].size(), 4u);
    float area = 0;
    // SignedArea2 gives twice the area, hence the half. As it is signed, a piece wound the wrong
    // way would lower the sum, and pieces that covered the hole would bring it to 8.
    for (const Path2D& piece : SplitConvex(paths)) area += SignedArea2(piece) / 2;
    EXPECT_NEAR(area, 8 - 1, 1e-3f);
    const Ref<Node> node = Build("{PolygonCollider2D: {}}");
    const Ref<PolygonCollider2D> polygon = node->Get<PolygonCollider2D>();
    polygon->SetPathCount(2);
    polygon->SetPath(0, paths[0]);
    polygon->SetPath(1, paths[1]);
    EXPECT_FALSE(polygon->OverlapPoint(Vec2(0, 0)));
    EXPECT_TRUE(polygon->OverlapPoint(Vec2(-1.5f, 0)));
    // Between the hole's upper edge at 0.5 and the ring's at 1.
    EXPECT_TRUE(polygon->OverlapPoint(Vec2(0, 0.75f)));
    EXPECT_NEAR(polygon->WorldBounds().Size().x, 4, 0.05f);
}

TEST(Physics2D, AHingeHoldsABodyThatSwingsAboutIt) {
    // The bar is 2 long with its centre at x = 1, so its left end lies on the pin. Without damping
    // it keeps its swing.
    const Ref<Node> bar = Build("{at: [1, 0], Rigidbody2D: {angularDamping: 0}, BoxCollider2D: {size: [2, 0.2]}}");
    const Ref<Node> pin = Build("{at: [0, 0], HingeJoint2D: {}}");
    pin->Get<HingeJoint2D>()->SetConnectedBody(bar->Get<Rigidbody2D>());
    ASSERT_TRUE(pin->Get<HingeJoint2D>()->IsJoined());
    float lowest = 0;
    // Starts below any height the bar can reach, and is only fed after frame 60, so the starting
    // height of 0 can't pass for the swing back up.
    float highestAfter = -10;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        lowest = std::min(lowest, bar->Position().y);
        if (frame > 60) highestAfter = std::max(highestAfter, bar->Position().y);
        // Checked in every frame: the joint must hold the centre on a circle of radius 1
        // throughout, not just at the end.
        EXPECT_NEAR(glm::length(Vec2(bar->Position())), 1, 0.02f);
    }
    EXPECT_NEAR(lowest, -1, 0.02f);
    // It swings back up nearly as high as it started.
    EXPECT_GT(highestAfter, -0.1f);
}

} // namespace
