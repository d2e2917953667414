// The controller's life and its phases. GameManagerBoard.cpp has its taps and its money.
#include "games/deal/GameManager.h"

#include "app/shell/ads/AdsManager.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/DealPrize.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/boosters/AutoPlayManager.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/phases/BankOfferPhase.h"
#include "games/deal/phases/ShowMoneyBarPhase.h"
#include "games/deal/sound/SoundPlayerManager.h"
#include "games/deal/topup/CaseDouble.h"
#include "platform/storage/Preferences.h"

using zelto::FirebaseManager;
using zelto::RemoteConfig;
using zelto::ads::Ads;

namespace {

constexpr const char* FirstLaunchKey = "game_first_launch";

// Both ad handlers ask this first, so for a VIP player, or outside rouble currency, the first-ad
// flags stay as they are.
bool CountsFirstAds() {
    return UserProperty::Vip() != 1 && GameUIManager::isRUBCurrency;
}

} // namespace

REGISTER_CLASS(GameManager);

// A mode without a table gives -1, which then goes into the quest records as the mode.
int GameManager::GetDailyQuestMode(Mode mode) {
    const GameDefine::Table* table = GameDefine::TableOf(mode);
    return table ? table->dailyQuestMode : -1;
}

// Changes nothing itself: SwithPhase, added to the event first in OnCreate, does the switch, and
// later listeners run after it.
void GameManager::ChangePhase(Phase newPhase, Leaving leaving, const PhaseParams& params) {
    onChangePhase(newPhase, leaving, params);
}

// An unregistered phase is logged and returned as an empty Ref, so callers must check the result,
// as HidePhase does.
Ref<GamePhase> GameManager::GetPhase(Phase phase) const {
    if (!phases.Contains(phase)) Log::Error("Phase not found: {}", EnumName(phase));
    return phases.GetOr(phase);
}

void GameManager::HidePhase(Phase phase) const {
    if (const Ref<GamePhase> found = GetPhase(phase)) found->Hide();
}

Ref<ShowMoneyBarPhase> GameManager::MoneyBoard() const {
    return GetPhase(GameDefine::MoneyBoardPhaseOf(currentMode)).As<ShowMoneyBarPhase>();
}

Ref<BankOfferPhase> GameManager::BankOffer() const {
    return GetPhase(Phase::BankOfferPhase).As<BankOfferPhase>();
}

bool GameManager::IsAutoPlayEnabled() {
    const Ref<AutoPlayManager> autoPlay = AutoPlayManager::Ins();
    return autoPlay && autoPlay->IsEnabled();
}

// The selection phase also hosts the final reveal, which does not count as a case screen.
bool GameManager::IsOnCaseScreen() const {
    return currentPhase == Phase::PickACasePhase || (currentPhase == Phase::CaseSelectionPhase && !IsFinalCaseReveal());
}

// Ends the game in progress and leads out through the transition phase, without resetting the
// phases or the game state as ResetAllPhase does.
void GameManager::CloseGame() {
    helpSystemManager->EndHelpInUse();
    game = std::make_shared<Object>();
    StopRoutines(this);
    // Stopping the manager's routines does not cover those owned by the phases, so each phase is
    // stopped by itself.
    for (const auto& [key, phase] : phases) StopRoutines(phase.Get());
    // Set before the switch, so that the transition phase already finds the closing round when it
    // is shown.
    gameRound = ClosingRound;
    ChangePhase(Phase::CaseTransitionPhase, Leaving::Hides);
}

void GameManager::HandleFailedPurchase() {
    PurchaseFailDialog::Show();
}

// Returns the controller to a state from which a new game can start. The help in use is ended
// first, while the phases and the game state it may touch are still in place.
void GameManager::ResetAllPhase() {
    helpSystemManager->EndHelpInUse();
    helpSystemManager->ResetHelpUses();
    game = std::make_shared<Object>();
    StopRoutines(this);
    for (const auto& [key, phase] : phases) {
        phase->ResetPhase();
        phase->SetActive(false);
    }
    WithdrawCaseDouble();
    // Assigns just the DealGameState base, so every field declared there returns to its default
    // while the registered phases, scene references and event handlers survive.
    static_cast<DealGameState&>(*this) = {};
    SoundPlayerManager::Ins()->StopSoundSfx();
    // Reaches tweens started anywhere, not just by the phases. EndDucking comes after it, so that
    // a tween it might start is not killed here.
    Tween::KillAll();
    SoundPlayerManager::Ins()->EndDucking();
}

bool GameManager::BoosterHintEnabled() {
    return RemoteConfig::GetInt(RemoteConfigDefine::BoosterHintEnabled, 1) == 1;
}

BoosterUseScope GameManager::BoosterHintUseScope() {
    return static_cast<BoosterUseScope>(RemoteConfig::GetInt(RemoteConfigDefine::BoosterHintUseScope, 1));
}

// The configured number is the enumerator's own value, so renumbering BoosterUseScope changes what
// existing settings mean; 1 applies when none is set.
BoosterUseScope GameManager::BoosterUndoUseScope() {
    return static_cast<BoosterUseScope>(RemoteConfig::GetInt(RemoteConfigDefine::BoosterUndoUseScope, 1));
}

// Under any scope other than PerRound, the used flag is left as it was and carries over into the
// next round.
void GameManager::ResetPerRoundBoosters() {
    if (BoosterUndoUseScope() == BoosterUseScope::PerRound) hasUsedUndo = false;
    if (BoosterHintUseScope() == BoosterUseScope::PerRound) hasUsedHint = false;
}

void GameManager::OnHelpUsed(HelpType help) {
    currentUseHelpType = help;
    Log::Info("Current Used Help{}", EnumName(help));
}

// COUNT stands for no help in use. Market manipulation alone gives picking back here; the other
// helps leave canPick untouched.
void GameManager::OnDeactiveHelp(HelpType help) {
    currentUseHelpType = HelpType::COUNT;
    if (help == HelpType::MarketManipulation) canPick = true;
}

void GameManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("caseInGames", caseInGames);
    f.Required("case24InGames", case24InGames);
    f.Required("detachedCases", detachedCases);
    f.Required("helpSystemManager", helpSystemManager);
    f.Required("caseDoublePrefab", caseDoublePrefab);
    f.Action("DOTopUpCoroutine", &GameManager::DOTopUpCoroutine);
}

void GameManager::OnCreate() {
    // The newest controller wins: an earlier one loses its component before the shared pointer
    // moves on.
    if (instance) instance->DestroyComponent();
    instance = this;
    GameUIManager::isGameManagerReady = false;
    Ads::onInterAdShowed.Add(this, &GameManager::OnInterAdsShowed);
    Ads::onAppOpenAdHide.Add(this, &GameManager::OnAppOpenAdShowed);
    // A missing key reads as 1, so the first run sees true; the 0 written next makes later runs
    // see false.
    isFirstTime = platform::Preferences::GetInt(FirstLaunchKey, 1) == 1;
    platform::Preferences::SetInt(FirstLaunchKey, 0);

    // The controller hears of a switch and of an answer before anyone else.
    onChangePhase.Add(this, &GameManager::SwithPhase);
    onDealAccept.Add(this, &GameManager::RecordAnswer);
    helpSystemManager->onHelpUsed.Add(this, &GameManager::OnHelpUsed);
    helpSystemManager->onDeactiveHelp.Add(this, &GameManager::OnDeactiveHelp);
    RegisterPhases();
}

void GameManager::OnStart() {
    SoundPlayerManager::Ins()->PlayBgMusic(GameDefine::BGMusicPhase::FirstOfBeginning);
    SoundPlayerManager::Ins()->PlayAndDuckSfx("MCStart", SoundPlayerManager::Others::LeavePlaying);
    AdsManager::Ins()->HideAll();
    GameUIManager::randomResultIndex = {};
    // A prize that a kill kept from its Continue.
    DealPrize::Pay();

    // Values fetched earlier are read at once; otherwise the handler waits for the fetch, and the
    // game starts without them.
    if (FirebaseManager::IsRemoteConfigFetched()) {
        GameDefine::GetDataRemote();
    } else {
        FirebaseManager::onRemoteConfigFetchedCompleted.Add(this, &GameManager::OnRemoteConfigFetchedCompleted);
    }
    // Raised before the handle is called, so that listeners who check the flag find it already
    // true.
    GameUIManager::isGameManagerReady = true;
    GameUIManager::gameManagerReadyHandle();
}

void GameManager::RegisterPhases() {
    for (const Ref<GamePhase>& found : GetNode().GetAllInChildren<GamePhase>(Search::IncludeInactive)) {
        // A phase value may belong to one component only. A duplicate stops the registration with
        // an exception, since lookups could not tell the two apart.
        if (!phases.TryAdd(found->phase, found)) {
            throw std::logic_error(fmt::format("Two components are the {}", EnumName(found->phase)));
        }
        // Runs inside the loop, when phases found later are not yet in the map, so OnRegistered
        // cannot count on GetPhase for them.
        found->OnRegistered();
    }
}

void GameManager::SwithPhase(Phase newPhase, Leaving leaving, const PhaseParams& params) {
    const Ref<GamePhase> current = phases.GetOr(currentPhase);
    if (current && leaving == Leaving::Hides) current->Hide();
    if (const Ref<GamePhase> next = phases.GetOr(newPhase)) {
        // An empty variant means that no parameters were given, and the phase gets the plain Show.
        if (std::holds_alternative<std::monostate>(params)) {
            next->Show();
        } else {
            next->ShowWithParams(params);
        }
    }
    // Updated after Hide and Show, so during both calls currentPhase still names the phase being
    // left.
    currentPhase = newPhase;

    if (newPhase == Phase::MainMenuPhase) {
        SoundPlayerManager::Ins()->PlayBgMusic(GameDefine::BGMusicPhase::FirstOfBeginning);
    }
    // After an accepted deal the remaining cases may still be shown, but hasPressDealOrEndGame
    // keeps canPick false; an undo window blocks picking in the same way.
    if (newPhase == Phase::CaseSelectionPhase) canPick = !hasPressDealOrEndGame && !IsUndoWindow(params);
    if (newPhase == Phase::ShowACasePhase) canPick = false;
}

void GameManager::RecordAnswer(bool deal) {
    // A cash-out can come in the middle of a help.
    helpSystemManager->EndHelpInUse();
    // A refusal leaves the flag alone, so the next selection phase can allow picking again.
    if (deal) hasPressDealOrEndGame = true;
    zelto::TrackingManager::SendEvent(deal ? "deal_accept" : "deal_refuse", {{"round", round}});
}

void GameManager::OnRemoteConfigFetchedCompleted(bool completed) {
    Log::Info("RemoteConfigFetchedDone");
    if (completed) GameDefine::GetDataRemote();
    // Removed after the first answer, even a failed one; in that case the tables keep the values
    // they had.
    FirebaseManager::onRemoteConfigFetchedCompleted.Remove(this);
}

void GameManager::OnInterAdsShowed() {
    if (CountsFirstAds()) GameUIManager::isFirstInterShowed = true;
}

void GameManager::OnAppOpenAdShowed() {
    // An app-open ad hidden in any other phase does not count as the first.
    if (CountsFirstAds() && currentPhase == Phase::MainMenuPhase) GameUIManager::isFirstOpenAdShowed = true;
}
