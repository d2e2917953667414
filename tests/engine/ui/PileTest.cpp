#include "engine/content/Content.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/workbench/PileWorkbench.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/PileBowl.h"

namespace {

class PileTest : public UiFixture {
protected:
    PileTest() {
        Build(R"(
children:
  - {name: Camera, at: [0, 19.5, -9], rotation: [64, 0, 0],
     Camera: {main: true, orthographic: false, fieldOfView: 42, nearPlane: 1, farPlane: 60}})" +
              std::string(PileBowl));
        pile = Build("PileWorkbench: {count: 60}")->Get<PileWorkbench>();
        camera = Camera::Main();
    }

    // Where a tile shows the middle of its top, if nothing stands in front of it there.
    std::optional<Vec2> SeenAt(const Node& tile) const {
        const Vec2 screen(camera->WorldToScreen(tile.Position() + tile.Rotation() * Vec3(0, 0.15f, 0)));
        const std::optional<RaycastHit3D> hit = PhysicsWorld3D::Raycast(camera->ScreenPointToRay(screen));
        if (!hit || &hit->collider->GetNode() != &tile) return std::nullopt;
        return screen;
    }

    // The first tile that shows, on the left half of the screen or on the right.
    std::pair<Ref<Node>, Vec2> TileSeen(bool left) const {
        for (const Ref<Node>& tile : pile->Tiles()) {
            if (!tile->IsActive()) continue;
            const std::optional<Vec2> at = SeenAt(*tile);
            if (at && (at->x < 500) == left && (left || at->x > 580)) return {tile, *at};
        }
        return {};
    }

    Ref<PileWorkbench> pile;
    Ref<Camera> camera;
};

TEST_F(PileTest, ATapOnATileUnderAPanelDoesNothingAndOnAFreeOneTakesIt) {
    RunUntil([&] { return pile->SettleSeconds().has_value(); });
    // The left half of the screen.
    Show("{size: [540, 1920], at: [-270, 0], Image: {raycastTarget: true}}");
    const auto [covered, coveredAt] = TileSeen(true);
    const auto [free, freeAt] = TileSeen(false);
    ASSERT_TRUE(covered);
    ASSERT_TRUE(free);

    Tap(coveredAt);
    RunFrames(5);
    EXPECT_EQ(pile->Taken(), 0);
    EXPECT_FALSE(covered->Get<Rigidbody3D>()->IsKinematic());

    Tap(freeAt);
    EXPECT_EQ(pile->Taken(), 1);
    EXPECT_TRUE(free->Get<Rigidbody3D>()->IsKinematic());
    EXPECT_FALSE(free->Get<BoxCollider3D>()->IsEnabled());
    RunSeconds(1);
    EXPECT_FALSE(free->IsActive());
    // The pile comes to rest again, and the next free tile can be taken.
    RunSeconds(2);
    const auto [next, nextAt] = TileSeen(false);
    ASSERT_TRUE(next);
    Tap(nextAt);
    EXPECT_EQ(pile->Taken(), 2);
}

// The workbench's butterfly, as its scene has it: over a beat each wing turns about the edge along the body, which
// stays where it is, while its tip sweeps up and down.
TEST(Butterfly, ItsWingsTurnAboutTheirHingesOverABeat) {
    const Ref<Node> scene = Instantiate(*Content::FindByName("Pile", "scene"));
    const Ref<Node> butterfly = scene->FindDescendant("Butterfly");
    ASSERT_TRUE(butterfly);
    RunFrames();
    for (const char* name : {"WingLeft", "WingRight"}) {
        SCOPED_TRACE(name);
        const Ref<Node> wing = butterfly->FindChild(name);
        ASSERT_TRUE(wing);
        const std::shared_ptr<Mesh3D>& mesh = wing->Get<MeshRenderer>()->GetMesh();
        ASSERT_TRUE(mesh);
        // The wing's corners nearest the body and farthest from it.
        Vec3 hinge = mesh->Vertices().front().position;
        Vec3 tip = hinge;
        for (const Vertex3D& vertex : mesh->Vertices()) {
            if (std::abs(vertex.position.x) < std::abs(hinge.x)) hinge = vertex.position;
            if (std::abs(vertex.position.x) > std::abs(tip.x)) tip = vertex.position;
        }
        ASSERT_GT(std::abs(tip.x - hinge.x), 0.3f);
        const Vec3 hingeAt = wing->LocalToWorld(hinge);
        const Vec3 tipAt = wing->LocalToWorld(tip);
        const float angle = wing->LocalEulerAngles().z;
        float least = angle, most = angle, farthest = 0;
        // A beat is 0.32 s.
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            least = std::min(least, wing->LocalEulerAngles().z);
            most = std::max(most, wing->LocalEulerAngles().z);
            EXPECT_LT(glm::distance(wing->LocalToWorld(hinge), hingeAt), 0.05f) << "frame " << frame;
            farthest = std::max(farthest, glm::distance(wing->LocalToWorld(tip), tipAt));
        }
        EXPECT_GT(most - least, 40) << "turns";
        // At the scene's scale of 2.4 a turn of 60 degrees takes the tip about 1.3 units.
        EXPECT_GT(farthest, 0.8f) << "sweeps";
    }
}

struct Witness : Component, PressHandler, HoverHandler {
    void OnPointerDown(PointerEvent& event) override { heard += fmt::format("down{} ", event.finger); }
    void OnPointerUp(PointerEvent& event) override { heard += fmt::format("up{} ", event.finger); }
    void OnPointerClick(PointerEvent& event) override { heard += fmt::format("click{} ", event.finger); }
    void OnPointerEnter(PointerEvent& event) override { heard += fmt::format("enter{} ", event.finger); }
    void OnPointerExit(PointerEvent& event) override { heard += fmt::format("exit{} ", event.finger); }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(PileTest, ColliderTakesDownEnterExitAndClickFromEachFinger) {
    const Ref<Node> box = Build("{at: [0, 6, 0], BoxCollider3D: {size: [2, 2, 2]}}");
    const Ref<Witness> witness = box->Add<Witness>();
    const Vec2 onBox(camera->WorldToScreen(box->Position()));
    const Vec2 aside = onBox + Vec2(400, 0);

    // A second finger taps the box while the first holds elsewhere; then the first slides onto it and off again.
    Finger(FingerAction::Down, aside, 0);
    Finger(FingerAction::Down, onBox, 1);
    Finger(FingerAction::Up, onBox, 1);
    EXPECT_EQ(witness->Take(), "enter1 down1 up1 click1 ");
    Finger(FingerAction::Move, onBox, 0);
    Finger(FingerAction::Move, aside, 0);
    Finger(FingerAction::Up, aside, 0);
    RunFrames();
    EXPECT_EQ(witness->Take(), "exit1 enter0 exit0 ");

    // Switched off, the collider takes nothing.
    box->Get<BoxCollider3D>()->SetEnabled(false);
    Tap(onBox);
    EXPECT_EQ(witness->Take(), "");
}

} // namespace
