#include "games/tilematch/popups/PairLevelFailed.h"

#include <algorithm>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"

namespace Ziriz2 {

REGISTER_CLASS(LevelFailedPopup);
REGISTER_CLASS(LevelQuitPopup);

using tilematch::kZiriz2Shell;

namespace {

// The level ends as `cause` says; outside a run it goes home, in one the fail ladder settles the run.
void GiveUpLevel(const tilematch::popups::LevelLossHooks& hooks, const std::string& cause) {
    hooks.quitGame(cause);
    Popups::HideAll();
    using ::Feature::Streak::StreakGameSession;
    if (StreakGameSession::selectedMode == StreakGameSession::NoChallenge) {
        tilematch::shell::Home::BackToHome(kZiriz2Shell);
        return;
    }
    if (const Ref<MatchStreakSaveData> record = MatchStreakSaveData::Ins()) record->SetCachedResetStreak(true);
    // The fail ladder settles the run: the reached safe rung's claim, or the loss.
    Tween::Delay(App, 0.5f, [] {
        ::Feature::Streak::StreakPopup::ShowFailStreak({App,
                                                        [] {
                                                            if (const auto manager = StreakManager::Ins()) {
                                                                manager->ClaimCurrentThreshold(true);
                                                            }
                                                        }},
                                                       {});
    }).Unscaled();
}

} // namespace

Ref<LevelFailedPopup> LevelFailedPopup::Show(tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<LevelFailedPopup>(kZiriz2Shell.Popup("LevelFailed"),
                                                     zelto::PopupShowMethod::NO_QUEUE, std::move(hooks));
}

void LevelFailedPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("continueFreeButton", continueFreeButton);
    f.Optional("continueAdsButton", continueAdsButton);
    f.Optional("tryAgainButton", tryAgainButton);
    f.Optional("homeButton", homeButton);
    f.Action("OnContinueClick", &LevelFailedPopup::OnContinueClick);
    f.Action("OnContinueAdsClick", &LevelFailedPopup::OnContinueAdsClick);
    f.Action("TryAgainBtnClick", &LevelFailedPopup::TryAgainBtnClick);
    f.Action("HomeBtnClick", &LevelFailedPopup::HomeBtnClick);
}

void LevelFailedPopup::SetParams(tilematch::popups::LevelLossHooks levelHooks) {
    hooks = std::move(levelHooks);
}

bool LevelFailedPopup::IsContinueFree() {
    return RemoteConfigManager::IsContinueLevelFailFree();
}

void LevelFailedPopup::OnStart() {
    if (!continueAdsButton) return;
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = continueAdsButton->Get<zelto::ads::UIRewardAdsButton>()) {
        const std::string placement = GameModeAdsController::GetAdsPlacementName(GameModeEnum::Match) + "_after_lose";
        ad->adsPlacementName = placement;
        ad->action = placement;
    }
}

void LevelFailedPopup::OnShow() {
    BasePopup::OnShow();
    Tracking::GameTrackingManager::SendShowPopup("level_fail");
    Audio::Play(kZiriz2Shell.soundDatabase, "lose");
    tilematch::streak::StreakAudio& voice = tilematch::streak::AudioOf(kZiriz2Shell);
    voice.PlayLevelFailConfirm();
    voice.PlayFailOrQuitMusic();
    UserProperty::userContLose.Set(UserProperty::userContLose() + 1);
    Reveal();
}

void LevelFailedPopup::Reveal() {
    for (const Ref<Node>& button : {continueFreeButton, continueAdsButton, tryAgainButton, homeButton}) {
        if (!button) continue;
        button->SetLocalScale(Vec3(0));
        button->SetActive(false);
    }
    const auto scaleIn = [this](const Ref<Node>& button, float delay) {
        if (!button) return;
        button->SetActive(true);
        Tween::Scale(button, 1, timePerTween).Delay(delay).Unscaled();
    };
    // The first level goes on for free, with no way home; later ones after an ad, home coming 2 s after it.
    if (IsContinueFree()) return scaleIn(continueFreeButton, 0.5f);
    scaleIn(continueAdsButton, 0.5f);
    scaleIn(homeButton, 0.5f + timePerTween + 2);
}

bool LevelFailedPopup::Answer() {
    if (std::exchange(answered, true)) return false;
    Tracking::GameTrackingManager::SendButtonClick("continue");
    Hide();
    return true;
}

void LevelFailedPopup::OnContinueClick() {
    if (!Answer()) return;
    hooks.addBonusTime();
    Tracking::GameTrackingManager::SendLevelContinue(-1, "free");
}

void LevelFailedPopup::OnContinueAdsClick() {
    if (!Answer()) return;
    // The play core counts this continue as the bonus time comes; the milestone names it first.
    const auto& record = *MatchStreakSaveData::Ins();
    using ::Feature::Streak::StreakGameSession;
    const Ref<GameManager> manager = GameBroker::Ins() ? GameBroker::Ins()->GetGameManager() : Ref<GameManager>{};
    ::Feature::Streak::StreakGameTracking::SendContinueMilestone(
        -1, "", "times_up",
        record.GetMilestoneEntryCount(StreakGameSession::selectedMode, StreakGameSession::currentStreak),
        (manager ? manager->continueNum : 0) + 1);
    tilematch::streak::AudioOf(kZiriz2Shell).PlayAdsContinueMusic();
    hooks.addBonusTime();
    Tracking::GameTrackingManager::SendLevelContinue(-1, "ads");
}

void LevelFailedPopup::TryAgainBtnClick() {
    if (std::exchange(answered, true)) return;
    Tracking::GameTrackingManager::SendButtonClick("try_again");
    tilematch::shell::AdsLevelHandler::CheckInterstitialAds(
        kZiriz2Shell, "restart_level",
        {this, [this] {
             if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(kZiriz2Shell))
                 updater->UpdateUserData(false, 0);
             GameBroker::ClearPlaySpace();
             GameBroker::EnterLevel(false, true);
             if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) save->EnterGame();
             Hide();
         }});
}

void LevelFailedPopup::HomeBtnClick() {
    if (std::exchange(answered, true)) return;
    // The interstitial comes first; the level ends once it has closed.
    tilematch::shell::AdsLevelHandler::CheckInterstitialAds(kZiriz2Shell, "lose_level",
                                                            {App, [hooks = hooks] {
                                                                 Tracking::GameTrackingManager::SendButtonClick("home");
                                                                 GiveUpLevel(hooks, "times_up");
                                                             }});
}

Ref<LevelQuitPopup> LevelQuitPopup::Show(tilematch::popups::LevelLossHooks hooks) {
    return ShowWithParamsAndMethod<LevelQuitPopup>(kZiriz2Shell.Popup("LevelQuit"), zelto::PopupShowMethod::NO_QUEUE,
                                                   std::move(hooks));
}

void LevelQuitPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("HomeBtnClick", &LevelQuitPopup::HomeBtnClick);
}

void LevelQuitPopup::SetParams(tilematch::popups::LevelLossHooks levelHooks) {
    hooks = std::move(levelHooks);
}

void LevelQuitPopup::HomeBtnClick() {
    if (std::exchange(answered, true)) return;
    GiveUpLevel(hooks, "quit");
}

} // namespace Ziriz2
