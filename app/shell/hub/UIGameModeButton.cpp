/*
 * Hides itself at start if the mode asset doesn't enable its mode. A click shows the loading
 * popup, which is handed the actual mode switch as a callback.
 */
#include "app/shell/hub/UIGameModeButton.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/modes/GameModeAsset.h"
#include "app/shell/modes/GameModeController.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float LoadingSeconds = 5;

} // namespace

REGISTER_CLASS(UIGameModeButton);

bool UIGameModeButton::IsInBuild() const {
    return GameModeAsset::Ins()->IsModeEnable(mode);
}

void UIGameModeButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("mode", mode);
    f.Action("OnBtnClick", &UIGameModeButton::OnBtnClick);
}

void UIGameModeButton::OnStart() {
    if (!IsInBuild()) SetActive(false);
}

void UIGameModeButton::OnBtnClick() {
    // The mode is copied and the callback is tied to App, so it needs nothing from this button
    // when it runs.
    const auto switchMode = [target = mode] { GameModeController::Ins()->SwitchGameMode(target); };
    FadeLoadingController::Show(mode, LoadingSeconds, {App, switchMode});
}
