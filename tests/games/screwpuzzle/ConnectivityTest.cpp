// The app's no-internet popup over the mode: sorted above the mode's popups, and over the highlight when it is on, on
// the same part of the screen.
#include <optional>

#include "app/shell/connectivity/InternetHandler.h"
#include "app/shell/connectivity/InternetPopup.h"
#include "engine/content/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

TEST(Connectivity, TheNoInternetPopupStaysInFrontAndClimbsOverTheHighlight) {
    Finish(Scenes::Load("OrdoVantle"));
    Instantiate("app/shell/services");
    RunUntil([] { return !Resources::IsUnpacking(Constant::LevelListPath); });
    RunUntil([] { return HZManager::Ins()->State() == GameState::MENU; });
    RunSeconds(4);
    HZManager::Ins()->GoToGameplay(0);
    RunSeconds(2);
    HZGameplay& game = *HZManager::Ins()->GameplayManager();
    game.LoadLevel();
    RunUntil([] { return HZManager::Ins()->State() == GameState::PLAYING; });
    // Here the connection is up, and the app's own gate would take the popup down again.
    for (const Ref<InternetHandler>& gate : World::FindAll<InternetHandler>()) gate->SetEnabled(false);

    // Where the popup shows without the highlight.
    std::optional<Rect> shown;
    for (const bool highlight : {false, true}) {
        if (highlight) game.SetHighlight(true);
        RunFrames(2);
        ASSERT_EQ(game.IsHighlightCameraOn(), highlight);
        const Ref<InternetPopup> popup = InternetPopup::Show();
        ASSERT_TRUE(popup);
        const Ref<Node> inside = popup->GetNode().ChildRefs().empty() ? nullptr : popup->GetNode().ChildRefs().front();
        RunSeconds(0.3f);
        const Ref<Canvas> canvas = popup->GetNode().Get<Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sorting.layer, SortingLayer::UI);
        EXPECT_EQ(canvas->sorting.order, 103);
        EXPECT_EQ(popup->GetNode().Layer() == 20, highlight);
        if (inside) EXPECT_EQ(inside->Layer() == 20, highlight) << "and everything in it";
        const Rect rect = Canvas::ScreenRect(popup->GetNode());
        if (shown) {
            EXPECT_LT(glm::distance(rect.min, shown->min), 0.5f) << "it stays where it shows";
            EXPECT_LT(glm::distance(rect.max, shown->max), 0.5f) << "it stays where it shows";
        }
        shown = rect;
        InternetPopup::Dismiss();
        RunSeconds(1);
    }
}

} // namespace
} // namespace HZ
