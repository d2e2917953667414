/*
 * Builds small node trees, from YAML text or directly, advances frames by hand and compares the
 * history that the probes share with the expected order of hooks. Taking the history empties it,
 * so a comparison covers what happened since the last take, and a take whose result is dropped
 * discards the hooks of the set-up. Scenes and assets are added as content before they are loaded,
 * and Finish carries a scene's load to its end. The node tests at the end compare poses in world
 * space, mostly within small tolerances.
 */
#include <chrono>
#include <thread>

#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

namespace preparing {

// An asset that counts its reads.
struct Tally : Record {
    void Describe(Fields&) override {}
    void OnAfterLoad() override { ++loads; }
    // The tests compare this with absolute numbers, so each of them counts on starting from zero.
    static inline int loads = 0;
};
REGISTER_CLASS(Tally);

} // namespace preparing

namespace {

TEST(Hooks, RunParentFirstAndNeverOnAnInactiveNode) {
    const Ref<Node> root = Build(R"(
        name: A
        Probe:
        children:
          - {name: B, Probe: {enabled: false}}
          - {name: C, Probe: {}, active: false}
          - {name: D, Probe: {}})");
    // B's component is disabled, so it is created but not enabled. C's node is inactive, so it
    // gets no hook at all, not even create.
    EXPECT_EQ(Probe::TakeHistory(), "A.create A.enable B.create D.create D.enable");
    RunFrames();
    // Start waits for the first frame, and the starts all come before the first update.
    EXPECT_EQ(Probe::TakeHistory(), "A.start D.start A.update D.update");

    // Destroy takes effect at the end of the frame: the reference still holds and a last update
    // runs. B was never enabled and so gets destroy without disable; C was never created and gets
    // neither.
    root->Destroy();
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_EQ(Probe::TakeHistory(), "A.update D.update A.disable D.disable A.destroy B.destroy D.destroy");
    EXPECT_FALSE(root);
}

TEST(Hooks, AComponentMaySwitchItselfOffInsideThem) {
    Build("{name: A, Probe: {hidesIn: create}, children: [{name: B, Probe: {}}]}");
    // The node goes inactive during A's create, so A is not enabled and B below it is not even
    // created.
    EXPECT_EQ(Probe::TakeHistory(), "A.create");
    Build("{name: C, Probe: {hidesIn: enable}}");
    RunFrames();
    EXPECT_EQ(Probe::TakeHistory(), "C.create C.enable C.disable");
}

TEST(Hooks, AnExceptionEndsOneHookAndNamesItsOwner) {
    const LogCapture log;
    Build("{name: A, Probe: {throwsIn: start}, children: [{name: B, Probe: {}}]}");
    Probe::TakeHistory();
    RunFrames();
    // The throwing start is in the history because the probe notes a hook before it throws. A
    // still gets its update, and B is untouched.
    EXPECT_EQ(Probe::TakeHistory(), "A.start B.start A.update B.update");
    EXPECT_TRUE(log.Has("thrown in start (in Probe on A)"));
}

TEST(Destruction, FromInsideTheNodesOwnEventSilencesItAfterThatFrame) {
    Event<> event;
    int calls = 0;
    const Ref<Probe> probe = Build("Probe:")->Get<Probe>();
    // The handler is added with the probe as its owner, so once the frame has removed the probe,
    // the second call of the event no longer reaches it and the count stays at 1.
    event.Add(probe, [&] {
        ++calls;
        probe->GetNode().Destroy();
    });
    event();
    RunFrames();
    event();
    EXPECT_EQ(calls, 1);
}

TEST(Destruction, CanBeDelayed) {
    const Ref<Node> node = Node::Create("Spark");
    node->Destroy(1);
    // The two waits add up to 1.1 seconds, one ending short of the delay and the other past it, so
    // the length of a frame does not decide the result.
    RunSeconds(0.9f);
    EXPECT_TRUE(node);
    RunSeconds(0.2f);
    EXPECT_FALSE(node);
}

TEST(Scenes, ReplaceAllButTheKeptNodes) {
    AddContent("test/First.scene.yaml", "children: [{name: Kept, Probe: {}}, {name: Old, Probe: {}}]");
    AddContent("test/Second.scene.yaml", "{index: 77, children: [{name: New, Probe: {}}]}");
    Finish(Scenes::Load("First"));
    World::FindNode("Kept")->KeepAcrossScenes();
    // The child is never marked itself; it counts as kept because its parent is.
    const Ref<Node> keptChild = Node::Create("KeptChild", World::FindNode("Kept"));
    EXPECT_TRUE(keptChild->IsKeptAcrossScenes());
    EXPECT_FALSE(World::FindNode("Old")->IsKeptAcrossScenes());
    Probe::TakeHistory();

    const Task<> loading = Scenes::Load(77);
    // Starting a load does not yet change the scene; the old one stays current until the load is
    // carried on.
    EXPECT_EQ(Scenes::CurrentName(), "First");
    Finish(loading);
    // The old scene is torn down before the new one is built. Kept is neither disabled nor started
    // again, it just goes on updating.
    EXPECT_EQ(Probe::TakeHistory(), "Old.disable Old.destroy New.create New.enable New.start Kept.update New.update");
    EXPECT_TRUE(World::SendMessage("New", "SetNumber", 4));
    EXPECT_EQ(World::FindAll<Probe>().back()->number, 4);
    EXPECT_THROW(Scenes::Load("Nowhere").Result(), std::runtime_error);
}

TEST(Scenes, PreparingOneReadsItsPreloadsAheadAndBuildsNothing) {
    AddContent("test/preparing/Tally.asset.yaml", "{class: preparing.Tally}");
    AddContent("test/preparing/Prepared.scene.yaml",
               "{preload: [GameAssets/Tally], children: [{name: Bed, Probe: {}}]}");
    Scenes::Prepare("Prepared");
    Scenes::Prepare("Nowhere");
    // No frame has run since Prepare, so the preload was read within the call. The count must
    // still be 1 after the scene and the asset are loaded below.
    EXPECT_EQ(preparing::Tally::loads, 1);
    EXPECT_EQ(Probe::TakeHistory(), "");
    EXPECT_FALSE(World::FindNode("Bed"));

    Finish(Scenes::Load("Prepared"));
    EXPECT_TRUE(World::FindNode("Bed"));
    EXPECT_TRUE(Resources::Load<preparing::Tally>("GameAssets/Tally"));
    EXPECT_EQ(preparing::Tally::loads, 1);

    AddContent("test/preparing/Unprepared.scene.yaml", "{preload: [GameAssets/Nothing]}");
    const LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    EXPECT_TRUE(log.Has("content/test/preparing/Unprepared.scene.yaml:1: there is no asset \"GameAssets/Nothing\""));
}

// What a scene's `unpack` lists is unpacked off the frame from its preparing, or from its load when it was not
// prepared, and read as a record only when it is loaded.
TEST(Scenes, UnpackWhatTheyListOffTheFrameFromTheirPreparingOrTheirLoad) {
    // Unpacking goes on beside the test, so this polls every 10 ms and gives up after 500 tries,
    // about 5 seconds.
    const auto unpacked = [](std::string_view path) {
        for (int tries = 0; tries < 500 && !Resources::IsUnpacked(path); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Resources::IsUnpacked(path);
    };
    AddContent("test/unpacking/Early.asset.yaml", "{class: preparing.Tally}");
    AddContent("test/unpacking/Late.asset.yaml", "{class: preparing.Tally}");
    AddContent("test/unpacking/Prepared.scene.yaml", "{unpack: [GameAssets/Early]}");
    AddContent("test/unpacking/Entered.scene.yaml", "{unpack: [GameAssets/Late]}");
    // Were either asset unpacked already, the checks below would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(Resources::IsUnpacked("GameAssets/Early"));
    ASSERT_FALSE(Resources::IsUnpacked("GameAssets/Late"));

    Scenes::Prepare("Prepared");
    EXPECT_TRUE(unpacked("GameAssets/Early"));
    EXPECT_FALSE(Resources::IsUnpacked("GameAssets/Late"));
    Finish(Scenes::Load("Entered"));
    EXPECT_TRUE(unpacked("GameAssets/Late"));
    // Both assets are unpacked by now, yet neither has been read as a record; the two loads below
    // bring the count to 2.
    EXPECT_EQ(preparing::Tally::loads, 0);
    EXPECT_TRUE(Resources::Load<preparing::Tally>("GameAssets/Early"));
    EXPECT_TRUE(Resources::Load<preparing::Tally>("GameAssets/Late"));
    EXPECT_EQ(preparing::Tally::loads, 2);

    AddContent("test/unpacking/Unlisted.scene.yaml", "{unpack: [GameAssets/Nothing]}");
    const LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    EXPECT_TRUE(log.Has("content/test/unpacking/Unlisted.scene.yaml:1: there is no asset \"GameAssets/Nothing\""));
}

TEST(Nodes, FollowTheirAnchorsAndKeepTheirWorldPoseWhenMoved) {
    const Ref<Node> root = Build(R"(
        size: [400, 200]
        children:
          - {name: Bar, anchor: top-stretch, pivot: top, size: [-20, 50]}
          - {name: Turned, at: [30, 40], rotation: 90, scale: 2})");
    const Ref<Node> bar = root->FindChild("Bar");
    root->SetSize({600, 300});
    // The bar is 20 narrower than its parent, 600 - 20 = 580, so its left edge is at -290. The
    // parent's top is at 150 and the bar hangs 50 down from it, which puts the lower left corner
    // at 100.
    EXPECT_EQ(bar->WorldCorners()[0], Vec3(-290, 100, 0));

    bar->SetParent(root->FindChild("Turned"));
    EXPECT_LT(glm::distance(bar->WorldCorners()[0], Vec3(-290, 100, 0)), 1e-2f);
    // The bar is now a descendant of the root, so this would close a loop.
    EXPECT_THROW(root->SetParent(bar), std::logic_error);
}

TEST(Nodes, LookAtAWorldPointUnderATurnedParent) {
    const Ref<Node> parent = Node::Create("Pivot");
    parent->SetPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 0, 70});
    const Ref<Node> eye = Node::Create("Eye", parent);
    eye->SetLocalPosition({2, 0, 0});
    const Vec3 target(-4, 6, 10);
    eye->LookAt(target);
    EXPECT_LT(glm::distance(eye->Rotation() * Vec3(0, 0, 1), glm::normalize(target - eye->Position())), 1e-4f);
    // Looking at its own place changes nothing.
    const Quat before = eye->Rotation();
    // The direction has no length here and cannot be normalised, so the old rotation has to stand.
    eye->LookAt(eye->Position());
    EXPECT_LT(glm::distance(Vec4(eye->Rotation().x, eye->Rotation().y, eye->Rotation().z, eye->Rotation().w),
                            Vec4(before.x, before.y, before.z, before.w)),
              1e-5f);
}

// A rotation set as such, as the physics sets a body's, is drawn as given; its angles are worked out when asked for,
// and whatever is set after it starts from it.
TEST(Nodes, KeepARotationSetAsSuchAndTheAnglesThatItStandsFor) {
    const Ref<Node> parent = Node::Create("Pivot");
    parent->SetPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 0, 70});
    parent->SetLocalScale(2);
    const Ref<Node> tile = Node::Create("Tile", parent);
    const Ref<Node> face = Node::Create("Face", tile);
    face->SetLocalPosition({0, 1, 0});
    const Quat turn = glm::angleAxis(0.7f, glm::normalize(Vec3(1, 2, -1)));
    // Compares the turned axes rather than the quaternions, since q and -q are the same turn.
    const auto expectTurn = [](const Ref<Node>& node, Quat expected) {
        for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
            EXPECT_LT(glm::distance(node->Rotation() * axis, expected * axis), 1e-5f) << node->Name();
    };

    // The pose is given in world space, although the parent is moved, turned and scaled.
    tile->SetPose({4, -1, 2}, turn);
    EXPECT_LT(glm::distance(tile->Position(), Vec3(4, -1, 2)), 1e-5f);
    expectTurn(tile, turn);
    // The face sits 1 above the tile, which the parent's scale of 2 makes 2 in the world.
    EXPECT_LT(glm::distance(face->Position(), Vec3(4, -1, 2) + turn * Vec3(0, 2, 0)), 1e-4f) << "its child follows";
    const Quat fromAngles = FromEuler(tile->LocalEulerAngles());
    EXPECT_GT(std::abs(glm::dot(fromAngles, tile->LocalRotation())), 1 - 1e-6f);
    EXPECT_EQ(tile->GetPlacement().eulerAngles, tile->LocalEulerAngles());

    // A change of anything else keeps the turn, also where the angles were not yet asked for.
    tile->SetPose({4, -1, 2}, glm::angleAxis(0.3f, Vec3(0, 1, 0)) * turn);
    tile->SetLocalScale(0.5f);
    expectTurn(tile, glm::angleAxis(0.3f, Vec3(0, 1, 0)) * turn);
    EXPECT_LT(glm::distance(tile->Position(), Vec3(4, -1, 2)), 1e-5f);
    const Ref<Node> copy = Clone(*tile);
    EXPECT_EQ(copy->LocalRotation(), tile->LocalRotation()) << "a copy is turned as its original";

    // Angles set after it, or a whole placement, turn it from then on.
    tile->SetLocalEulerAngles({0, 90, 0});
    expectTurn(tile, parent->Rotation() * FromEuler({0, 90, 0}));
    // The scales now cancel out, 2 * 0.5 = 1, so the face is 1 away from the tile.
    EXPECT_LT(
        glm::distance(face->Position(), tile->Position() + parent->Rotation() * FromEuler({0, 90, 0}) * Vec3(0, 1, 0)),
        1e-4f);
    // Sets a rotation as such again, so that the placement's angles have one to replace.
    tile->SetRotation(turn);
    Placement placement = tile->GetPlacement();
    placement.eulerAngles = {30, 0, 0};
    tile->SetPlacement(placement);
    expectTurn(tile, parent->Rotation() * FromEuler({30, 0, 0}));
}

} // namespace
