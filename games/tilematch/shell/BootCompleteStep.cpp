/*
 * Builds each mode's long-lived watchers at boot, announces that the mode has loaded and completes
 * the step. The components go on two nodes kept across scenes, so they work on after the boot
 * scene has gone. Each mode adds its own classes, even where the names match. The pair mode has
 * one more step, which requests its butterfly models.
 */
#include "games/tilematch/shell/BootCompleteStep.h"

#include "engine/scene/SceneFields.h"
#include "games/tilematch/garden/ButterflyGarden.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/luckybox/LuckyBoxPopup.h"
#include "games/tilematch/shell/CheckApplication.h"
#include "games/tilematch/shell/CheckRating.h"
#include "games/tilematch/shell/CheckUserData.h"
#include "games/tilematch/shell/CheckVip.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace Match3 {

REGISTER_CLASS(BootCompleteStep);

void BootCompleteStep::OnStep() {
    const Ref<Node> controller = Node::Create("GameController");
    controller->KeepAcrossScenes();
    controller->Add<Feature::FLeaderboard::GetCountryLeaderboardId>();
    controller->Add<SetWeeklyShop>();
    const Ref<Node> checking = Node::Create("GameChecking");
    checking->KeepAcrossScenes();
    checking->Add<Feature::FLuckyBox::CheckLuckyBox>();
    checking->Add<SetInfinityLive>();
    // The rating checker can be added this early because it looks for the currency updater on each
    // update until there is one.
    checking->Add<CheckRating>();
    checking->Add<CheckVip>();
    checking->Add<CheckAds>();
    checking->Add<CheckUserData>();
    checking->Add<CheckApplication>();
    // The weekly board's clock comes last, after the player's name is checked.
    checking->Add<Feature::FLeaderboard::CheckLeaderboardTime>();
    // Listeners are told before the step completes, when both nodes already have all their
    // components.
    onLoadCompleted();
    Complete();
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(LoadGameController);
REGISTER_CLASS(PreLoadData);

void LoadGameController::OnStep() {
    const Ref<Node> controller = Node::Create("GameController");
    controller->KeepAcrossScenes();
    controller->Add<Feature::FLeaderboard::GetCountryLeaderboardId>();
    controller->Add<Feature::FLeaderboard::CheckLeaderboardTime>();
    controller->Add<SetWeeklyShop>();
    const Ref<Node> checking = Node::Create("GameChecking");
    checking->KeepAcrossScenes();
    checking->Add<Feature::FLuckyBox::CheckLuckyBox>();
    checking->Add<SetInfinityLive>();
    checking->Add<CheckRating>();
    // The loading time follows the player's standing from the boot on.
    checking->Add<CheckVip>();
    checking->Add<CheckAds>();
    checking->Add<CheckUserData>();
    checking->Add<CheckApplication>();
    // The flag is set before the event is raised, so a component created by one of the listeners
    // already finds it true. The pair mode's BannerAdHandler relies on it when it is made too late
    // to hear the event.
    hasLoaded = true;
    onLoadComplete();
    Complete();
}

void PreLoadData::OnStep() {
    // The butterfly configuration has to be available by the time this step runs.
    for (const Butterfly::ButterflyConfig& butterfly : Butterfly::ButterflyManageConfig::Ins()->butterflyConfigs) {
        butterfly.model.LoadAssetAsync();
    }
    Complete();
}

} // namespace Ziriz2
