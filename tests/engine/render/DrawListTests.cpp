/*
 * Builds small scenes from YAML text and checks what the draw list makes of them: the order
 * graphics are drawn in, which are clipped or hidden, and how many draw calls they take. Further
 * tests cover how canvases, the camera and box colliders map between world, canvas and screen. The
 * draw list and the screen's size are shared by the whole process, so a test runs a frame or
 * rebuilds the list before reading it, and those that depend on a window shape set it first.
 * Several tables of cases work on one scene in turn, so each row starts from what the row before
 * left.
 */
#include <functional>
#include <map>

#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Runs a frame first so that the list reflects nodes built or moved since the last one, then gives
// the names in drawing order, the first being the furthest back.
std::vector<std::string> NamesOnScreen() {
    RunFrames();
    std::vector<std::string> names;
    for (const DrawnGraphic& drawn : DrawList::Current().Graphics()) {
        if (drawn.OnScreen()) names.push_back(drawn.graphic->GetNode().Name());
    }
    return names;
}

// Each rule is set against a weaker one that would order the names otherwise. Upper is in the
// Background layer but belongs to the camera of depth 1, so it follows Front. Front has order -5,
// yet its Foreground layer beats Second's order 2. GroupHigh's 99 counts only inside its group,
// whose own order 1 keeps it under Second. Far is 11 units from the camera and Near 10, so Far
// comes first.
TEST(DrawList, OrdersByCameraLayerOrderAndDistanceWithGroupsKeptWhole) {
    Build(R"(
children:
  - {name: Overlay, size: 1, Canvas: {}, Image: {}}
  - {at: [0, 0, -10], Camera: {depth: 1, layers: [3]}}
  - {at: [0, 0, -10], Camera: {layers: [0]}}
  - {name: Upper, layer: 3, size: 1, Image: {sortingLayer: Background}}
  - {name: Front, size: 1, Image: {sortingLayer: Foreground, sortingOrder: -5}}
  - {name: Second, size: 1, Image: {sortingOrder: 2}}
  - SortingGroup: {sortingOrder: 1}
    children:
      - {name: GroupHigh, size: 1, Image: {sortingOrder: 99}}
      - {name: GroupLow, size: 1, Image: {sortingOrder: -99}}
  - {name: Near, size: 1, Image: {}}
  - {name: Far, at: [0, 0, 1], size: 1, Image: {}}
)");
    EXPECT_THAT(NamesOnScreen(),
                ElementsAre("Far", "Near", "GroupLow", "GroupHigh", "Second", "Front", "Upper", "Overlay"));
}

// The clip spans -50 to 50 and both nodes at 300 span 275 to 325, wholly outside it. Escaped
// differs from Clipped only by its own overriding canvas, whose order 1 also draws it after Inside
// although it is declared before it.
TEST(DrawList, FadedAndClippedGraphicsAreOffScreenAndANestedCanvasEscapesTheClip) {
    Build(R"(
Canvas: {}
children:
  - {CanvasGroup: {alpha: 0}, children: [{name: Faded, size: 50, Image: {}}]}
  - size: 100
    RectClip: {}
    children:
      - {name: Escaped, at: [300, 0], size: 50, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {}}
      - {name: Clipped, at: [300, 0], size: 50, Image: {}}
      - {name: Inside, size: 50, Image: {}}
)");
    EXPECT_THAT(NamesOnScreen(), ElementsAre("Inside", "Escaped"));
}

// Rows are 90 high and 100 apart, so no panel overlaps another row. The 17 panels can therefore
// share one call and the 17 squares on them a second, though the tree lists them in turns.
TEST(DrawList, DrawCallsFollowDepthAndNotTheNumberOfGraphics) {
    const Ref<Node> canvas = Build("Canvas: {}");
    for (int row = -8; row <= 8; ++row) {
        Build("{size: [400, 90], Image: {sprite: kit/rounded}, children: [{size: 40, Image: {}}]}", canvas)
            ->SetAnchoredPosition({0, row * 100});
    }
    RunFrames();
    EXPECT_EQ(DrawList::Current().DrawCalls(), 2);

    // The new image has the panels' sprite but lies over the middle row's square. Joining the
    // panels' batch would draw it under that square, so it needs a third call.
    Build("{size: 60, Image: {sprite: kit/rounded}}", canvas);
    RunFrames();
    EXPECT_EQ(DrawList::Current().DrawCalls(), 3) << "what covers a later batch may not jump ahead of it";
}

// A graphic that paints a rect with opaque pixels leaves out what was drawn before it wholly inside that rect, and only
// when nothing lets what is under it through: a fade, a mask, a turn, a material, a partial fill or a see-through
// centre.
TEST(DrawList, AnOpaquePanelHidesWhatLiesWhollyUnderIt) {
    // Each panel spans -200 to 200. Inside, at -50 to 50, lies wholly under it, while PokesOut
    // spans 130 to 230 and must stay whatever the panel is. In the masked case the image of 1000
    // that carries the mask may not hide Inside either.
    struct Case {
        std::string panel;
        bool hides;
    };
    const Case cases[] = {
        {"{name: Panel, size: 400, Image: {color: '#0f0'}}", true},
        {"{name: Panel, size: 400, Image: {sprite: kit/white}}", true},
        {"{name: Panel, size: 400, Image: {sprite: kit/rounded}}", true},
        {"{name: Panel, size: 400, Image: {sprite: kit/rounded, flipX: true, pixelsPerUnit: 0.5}}", true},
        {"{name: Panel, size: 400, Image: {sprite: kit/rounded, pixelsPerUnit: 0.15}}", false},
        {"{name: Panel, size: 400, Image: {sprite: kit/rounded, type: Plain}}", true},
        {"{name: Panel, size: 400, Image: {sprite: kit/outline}}", false},
        {"{name: Panel, size: 400, Image: {color: '#0f0e'}}", false},
        {"{name: Panel, size: 400, Image: {color: '#0f0'}, CanvasGroup: {alpha: 0.99}}", false},
        {"{name: Panel, size: 400, rotation: 10, Image: {color: '#0f0'}}", false},
        {"{name: Panel, size: 400, Image: {color: '#0f0', material: materials/grey}}", false},
        {"{name: Panel, size: 400, Image: {color: '#0f0', fillAmount: 0.9}}", false},
        {"{size: 1000, Image: {}, Mask: {}, children: [{name: Panel, size: 400, Image: {color: '#0f0'}}]}", false},
    };
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - {name: Inside, size: 100, Image: {color: '#f00'}}
  - {name: PokesOut, at: [180, 0], size: 100, Image: {sprite: kit/white}}
  - {name: Front, size: 50, Image: {sortingOrder: 2}}
)");
    for (const auto& [panel, hides] : cases) {
        SCOPED_TRACE(panel);
        const Ref<Node> node = Build(panel, canvas);
        RunFrames();
        std::map<std::string, bool> occluded;
        for (const DrawnGraphic& drawn : DrawList::Current().Graphics())
            if (drawn.graphic) occluded[drawn.graphic->GetNode().Name()] = drawn.occluded;
        EXPECT_EQ(occluded["Inside"], hides);
        EXPECT_FALSE(occluded["PokesOut"]);
        EXPECT_FALSE(occluded["Panel"]);
        EXPECT_FALSE(occluded["Front"]) << "what is drawn after the panel shows over it";
        // The panel goes before the next case is built: two graphics named Panel would share one
        // entry of the map.
        node->Destroy();
        RunFrames();
    }
}

// The list is drawn where it was built, however its graphics move before it is built again; the pointer's hit test
// follows them.
TEST(DrawList, AGraphicIsDrawnWhereTheListFoundItAndTouchedWhereItIsNow) {
    Build(R"(
children:
  - {Canvas: {}, children: [{name: OnCanvas, size: 100, Image: {}}]}
  - {at: [0, 0, -10], Camera: {}}
  - {name: InWorld, size: 1, Image: {}}
)");
    RunFrames();
    for (const std::string name : {"OnCanvas", "InWorld"}) {
        SCOPED_TRACE(name);
        // Returns a copy, so `built` keeps the bounds and matrix of the first build after the list
        // is rebuilt, while its graphic still leads to the live node.
        const auto drawnOf = [&] {
            return *std::ranges::find_if(DrawList::Current().Graphics(), [&](const DrawnGraphic& drawn) {
                return drawn.graphic->GetNode().Name() == name;
            });
        };
        const DrawnGraphic built = drawnOf();
        Node& node = built.graphic->GetNode();
        EXPECT_EQ(built.builtBounds, built.ScreenBounds());
        EXPECT_EQ(built.builtToClip, built.MeshToClip());
        EXPECT_FALSE(built.builtBounds.IsEmpty());

        // Twice its own width clears the old place entirely: a node 100 wide goes from -50..50 to
        // 150..250. The old and new centres can then tell a test against the kept bounds from one
        // against the live ones.
        node.SetLocalPosition(node.LocalPosition() + Vec3(node.Size().x * 2, 0, 0));
        const Rect moved = built.ScreenBounds();
        EXPECT_GT(moved.min.x, built.builtBounds.max.x);
        EXPECT_TRUE(DrawList::Current().Covers(built, moved.Centre()));
        EXPECT_FALSE(DrawList::Current().Covers(built, built.builtBounds.Centre()));

        DrawList::Current().Rebuild();
        EXPECT_EQ(drawnOf().builtBounds, moved);
        EXPECT_EQ(drawnOf().builtToClip, built.MeshToClip());
    }
}

// The window's shape is limited before it becomes the screen: 2000 by 960 gives 720 by 960, and
// 540 by 2000 gives 540 by 1260. The screen stays centred, so the middle of the wide window, x
// 1000, is x 360 on the screen.
TEST(Canvas, EveryKindOfCanvasPutsANodeOnTheSamePixelsAtAnyWindowShape) {
    const std::string corner = "children: [{name: Corner, anchor: bottom-left, pivot: bottom-left, size: [200, 100]}]";
    const Ref<Node> overlay = Build("{Canvas: {}, " + corner + "}")->FindChild("Corner");
    const Ref<Node> bound = Build("{Canvas: {mode: Camera}, " + corner + "}")->FindChild("Corner");
    const Ref<Camera> camera = Build("{at: [1, 2, -10], rotation: [30, 0, 0], Camera: {}}")->Get<Camera>();

    const std::tuple<Int2, Vec2, bool> cases[] = {
        {{540, 960}, {540, 960}, true}, {{2000, 960}, {720, 960}, false}, {{540, 2000}, {540, 1260}, true}};
    for (const auto& [window, screen, orthographic] : cases) {
        Screen::FitToWindow(window.x, window.y);
        camera->orthographic = orthographic;
        RunFrames();
        EXPECT_EQ(Screen::Size(), screen);
        EXPECT_EQ(Screen::FromWindow(Vec2(window) / 2.0f), screen / 2.0f);
        for (const Ref<Node>& node : {overlay, bound}) {
            // The node is 200 by 100 from the bottom left corner and ends at 100, 50 on the
            // screen, so its canvas shows at half scale in all three windows, through the tilted
            // camera too. ScreenToLocal goes the other way, from 50, 25 to 100, 50.
            EXPECT_LT(glm::distance(Canvas::ScreenRect(*node).max, Vec2(100, 50)), 0.05f);
            EXPECT_LT(glm::distance(Canvas::ScreenToLocal(*node, {50, 25}), Vec2(100, 50)), 0.05f);
        }
        EXPECT_LT(glm::distance(Canvas::MatchPosition(*overlay, *bound), bound->Position()), 0.01f);
    }
}

// A node handed from a canvas to another of another scale, through a turned camera or none, shows on the same screen
// rect, at its own size, and is drawn over all that its new canvas holds; handed to the canvas that it is on, it only
// comes to the front.
TEST(Canvas, AHandedNodeKeepsItsScreenRectAndIsDrawnOverItsNewCanvas) {
    Build("{at: [1, 2, -10], rotation: [30, 0, 0], Camera: {}}");
    const Ref<Node> bound = Build(R"(
Canvas: {mode: Camera}
children:
  - {name: Row, anchor: top, pivot: [0, 1], at: [-175, -285], size: [440, 84], scale: 1.3, Image: {color: '#fff8'}}
  - {name: Panel, size: 600, Image: {color: '#fff8'}}
)");
    const Ref<Node> overlay =
        Build("{Canvas: {referenceSize: [540, 960]}, children: [{name: Cover, size: 600, Image: {color: '#fff8'}}]}");
    const Ref<Node> row = bound->FindChild("Row");
    RunFrames();
    // The rows hand over the same node in turn: to the front of its own canvas, across to the
    // overlay, and back. The half see-through colours keep the large panels from hiding what lies
    // under them.
    const std::pair<Ref<Node>, std::vector<std::string>> cases[] = {
        {bound, {"Panel", "Row", "Cover"}}, {overlay, {"Panel", "Cover", "Row"}}, {bound, {"Panel", "Row", "Cover"}}};
    for (int step = 0; const auto& [canvas, drawn] : cases) {
        SCOPED_TRACE(step++);
        const Rect before = Canvas::ScreenRect(*row);
        Canvas::HandTo(*row, *canvas);
        EXPECT_EQ(row->Parent(), canvas.Get());
        // The size must not change even though the canvases differ in scale, so the difference has
        // to be taken up by the node's scale.
        EXPECT_EQ(row->Size(), Vec2(440, 84));
        EXPECT_THAT(NamesOnScreen(), ElementsAreArray(drawn));
        const Rect after = Canvas::ScreenRect(*row);
        EXPECT_LT(glm::distance(after.min, before.min), 0.05f);
        EXPECT_LT(glm::distance(after.max, before.max), 0.05f);
    }
}

TEST(Canvas, AMatchSetWhileItRunsRefitsItAtOnce) {
    Screen::FitToWindow(2000, 960);
    const Ref<Canvas> canvas = Build("Canvas: {match: 0}")->Get<Canvas>();
    RunFrames();
    // The screen is 720 by 960. Match 0 fits the width, 1080 units, which makes the height 1440;
    // match 1 fits the height, 1920, which makes the width 1440. At 0.5 the scale is the geometric
    // mean of 2/3 and 1/2, about 0.577, and 720 / 0.577 gives 1247. Values beyond 0 to 1 count as
    // the nearer end.
    const std::pair<std::optional<float>, Vec2> cases[] = {{1.0f, {1440, 1920}},         {0.0f, {1080, 1440}},
                                                           {0.5f, {1247.08f, 1662.77f}}, {std::nullopt, {1440, 1920}},
                                                           {7.0f, {1440, 1920}},         {-1.0f, {1080, 1440}}};
    for (const auto& [match, size] : cases) {
        canvas->SetMatch(match);
        EXPECT_LT(glm::distance(canvas->GetNode().Size(), size), 0.1f) << match.value_or(-99);
        EXPECT_LT(glm::distance(Canvas::ScreenRect(canvas->GetNode()).max, Screen::Size()), 0.05f);
    }
}

// The view-projection is kept from one call to the next: it must still agree with the camera's own view of the world
// after whatever it is worked out from has changed.
TEST(Camera, TheViewProjectionFollowsTheCameraItsParentItsLensAndTheScreen) {
    const Ref<Node> rig = Build("{at: [1, 2, 0], children: [{at: [0, 0, -10], rotation: [20, 10, 0], Camera: {}}]}");
    const Ref<Camera> camera = rig->Children()[0]->Get<Camera>();
    // The changes add up, and their order matters: the field of view is changed only once the
    // camera looks in perspective, where it has an effect.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"the camera moves", [&] { camera->GetNode().SetLocalPosition({0, 1, -12}); }},
        {"its parent turns", [&] { rig->SetRotation(FromEuler({0, 30, 5})); }},
        {"its parent moves", [&] { rig->SetPosition({-3, 0, 2}); }},
        {"it looks in perspective", [&] { camera->orthographic = false; }},
        {"its field of view widens", [&] { camera->fieldOfView = 75; }},
        {"the screen turns sideways", [&] { Screen::FitToWindow(960, 540); }},
        {"it looks flat again, larger",
         [&] {
             camera->orthographic = true;
             camera->orthographicSize = 4;
         }},
    };
    const Vec3 point{2, -1, 6};
    const auto onScreen = [&] { return Camera::ClipToScreen(camera->ViewProjection() * Vec4(point, 1)).value(); };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const Vec2 before = onScreen();
        make();
        const Vec2 expected(camera->WorldToScreen(point));
        // The change must really shift the point on the screen; otherwise a view-projection left
        // over from before it would pass the next check.
        EXPECT_GT(glm::distance(before, expected), 0.5f);
        EXPECT_LT(glm::distance(onScreen(), expected), 0.01f);
    }
}

// An unknown name is refused and leaves the layer as the row before set it, so "ui" in lower case
// and the empty name both keep Popup. The order is never touched.
TEST(Sorting, TakesALayerByItsName) {
    Sorting sorting{SortingLayer::Effects, 3};
    for (const auto& [name, known, layer] :
         std::initializer_list<std::tuple<const char*, bool, SortingLayer>>{{"UI", true, SortingLayer::UI},
                                                                            {"Popup", true, SortingLayer::Popup},
                                                                            {"ui", false, SortingLayer::Popup},
                                                                            {"", false, SortingLayer::Popup},
                                                                            {"Default", true, SortingLayer::Default}}) {
        EXPECT_EQ(sorting.SetLayerName(name), known) << name;
        EXPECT_EQ(sorting.layer, layer) << name;
        EXPECT_EQ(sorting.order, 3);
    }
    EXPECT_EQ(sorting.LayerName(), "Default");
}

TEST(BoxCollider, PicksTheNearestEnabledBoxOfTheWantedLayers) {
    const Ref<Node> root = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {orthographic: false}}
  - {name: Far, at: [2, 0, 1], BoxCollider: {size: 2}}
  - {name: Near, at: [2, 0, -1], rotation: 45, layer: 4, BoxCollider: {}}
)");
    // The ray goes from the eye through Near's centre and on into Far, crossing Far's front at
    // about x 2.2, so the two boxes compete for the hit.
    const Ray ray = Camera::Main()->ScreenPointToRay(Camera::Main()->WorldToScreen({2, 0, -1}));
    const auto picked = [&](LayerMask layers) {
        return BoxCollider::Raycast(ray, 100, layers).value().collider->GetNode().Name();
    };
    EXPECT_EQ(picked({}), "Near");
    EXPECT_EQ(picked(LayerMask::Only(0)), "Far");
    // Near's centre is about 9.2 units from the eye, so a ray of length 5 ends before either box.
    EXPECT_FALSE(BoxCollider::Raycast(ray, 5));
    // Turned by 45 degrees, a unit box reaches 0.707 along x instead of 0.5, so 0.65 from its
    // centre is inside. The point 0.45 off both ways would lie in an unturned box, but 0.45 + 0.45
    // is past 0.707.
    EXPECT_TRUE(BoxCollider::OverlapPoint({2.65f, 0}, LayerMask::Only(4)));
    EXPECT_FALSE(BoxCollider::OverlapPoint({2.45f, 0.45f}, LayerMask::Only(4))) << "the box is turned";
    root->FindChild("Near")->SetActive(false);
    EXPECT_EQ(picked({}), "Far");
}

} // namespace
