/*
 * Runs scene components in a real canvas, with simulated touches and captured pictures. The
 * fixture supplies the screen, the finger helpers and the middle of the screen. Scenes are written
 * as inline YAML, and the checks compare positions or pixels worked out from the 1080 by 1920
 * picture. Most steps run frames between a change and its check, because layout, glides and
 * followers advance with the loop.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "framework/core/links/OpenHyperLink.h"
#include "framework/core/nodes/RectTransormExt.h"
#include "framework/core/nodes/ScrollRectExtensions.h"
#include "framework/core/screen/SafeArea.h"
#include "framework/core/splines/CatmullRomSpline.h"
#include "framework/core/touch/TouchHandler.h"
#include "platform/device/Browser.h"
#include "tests/engine/ui/UiFixture.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct SceneComponents : UiFixture {};

TEST_F(SceneComponents, ASafeAreaFollowsTheInsetsAndItsBackgroundIgnoresThem) {
    const Ref<SafeArea> safe =
        Show("{anchor: fill, zelto.SafeArea: {}, children: [{name: Back, zelto.InvertSafeArea: {}}]}")->Get<SafeArea>();
    EXPECT_FALSE(safe->ApplyingSafeArea());

    Screen::SetSafeInsets({0, 60, 0, 120});
    RunFrames();
    EXPECT_TRUE(safe->ApplyingSafeArea());
    // The canvas is 1920 high and the insets take 60 and 120, which leaves 1740. The Back child
    // still spans 0 to 1920, although its parent has shrunk.
    EXPECT_NEAR(safe->GetNode().Size().y, 1740, 0.01f);
    EXPECT_NEAR(Canvas::ScreenRect(Find("Back")).min.y, 0, 0.01f);
    EXPECT_NEAR(Canvas::ScreenRect(Find("Back")).max.y, 1920, 0.01f);

    safe->SetApplyTop(false);
    EXPECT_EQ(safe->GetNode().AnchorMax(), Vec2(1));

    // The simulated area belongs to a 1125 by 2436 screen, so the window takes that size first. It
    // leaves 102 at the bottom and 2436 - 102 - 2202 = 132 at the top.
    Screen::FitToWindow(1125, 2436);
    EXPECT_EQ(Show("zelto.SafeArea: {sim: iPhoneX}")->Get<SafeArea>()->GetSafeArea(),
              Rect::FromCorner({0, 102}, {1125, 2202}));
}

TEST_F(SceneComponents, AReducedRenderScaleKeepsThePictureInPlace) {
    Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#0000ff"}, zelto.RenderScaler: {}}
  - {at: [2, 4], size: [1, 1], Image: {color: "#ff0000"}})");
    Build("zelto.FPSDisplay: {}");
    RunFrames();
    EXPECT_NEAR(Screen::RenderScale(), 0.908f, 0.001f);

    const Bitmap picture = Window::Capture();
    // At 100 pixels a unit the red square at (2, 4) spans 690 to 790 across and 510 to 610 down.
    // The two samples lie 5 pixels inside and outside its top right corner, so a picture shifted
    // or left at the reduced size fails.
    EXPECT_EQ(picture.At(785, 515).r, 255);
    EXPECT_EQ(picture.At(795, 505).r, 0);
    EXPECT_EQ(picture.At(1079, 1919).b, 255);
    EXPECT_LT(picture.At(1078, 1).b, 128) << "the overlay's box darkens the top right corner";
}

TEST_F(SceneComponents, ATouchIsAClickUnlessItMovesOrStartsOnUi) {
    Build("{at: [0, 10, 0], rotation: [90, 0, 0], Camera: {}}");
    const Ref<TouchHandler> handler =
        Build("{BoxCollider: {}, zelto.TouchHandler: {usePlane: true}}")->Get<TouchHandler>();
    int clicks = 0;
    Vec3 dragged(0);
    handler->clickEvent.Add(this, [&] { ++clicks; });
    handler->onTouchMoved.Add(this, [&](const TouchHandler::TouchData& data) { dragged += data.deltaTranslation; });

    // The camera looks straight down from a height of 10, where 100 pixels make one unit on the
    // plane: a drag of 200 pixels reports 2 units.
    Drag(middle, {200, 0});
    Finger(FingerAction::Up, middle + Vec2(200, 0));
    EXPECT_NEAR(dragged.x, 2, 0.01f);
    // This tap doesn't move, but it lands 2 units from the collider's centre. Together with the
    // drag it must leave the click count at 0.
    Tap(middle + Vec2(200, 0));
    EXPECT_EQ(clicks, 0);

    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // The hit area now covers the middle, so the tap that clicked a moment ago goes to the UI and
    // the count stays at 1.
    Show("{size: [100, 100], HitArea: {}}");
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneComponents, OnlyTheLinksOfALabelOpen) {
    std::vector<std::string> opened;
    platform::Browser::onOpen.Add(this, [&](const std::string& url) { opened.push_back(url); });
    const Ref<Node> text = Show(R"(
size: [1000, 100]
Label: {fontSize: 60, text: 'MMMM<link="https://example.invalid/terms">MMMM</link>'}
zelto.OpenHyperLink: {})");

    // The link covers the last four of eight equal letters: 80 to the left of the middle is plain
    // text, 80 to the right is the link.
    Tap(middle - Vec2(80, 0));
    EXPECT_FALSE(text->Get<OpenHyperLink>()->IsLinkHighlighted());
    Tap(middle + Vec2(80, 0));
    EXPECT_TRUE(text->Get<OpenHyperLink>()->IsLinkHighlighted());
    EXPECT_THAT(opened, ElementsAre("https://example.invalid/terms"));
}

TEST_F(SceneComponents, AControllerVisitsEachPointOfALoop) {
    const Ref<Node> path = Build(R"(
zelto.CatmullRomSpline: {}
children:
  - {each: [[0, 0], [4, 0], [4, 4]], at: "${item}", zelto.Point: {}}
  - {name: Moth, zelto.CatmullRomSplineController: {catmullRomSpline: "@Path", smoothTime: 0.05}}
name: Path)");
    const Ref<Node> moth = path->FindChild("Moth");
    // The points are (0, 0), (4, 0) and (4, 4). Waiting for (0, 0) and then (4, 0) again proves
    // that the path closes and that the controller goes on after a full round.
    for (const Vec3& corner : {Vec3(4, 0, 0), Vec3(4, 4, 0), Vec3(0), Vec3(4, 0, 0)}) {
        RunUntil([&] { return glm::distance(moth->Position(), corner) < 0.01f; });
    }
    // Halfway along the closing segment the curve is (-p0 + 9 p1 + 9 p2 - p3) / 16, with p0 and p3
    // both (4, 0), p1 (4, 4) and p2 (0, 0). That gives x = 28 / 16 = 1.75 and y = 36 / 16 = 2.25.
    EXPECT_EQ(path->Get<CatmullRomSpline>()->GetPosition(2, 0.5f), Vec3(1.75f, 2.25f, 0));
}

TEST_F(SceneComponents, AListScrollsAnItemToItsViewportsPivot) {
    const Ref<ScrollView> view = Show(R"(
size: [400, 400]
ScrollView: {content: "@Content"}
children:
  - name: Content
    children: [{name: Far, anchor: top, at: [0, -900]}, {name: Last, anchor: bottom}])")
                                     ->Get<ScrollView>();
    RectTransormExt::Pin(*view->Content(), Alignment::Top, {400, 2000});

    ScrollRectExtensions::SmoothScrollTo(*view, "Far");
    RunSeconds(0.13f);
    const Vec2 midway = view->Content()->AnchoredPosition();
    EXPECT_GT(midway.y, 0) << "the glide has begun";
    EXPECT_EQ(midway, glm::round(midway)) << "whole units during the glide";
    RunSeconds(0.5f);
    // Positions are rounded to whole units during the glide, so the item may rest up to half a
    // unit from the middle.
    EXPECT_NEAR(CentreOf("Far").y, middle.y, 0.51f);
    ScrollRectExtensions::SmoothScrollTo(*view, "Last", 0);
    // The last item sits at the very bottom and can't reach the middle. The offset stops at the
    // content's height less the view's, 2000 - 400 = 1600, and a duration of 0 gets there at once.
    EXPECT_NEAR(view->Offset().y, 1600, 0.01f);
}

} // namespace
} // namespace zelto
