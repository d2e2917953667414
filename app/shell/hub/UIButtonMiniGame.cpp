/*
 * Sends a click on its own Button to the navigator, at most once per guard period.
 */
#include "app/shell/hub/UIButtonMiniGame.h"

#include "app/shell/modes/GameModeNavigator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

namespace tevrinquass {
namespace {

constexpr float TapGuardSeconds = 1;

} // namespace

REGISTER_CLASS(UIButtonMiniGame);

void UIButtonMiniGame::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameModeEnum", gameModeEnum);
}

void UIButtonMiniGame::OnCreate() {
    Get<Button>()->onClick.Add(this, &UIButtonMiniGame::GoToMiniGame);
}

void UIButtonMiniGame::GoToMiniGame() {
    // The exchange raises the flag and returns its old value, so the first tap passes and further
    // ones are dropped until the delay lowers it a second later.
    if (std::exchange(isPending, true)) return;
    Tween::Delay(this, TapGuardSeconds, [this] { isPending = false; });
    GameModeNavigator::GoTo(gameModeEnum);
}

} // namespace tevrinquass
