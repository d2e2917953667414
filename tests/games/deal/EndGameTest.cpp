#include "app/shell/player/Currencies.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/EndGameView.h"
#include "tests/support/Harness.h"

namespace {

// The popup that follows covers the button, unless it has to wait in the queue; so the presses are raised directly.
TEST(EndGame, OnlyTheFirstPressOfContinuePays) {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    RunFrames(2);
    const double before = Cash::Value();
    GameManager::Ins()->DecidePrize(1'000);
    EndGameView::Show(true);
    RunUntil([] { return static_cast<bool>(World::FindNode("Continue")); });

    const Ref<Button> button = World::FindNode("Continue")->Get<Button>();
    button->onClick();
    button->onClick();

    EXPECT_EQ(Cash::Value(), before + 1'000);
}

} // namespace
