/*
 * Runs the menu: shows the cash and match count, and leads on to the gameplay screen or the streak
 * popup. Classic, the free and reward starts and a bought ladder share the `started` flag, so one
 * of them acts per showing. A purchase takes two steps: OnLadderPurchased sets up the run and
 * notifies the broker, then PurchaseCompleted opens the ladder if the menu is up. When loading
 * completes, CheckProgress continues, wipes or pays a run left behind. A collected payout holds
 * the cash counter back through shouldUpdateCash until its coins land.
 */
#include "games/blockpuzzle/screens/MainMenu.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakTrackingDefine.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreTextAnim.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/TQBroker.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/StreakManager.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/popups/PopupCollectMoney.h"
#include "games/blockpuzzle/popups/PopupRemind.h"
#include "games/blockpuzzle/tracking/TQTracking.h"

namespace tevrinquass {

REGISTER_CLASS(MainMenu);
REGISTER_CLASS(UIButtonMode);

using Feature::Streak::StreakPopup;

void UIButtonMode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("MoneyModeEnum", MoneyModeEnum);
}

void UIButtonMode::OnCreate() {
    if (const Ref<Button> button = GetNode().Get<Button>()) {
        // The field is read at the click, so listeners get the mode the button has then, even if
        // it changed after creation.
        button->onClick.Add(this, [this] { OnClickBModeButton(MoneyModeEnum); });
    }
}

void MainMenu::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Required("moneyText", moneyText);
    f.Required("moneyTextAnim", moneyTextAnim);
    f.Optional("coinFlight", coinFlight);
    f.Required("matchText", matchText);
    f.Optional("buttonsOld", buttonsOld);
    f.Optional("buttonsNew", buttonsNew);
    f.Optional("titleAnim", titleAnim);
    f.Optional("particle", particle);
    f.Action("ClassicMode", &MainMenu::ClassicMode);
    f.Action("AdventureMode", &MainMenu::AdventureMode);
    f.Action("OnClickFreeMode", &MainMenu::OnClickFreeMode);
    f.Action("OnCompleteRewardBtn", &MainMenu::OnCompleteRewardBtn);
    f.Action("OnClickSetting", &MainMenu::OnClickSetting);
    f.Action("OnClickBack", &MainMenu::OnClickBack);
    f.Action("OnClickBuy5M", &MainMenu::OnClickBuy5M);
    f.Action("OnClickBuy10M", &MainMenu::OnClickBuy10M);
}

void MainMenu::OnCreate() {
    BaseView::OnCreate();
    instance = this;
    // Held from creation to destruction, unlike onCompleteLoading, so a payout collected while the
    // menu is disabled still reaches it.
    GameEvents::onCollectCash.Add(this, &MainMenu::OnCollectCash);
}

void MainMenu::OnEnable() {
    BaseView::OnEnable();
    GameEvents::onCompleteLoading.Add(this, &MainMenu::OnCompleteLoading);
}

void MainMenu::OnDisable() {
    GameEvents::onCompleteLoading.Remove(this);
    BaseView::OnDisable();
}

void MainMenu::OnDestroy() {
    GameEvents::onCollectCash.Remove(this);
    // Another menu may have taken the static reference since; only the current holder clears it.
    if (instance.Get() == this) instance = nullptr;
}

void MainMenu::OnShow() {
    BaseView::OnShow();
    TQBroker::Subscribe("PurchaseCompleted", this, &MainMenu::PurchaseCompleted, false);
    Feature::Streak::StreakGameSession::gameMode = Feature::Streak::StreakTrackingDefine::kTevrinQuass;
    if (const auto sound = SoundManager::Ins()) sound->PlayBGMusic();
    if (particle) particle->GetNode().SetActive(true);
    if (titleAnim) titleAnim->GetNode().SetActive(true);
    titleAnimRoutine = StartRoutine(this, TitleRoutine());
    if (buttonsNew) buttonsNew->SetActive(true);
    if (buttonsOld) buttonsOld->SetActive(false);
    UpdateParam();
    // Both flags are reset on each showing, so the back button and the starts answer again when
    // the player returns to the menu.
    isClickedBack = false;
    started = false;
}

void MainMenu::OnHide() {
    BaseView::OnHide();
    // From here a "PurchaseCompleted" notice no longer reaches this menu.
    TQBroker::Unsubscribe("PurchaseCompleted", this);
    titleAnimRoutine.Stop();
}

// Has no exit of its own: OnHide ends it through titleAnimRoutine.
Routine MainMenu::TitleRoutine() {
    while (true) {
        PlayAnimTitle();
        co_await WaitTimeCache::Wait3;
    }
}

void MainMenu::PlayAnimTitle() {
    if (particle) {
        particle->GetNode().SetActive(true);
        particle->Play();
    }
    if (titleAnim) titleAnim->SetAnimation(0, "animation", false);
}

void MainMenu::StopParticle() {
    if (!particle) return;
    particle->Stop();
    particle->GetNode().SetActive(false);
}

void MainMenu::UpdateCash() {
    // Skipped while coins fly, so a showing of the menu in mid-flight does not jump the counter to
    // the full sum.
    if (shouldUpdateCash) ShowCash(Cash::Value());
}

void MainMenu::ShowCash(double value) {
    // Clamped first, because casting a double outside the range of int is undefined. The test
    // below uses the unclamped value: 3'000'000'000 takes the separator branch and is written as
    // 2'147'483'647.
    const int cash = static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
    if (value >= 100'000'000) {
        moneyTextAnim->SetNumText(cash, ',');
    } else {
        moneyTextAnim->SetCashForAdventure(cash, false);
    }
}

void MainMenu::UpdateParam() {
    UpdateCash();
    // One less than the stored count is shown: a stored 5 gives 4.
    matchText->SetText("Match: " + Utility::FormatNumber(UserProperty::MatchCount() - 1));
}

bool MainMenu::Starting() {
    // The exchange returns the old flag while setting it, so the first call after OnShow gets true
    // and later ones get false until the next OnShow.
    return !std::exchange(started, true);
}

void MainMenu::ClassicMode() {
    if (!Starting()) return;
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // The mode is set before the gameplay screen is asked for, because TQCanvasTop reads it as
    // soon as that view is visible.
    game->PlayMode = PlayMode::Classic;
    game->CanWatchAds = true;
    StopParticle();
    // The screen shows first, so that the board's intro runs on it.
    GameEventBus::Send(Consts::GOTOTQGAMEPLAY);
    GameEvents::onEnterGameplay();
}

// Opens the ladder popup, not the board. It does not test `started` itself: the free, reward and
// purchase starts claim it before they call.
void MainMenu::AdventureMode() {
    GameplayManager::Ins()->PlayMode = PlayMode::Adventure;
    StopParticle();
    if (titleAnim) titleAnim->GetNode().SetActive(false);
    TQManager::MilestoneViewFromMainMenu = true;
    TQManager::MilestoneViewByClickButton = true;
    StreakPopup::Show({});
}

void MainMenu::OnClickFreeMode() {
    if (!Starting()) return;
    TQManager::Ins()->InMenuToGameplay = true;
    // The run is set up before AdventureMode opens the popup, so that the ladder shown is this
    // run's and not the last one's.
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    AdventureMode();
}

void MainMenu::OnCompleteRewardBtn() {
    if (!Starting()) return;
    TQManager::Ins()->InMenuToGameplay = true;
    StreakManager::Ins()->StartMode(MoneyModeEnum::M1M);
    AdventureMode();
}

// Needs no menu instance, so the run is set up even if no menu is there to hear the notice. The
// notice goes last, because its handler may open the ladder, which needs the run that StartMode
// has set.
void MainMenu::OnLadderPurchased(MoneyModeEnum mode) {
    TQManager::Ins()->InMenuToGameplay = true;
    StreakManager::Ins()->StartMode(mode);
    // Any mode but M5M is reported as "10M", so callers must pass one of these two.
    TrackingHandler::SendBuyIAPSuccess(mode == MoneyModeEnum::M5M ? "5M" : "10M");
    TQBroker::Notify({"PurchaseCompleted"});
}

// The active test comes before Starting, so a notice to an inactive menu does not use up its one
// start.
void MainMenu::PurchaseCompleted() {
    // Only while the menu is shown, once.
    if (GetNode().IsActive() && Starting()) AdventureMode();
}

void MainMenu::OnClickSetting() {
    PopupSetting::Show([] {
        // Goes through the static reference instead of capturing `this`, so a menu destroyed while
        // the popup is open is skipped.
        if (instance) instance->OnBackToDeal();
    });
}

void MainMenu::OnClickBack() {
    if (std::exchange(isClickedBack, true)) return;
    OnBackToDeal();
}

void MainMenu::OnBackToDeal() {
    if (const auto sound = SoundManager::Ins()) sound->StopInGameMusic();
    GameModeNavigator::GoHomeFrom(GameModeEnum::TevrinQuass);
}

void MainMenu::OnCompleteLoading() {
    CheckProgress();
}

// Sorts a run left behind by the saved flag and the rung. Flag set, with a mode other than M500K
// or a rung above 0: the run continues. Flag set, M500K and rung 0: nothing was paid for or won,
// so it is wiped. Flag clear and a rung of 1 or more: the checkpoint is paid. Flag clear and rung
// 0: nothing happens.
void MainMenu::CheckProgress() {
    StreakManager::Ins()->LoadStreakData();
    const Ref<TQSaveData> save = TQSaveData::Ins();
    Log::Info("HasProgress: {}", save->HasProgress);
    Log::Info("CurrentStreak: {}", save->CurrentStreak);
    const int rung = StreakProperty::CurrentStreak;
    if (save->HasProgress) {
        if (save->MoneyModeEnum != MoneyModeEnum::M500K || rung > 0) return OnContinue();
        GameplayManager::Ins()->IsInGame = false;
        StreakManager::Ins()->ResetAll();
        BoardSaveData::Ins()->ClearAdventure();
        return;
    }
    if (rung < 1) return;
    // A run that ended and was never paid: its checkpoint is paid now, once.
    StreakManager::Ins()->OnLoseGame();
    GameplayManager::Ins()->IsInGame = false;
    save->SetHasProgress(false);
    BoardSaveData::Ins()->ClearAdventure();
    TrackingHandler::SendEndMilestone(0, "lose and exit game", false);
    StreakPopup::ShowFailStreak(
        {App, [] { PopupCollectMoney::Show(StreakProperty::GetCurrentCheckPointBelow(false), false); }}, {});
}

void MainMenu::OnContinue() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    game->PlayMode = PlayMode::Adventure;
    StopParticle();
    const Ref<TQManager> manager = TQManager::Ins();
    // A save with no level in progress goes back through the ladder popup; one with a level in
    // progress skips it and opens the gameplay screen directly.
    if (!TQSaveData::Ins()->IsInGame) {
        manager->InMenuToGameplay = true;
        manager->ContinueProgress = false;
        TQManager::MilestoneViewFromMainMenu = true;
        TQManager::MilestoneViewByClickButton = false;
        // On rung 0 there is no completed rung to celebrate, so the plain ladder opens.
        if (StreakProperty::CurrentStreak < 1) {
            StreakPopup::Show({});
            return;
        }
        // The tier that climbs into its row shows the rung won, not the row template's "$0".
        if (const Ref<StreakViewController> tier = StreakViewController::Ins()) tier->UpdateCurrentTierUI(false);
        Callback<> claim;
        // Without a big win the claim stays empty, and the popup gets no payout to offer.
        if (StreakProperty::CheckBigWin()) {
            claim = {App, [] { PopupCollectMoney::Show(StreakProperty::GetCurrentMilestonData(), false); }};
        }
        StreakPopup::ShowCompleteStreak(claim, {});
        return;
    }
    manager->InMenuToGameplay = false;
    manager->ContinueProgress = true;
    game->CanWatchAds = true;
    // Set directly instead of through Starting, so a tap on a start button during the change of
    // screen is ignored.
    started = true;
    GameEventBus::Send(Consts::GOTOTQGAMEPLAY);
    GameEvents::onEnterGameplay();
}

void MainMenu::OnCollectCash(int cash) {
    if (cash < 1 || !coinFlight) return ShowCash(Cash::Value());
    // The wallet already holds the payout, so the counter is put back first: with 120'000 held and
    // 20'000 paid it starts from 100'000.
    ShowCash(Cash::Value() - cash);
    shouldUpdateCash = false;
    // Below 25'000 five coins fly; above, one for each 5'000, at most 30. So 20'000 gives 5,
    // 100'000 gives 20, and 150'000 or more gives 30.
    const int coins = cash < 25'000 ? 5 : std::min(cash / 5'000, 30);
    // The menu shows only after the payout's popup has gone: its buttons are looked for once it is up.
    Tween::Delay(this, 0.5f, [this, coins] {
        // The start point if no button carries the paid ladder's mode.
        Vec3 from = coinFlight->GetNode().Position();
        for (const Ref<UIButtonMode>& button : World::FindAll<UIButtonMode>()) {
            if (button->MoneyModeEnum != StreakProperty::MoneyModeEnum) continue;
            from = button->GetNode().Position();
            break;
        }
        const Vec3 to = coinFlight->targetIcon ? coinFlight->targetIcon->Position() : coinFlight->GetNode().Position();
        coinFlight->AnimateStar(from, to, coins, {this, [this] {
                                                      // Must come before UpdateCash, which writes nothing
                                                      // while the flag is false.
                                                      shouldUpdateCash = true;
                                                      UpdateCash();
                                                  }});
    });
}

} // namespace tevrinquass
