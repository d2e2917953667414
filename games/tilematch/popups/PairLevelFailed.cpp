#include "games/tilematch/popups/PairLevelFailed.h"

#include <algorithm>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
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
    f.Optional("continueAds", continueAds);
    f.Optional("continueFree", continueFree);
    f.Optional("continueCash", continueCash);
    f.Optional("giveupButton", giveupButton);
    f.Optional("costText", costText);
    f.Optional("uIRewardAdsSkipLevel", uIRewardAdsSkipLevel);
    f.Action("ContinueAdsBtnClick", &LevelFailedPopup::ContinueAdsBtnClick);
    f.Action("ContinueFreeBtnClick", &LevelFailedPopup::ContinueFreeBtnClick);
    f.Action("ContinueCashBtnClick", &LevelFailedPopup::ContinueCashBtnClick);
    f.Action("GiveUpClick", &LevelFailedPopup::GiveUpClick);
}

void LevelFailedPopup::SetParams(tilematch::popups::LevelLossHooks levelHooks) {
    hooks = std::move(levelHooks);
}

int LevelFailedPopup::Price() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? config->timeUpCost : 0;
}

bool LevelFailedPopup::IsContinueFree() {
    return RemoteConfigManager::IsContinueLevelFailFree();
}

void LevelFailedPopup::OnShow() {
    BasePopup::OnShow();
    Audio::Play(kZiriz2Shell.soundDatabase, "lose");
    tilematch::streak::StreakAudio& voice = tilematch::streak::AudioOf(kZiriz2Shell);
    voice.PlayLevelFailConfirm();
    voice.PlayFailOrQuitMusic();
    UserProperty::userContLose.Set(UserProperty::userContLose() + 1);
    tilematch::popups::RewardAdsSkipLevel::AddLevelFailed(kZiriz2Shell);
    if (uIRewardAdsSkipLevel) {
        uIRewardAdsSkipLevel->SetDataUIRewardAdsSkiplevel(false);
        uIRewardAdsSkipLevel->Refresh();
    }
    if (costText) costText->SetText(std::to_string(Price()));
    const bool free = IsContinueFree();
    if (continueAds) continueAds->SetActive(!free);
    if (continueFree) continueFree->SetActive(free);
    if (giveupButton) {
        // Giving up comes a moment later, so that a tap meant for going on doesn't end the level.
        giveupButton->SetLocalScale(0);
        Tween::Scale(giveupButton, 1, 0.3f).Delay(1.5f).Unscaled();
    }
}

bool LevelFailedPopup::Answer() {
    if (std::exchange(answered, true)) return false;
    Hide();
    return true;
}

void LevelFailedPopup::GoOn() {
    hooks.addBonusTime();
}

void LevelFailedPopup::ContinueAdsBtnClick() {
    if (!Answer()) return;
    tilematch::streak::AudioOf(kZiriz2Shell).PlayAdsContinueMusic();
    GoOn();
}

void LevelFailedPopup::ContinueFreeBtnClick() {
    if (Answer()) GoOn();
}

void LevelFailedPopup::ContinueCashBtnClick() {
    const int price = Price();
    if (Cash::Value() < price || !Answer()) return;
    Cash::AddValue(-price, "continue", std::string(kZiriz2Shell.word), true);
    GoOn();
}

void LevelFailedPopup::GiveUpClick() {
    if (std::exchange(answered, true)) return;
    GiveUpLevel(hooks, "out_of_time");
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
