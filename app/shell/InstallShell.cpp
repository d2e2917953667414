/*
 * Hangs the shell's start-up steps on the engine's two first-scene events and gives the navigation
 * a way to ask for the current game mode.
 */
#include "app/shell/InstallShell.h"

#include "app/shell/ads/immersive/ImmersiveAdsController.h"
#include "app/shell/ads/policy/AnrBreadcrumbs.h"
#include "app/shell/ads/policy/TradPlusAbTest.h"
#include "app/shell/loading/PopupTemplateResolver.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/unlocks/FeatureLoader.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/views/Navigation.h"

// The mode's name is looked up each time the navigation asks, so it follows later switches. The
// other steps only register here and run when their event fires.
void InstallShell() {
    Navigation::currentMode = [] { return std::string(EnumName(GameModeController::CurrentMode())); };
    Scenes::onBeforeFirstScene.Add(App, PopupTemplateResolver::Install);
    Scenes::onAfterFirstScene.Add(App, FeatureLoader::LoadFeature);
    Scenes::onBeforeFirstScene.Add(App, TradPlusAbTest::Register);
    Scenes::onAfterFirstScene.Add(App, ImmersiveAdsController::RegisterFriendlyCanvases);
    Scenes::onAfterFirstScene.Add(App, AnrBreadcrumbs::Create);
}
