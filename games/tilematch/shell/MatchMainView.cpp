#include "games/tilematch/shell/MatchMainView.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/streak/StreakRules.h"
#include "games/tilematch/streak/StreakViewController.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Match3 {
REGISTER_CLASS(MainView);
}
namespace Ziriz2 {
REGISTER_CLASS(MainView);
}

namespace tilematch::shell {

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;

void MatchMainView::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Optional("normalPlayBtn", normalPlayBtn);
    f.Optional("rewardAdsBtn", rewardAdsBtn);
    f.Action("OnNormalPlayClick", &MatchMainView::OnNormalPlayClick);
    f.Action("OnRewardAdsPlayClick", &MatchMainView::OnRewardAdsPlayClick);
    f.Action("OnIAPPlayClick", &MatchMainView::OnIAPPlayClick);
    f.Action("PlayBtnClick", &MatchMainView::PlayBtnClick);
    f.Action("BackBtnClick", &MatchMainView::BackBtnClick);
    f.Action("SettingBtnClick", &MatchMainView::SettingBtnClick);
}

void MatchMainView::Show() {
    GameEventBus::Send("BackToMain");
}

namespace {
Ref<MatchMainView>& Registered(const ShellMode& mode) {
    static Ref<MatchMainView> triple, pair;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}
} // namespace

Ref<MatchMainView> MatchMainView::Ins(const ShellMode& mode) {
    return Registered(mode);
}

bool MatchMainView::IsInMain() const {
    return Home::IsInMain(mode);
}

void MatchMainView::OnCreate() {
    BaseView::OnCreate();
    Ref<MatchMainView>& registered = Registered(mode);
    if (registered && registered.Get() != this) registered->GetNode().Destroy();
    registered = Get<MatchMainView>();
}

void MatchMainView::OnDestroy() {
    if (Registered(mode).Get() == this) Registered(mode) = nullptr;
}

streak::StreakManagerBase& MatchMainView::Streak() const {
    if (mode.fork == streak::Fork::Triple) {
        if (!Match3::StreakManager::Ins()) GetNode().Add<Match3::StreakManager>();
        return *Match3::StreakManager::Ins();
    }
    if (!Ziriz2::StreakManager::Ins()) GetNode().Add<Ziriz2::StreakManager>();
    return *Ziriz2::StreakManager::Ins();
}

void MatchMainView::OnStart() {
    if (normalPlayBtn) {
        if (const Ref<Button> button = normalPlayBtn->Get<Button>()) {
            button->onClick.Add(this, &MatchMainView::OnNormalPlayClick);
        }
    }
    if (!rewardAdsBtn) return;
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = rewardAdsBtn->Get<zelto::ads::UIRewardAdsButton>()) {
        const std::string placement = std::string(mode.word) + "_play_1m_mode";
        ad->action = placement;
        ad->adsPlacementName = placement;
    }
}

void MatchMainView::OnShow() {
    BaseView::OnShow();
    Home::SetInMain(mode, true);
    leaving = false;
    entering = false;
    StreakGameSession::gameMode = std::string(mode.word);
    if (streak::StreakTierView* tier = streak::TierViewOf(mode)) tier->HideMoneyTier();
    // A level left in the middle of the game's own moves would leave the home untouchable.
    if (mode.fork == streak::Fork::Triple) Match3::MaskRaycastHandler::SetMask(false);
    if (mode.fork == streak::Fork::Pair) Ziriz2::MaskRaycastHandler::SetMask(false);
    Streak().LoadStreakData();
    CheckStreakContinue();
}

void MatchMainView::OnHide() {
    Home::SetInMain(mode, false);
    BaseView::OnHide();
}

void MatchMainView::OnEnable() {
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::Subscribe("PurchaseCompleted", this, &MatchMainView::HandleIAPCompleted);
    } else {
        Ziriz2::GameBroker::Subscribe("PurchaseCompleted", this, &MatchMainView::HandleIAPCompleted);
    }
}

void MatchMainView::OnDisable() {
    Home::SetInMain(mode, false);
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::Unsubscribe("PurchaseCompleted", Owner(this));
    } else {
        Ziriz2::GameBroker::Unsubscribe("PurchaseCompleted", Owner(this));
    }
}

void MatchMainView::HandleIAPCompleted() {
    // A pack bought while the other matching mode is on opens nothing here; nor does any other product, which has
    // started no run and would open an empty ladder.
    if (GameModeController::CurrentMode() != mode.gameMode || !streak::BoughtRun(StreakGameSession::selectedMode))
        return;
    ShowLadder();
}

void MatchMainView::OnIAPPlayClick() {
    ShowLadder();
}

void MatchMainView::CheckStreakContinue() {
    const streak::StreakSaveRecord& record = Streak().Record();
    if (record.CachedCompleteStreak) {
        if (streak::StreakTierView* tier = streak::TierViewOf(mode)) tier->DoCompleteStreakTierAnimation({});
        Streak().DoCompleteTier({this, [this] { ContinueRun(); }});
    } else if (record.CachedResetStreak) {
        StreakPopup::ShowFailStreak({App, [this] { Streak().ClaimCurrentThreshold(true); }}, {});
    } else if (StreakGameSession::selectedMode != StreakGameSession::NoChallenge) {
        ShowLadder();
    } else {
        Home::PlayMusic(mode, "home");
        Tween::Delay(this, 1, [this] { streak::AudioOf(mode).PlayChooseGameMode(); }).Unscaled();
    }
}

void MatchMainView::ShowLadder() {
    // The ladder's popup starts its own tune and says its own intro lines.
    StreakPopup::Show({this, [this] { PlayBtnClick(); }});
}

void MatchMainView::OnNormalPlayClick() {
    Streak().StartMode(0);
    ShowLadder();
}

void MatchMainView::OnRewardAdsPlayClick() {
    Streak().StartMode(1);
    ShowLadder();
}

void MatchMainView::PlayBtnClick() {
    if (entering) return;
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameTrackingManager::SendButtonClick("play");
    } else {
        Ziriz2::Tracking::GameTrackingManager::SendButtonClick("play");
    }
    const std::string inLevel = std::string(mode.fork == streak::Fork::Triple ? "Match3" : "Match") + "/InGame";
    // Without the mode's in-level view in the scene the home stays, with the ladder's run kept for later.
    if (View::FindAll(inLevel).empty()) return;
    // A level from the home is a normal one, whatever daily puzzle was played before it.
    Match3::ShellServices::Ins().SetDPMode(false);
    Popups::HideAll();
    // The home's tune goes on under the level's entry; the level starts its own.
    HoldBackWhileEntering();
    // The level's view comes up, then the level is entered behind the mode's loading screen, once: the sequence
    // belongs to the app, as the home is hidden under the level's view before it ends.
    const bool triple = mode.fork == streak::Fork::Triple;
    Tween::Sequence(App)
        .ThenWait(0.7f)
        .ThenCall(App,
                  [triple] {
                      if (triple) {
                          Match3::InGameView::Show();
                      } else {
                          Ziriz2::InGameView::Show();
                      }
                  })
        .ThenWait(0.1f)
        .ThenCall(App, [triple] {
            if (triple) {
                Match3::GameBroker::EnterLevel(false, false);
            } else {
                Ziriz2::GameBroker::EnterLevel(false, true);
            }
            Match3::ShellServices& shell = Match3::ShellServices::Ins();
            shell.EnterGame();
            const int level = triple ? UserProperty::Match3Level() : UserProperty::MatchLevel();
            if (level > 9) shell.AddSpecialOfferCount();
        });
}

void MatchMainView::HoldBackWhileEntering() {
    // The level is on its way: a back until its view is up would take the player to the hub instead. Should no level
    // come, the home answers again.
    entering = true;
    Tween::Delay(this, EnteringSeconds, [this] { entering = false; }).Unscaled();
}

void MatchMainView::ContinueRun() {
    HoldBackWhileEntering();
    Home::StopMusic();
    // The run's next level, as the level's own play enters it after a win.
    if (mode.fork == streak::Fork::Triple) {
        const Ref<Match3::GameBroker> broker = Match3::GameBroker::Ins();
        if (const Ref<Match3::GameManager> manager = broker ? broker->GetGameManager() : nullptr) {
            manager->OnPlayButtonClick();
        }
        return;
    }
    const Ref<Ziriz2::GameBroker> broker = Ziriz2::GameBroker::Ins();
    if (const Ref<Ziriz2::GameManager> manager = broker ? broker->GetGameManager() : nullptr) {
        manager->OnPlayButtonClick();
    }
}

void MatchMainView::SettingBtnClick() {
    popups::ShowSetting(mode, false);
}

void MatchMainView::BackBtnClick() {
    if (entering || std::exchange(leaving, true)) return;
    Popups::HideAll();
    // The tune stops with the way out, a tenth of a second on.
    Tween::Delay(App, 0.1f, [] { Home::StopMusic(); }).Unscaled();
    GameModeNavigator::GoHomeFrom(mode.gameMode, 0.1f);
}

} // namespace tilematch::shell
