/*
 * Carries out the pair mode's developer cheats: winning or failing a level, setting level and
 * score, granting currencies and wiping progress. GameCheat fills in the virtual calls of the
 * shared ModeCheat, while CheatTriple and the win buttons are separate components that act by
 * themselves. The ways to win meet in WinSegment, which asks the broker for the current game
 * manager at each call. Typed numbers are parsed before anything is changed, so a bad entry leaves
 * the player's data as it was.
 */
#include "games/tilematch/cheats/PairCheat.h"

#include <cmath>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/play/PairShellLink.h"
#include "games/tilematch/popups/PairIngameBonus.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/tutorial/PairTutorial.h"

namespace Ziriz2::Cheat {

REGISTER_CLASS(GameCheat);
REGISTER_CLASS(CheatTriple);
REGISTER_CLASS(CheatWinInGame);
REGISTER_CLASS(CheatInput);
REGISTER_CLASS(UICheatWinLevelButton);
REGISTER_CLASS(UIGameCheatButton);
REGISTER_CLASS(UICheatButton);
REGISTER_CLASS(UICheatCurrencyButton);
REGISTER_CLASS(UICheatCurrencyButtonExt);
REGISTER_CLASS(UICheatPropertyButton);
REGISTER_CLASS(UICheatPropertyButtonExt);

namespace {

// Null when no broker or no manager exists. Callers ask anew each time and keep no reference past
// a level.
Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

// A config that is not there counts as cheats off.
bool CheatsOn() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    return config && config->CheatEnabled();
}

// Asks by itself whether a tutorial is playing, so the S key and Win call it without a test of
// their own.
void CloseTutorialStep() {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    if (tutorials && tutorials->IsTutorialPlaying()) tutorials->CloseStep();
}

// The segment ends as won: the game manager finds no tile left.
void WinSegment() {
    // Leaves tutorial steps alone; a caller that wants one closed, as GameCheat::Win does, closes
    // it first.
    if (const Ref<GameManager> manager = Manager()) manager->ForceEndSegment();
}

} // namespace

void ResetProgress() {
    for (const auto& currency :
         {Coin::Currency(), Decor::Currency(), Hint::Currency(), Freeze::Currency(), Life::Currency()}) {
        // A missing currency is passed over and the others are still set to 0.
        if (currency) currency->SetValue(0);
    }
    // Only the record's part depends on the save: without one, the currencies, the fortune path
    // and the rating marks are reset all the same.
    if (const Ref<MatchSaveData> save = MatchSaveData::Ins()) {
        const MatchGameConfig* config = MatchGameConfig::Ins();
        // With no config the chest keeps its present level, since there is no first stamp to go
        // back to.
        save->nextLevelChest = config ? config->levelChestStamp : save->nextLevelChest;
        save->star = save->MPCur = save->MPFreeCur = save->MPPremiumCur = 0;
        save->dailyPuzzleDays.clear();
        save->dailyPuzzleRewards.clear();
    }
    Ziriz2::Feature::FortunePath::FortunePathManager::ResetWhenLose();
    UserProperty::IsRating.Set(0);
    // The rating level restarts at 10, not at 0 like the values around it.
    UserProperty::LevelRating.Set(10);
}

void GameCheat::Describe(Fields& f) {
    ModeCheat::Describe(f);
    f.Optional("boostAmount", boostAmount);
    f.Action("CheatBoostClick", &GameCheat::CheatBoostClick);
    f.Action("CheatBonus", &GameCheat::CheatBonus);
    f.Action("CheatReset", &GameCheat::CheatReset);
}

void GameCheat::OnDestroy() {
    // The handler added in Started captures this object, so it has to be off the bus before the
    // panel is gone.
    GameEventBus::On("GoToIngame").Remove(this);
    // Must stay in the override: it clears the instance behind Ins(), which would otherwise still
    // point to this panel.
    ModeCheatOf::OnDestroy();
}

void GameCheat::Started() {
    // Closes the panel on the way into a level, so that it does not cover the board. The container
    // is tested when the event comes, not when the handler is added.
    GameEventBus::On("GoToIngame").Add(this, [this] {
        if (container) container->SetActive(false);
    });
}

void GameCheat::Keys() {
    // These run after the shared keys in the same frame, so a new key here must not reuse T, C, V,
    // W, L or E unless both actions are wanted.
    if (Input::GetKeyDown(Key::S)) CloseTutorialStep();
    if (Input::GetKeyDown(Key::D)) CheatDailyPuzzle();
    if (Input::GetKeyDown(Key::M)) CheatBonus();
}

void GameCheat::Win() {
    // The step closes even when there is no game manager and the win after it does nothing.
    CloseTutorialStep();
    WinSegment();
}

bool GameCheat::LevelEnded() const {
    const Ref<GameManager> manager = Manager();
    // Three cases count as ended: no manager, a manager outside a level, and a level whose
    // completion has been handled. The order matters, since the later tests use the manager.
    return !manager || !manager->InLevel() || manager->HasHandledLevelCompleted();
}

void GameCheat::TimeUp() {
    // The level-failed popup over the level as it stands: the level goes on under it until the popup pauses it.
    if (Manager()) LevelFailedPopup::Show(LossHooks());
}

int GameCheat::TutorialEndLevel() const {
    return RemoteConfigManager::LevelCompleteTutorial();
}

void GameCheat::SkipTo(int level) {
    // Closes no tutorial step, unlike the triple mode's version: the Win that follows starts with
    // that.
    UserProperty::MatchLevel.Set(level);
    UserProperty::Save();
}

void GameCheat::CheatBoostClick() {
    // CheatTriple has the same grant with a boostAmount of its own, so changing one amount leaves
    // the other panel as it is.
    Hint::AddValue(boostAmount, {}, {}, true);
    Freeze::AddValue(boostAmount, {}, {}, true);
    Log::Info("Cheat Boost!");
}

tilematch::shell::MatchSaveRecord* GameCheat::Save() const {
    // The pointer is lent for the call. CheatDailyPuzzle tests it for null and does not keep it.
    return MatchSaveData::Ins().Get();
}

void GameCheat::CheatBonus() {
    IngameBonusPopup::Show(IngameBonusType::star);
}

void CheatTriple::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("boostAmount", boostAmount);
    f.Optional("coinAmount", coinAmount);
    f.Optional("decorAmount", decorAmount);
    f.Optional("chestType", chestType);
    f.Optional("levelInput", levelInput);
    f.Optional("leaderboardScoreInput", leaderboardScoreInput);
    f.Optional("levelPlayButton", levelPlayButton);
    f.Action("CheatBoostClick", &CheatTriple::CheatBoostClick);
    f.Action("CheatCoinClick", &CheatTriple::CheatCoinClick);
    f.Action("CheatDecorClick", &CheatTriple::CheatDecorClick);
    f.Action("CheatChestClick", &CheatTriple::CheatChestClick);
    f.Action("CheatSetLevelClick", &CheatTriple::CheatSetLevelClick);
    f.Action("SubmitLeaderboardScore", &CheatTriple::SubmitLeaderboardScore);
    f.Action("CheatCollectAnim", &CheatTriple::CheatCollectAnim);
    f.Action("CheatReset", &CheatTriple::CheatReset);
    f.Action("CheatSetRoomClick", &CheatTriple::CheatSetRoomClick);
    f.Action("CheatTrophy", &CheatTriple::CheatTrophy);
    f.Action("SetRoomNotePosition", &CheatTriple::SetRoomNotePosition);
}

void CheatTriple::OnStart() {
    // Removes the node and with it the panel's buttons, so the click handlers below do not ask for
    // the switch again.
    if (!CheatsOn()) GetNode().Destroy();
}

void CheatTriple::CheatBoostClick() {
    Hint::AddValue(boostAmount, {}, {}, true);
    Freeze::AddValue(boostAmount, {}, {}, true);
    Log::Info("Cheat Boost!");
}

void CheatTriple::CheatCoinClick() {
    Coin::AddValue(coinAmount, {}, {}, true);
    Log::Info("Cheat Coin!");
}

void CheatTriple::CheatDecorClick() {
    Decor::AddValue(decorAmount, {}, {}, true);
    Log::Info("Cheat Decor");
}

void CheatTriple::CheatChestClick() {
    // The pair mode's own chest, which pays Cash.
    ChestPopup::Open(chestType, 0);
}

void CheatTriple::CheatSetLevelClick() {
    if (!levelInput) return;
    // The whole field: a number with anything around it is no level.
    const std::optional<int> level = ParseInt(levelInput->Text());
    // "12" sets level 12, while "12a" or an empty field is logged and the stored level stays.
    if (!level) {
        Log::Warning("not a whole number: {}", levelInput->Text());
        return;
    }
    UserProperty::MatchLevel.Set(*level);
    UserProperty::Save();
    if (levelPlayButton) {
        // Off and on again after the level is stored, so that the button starts afresh with it. A
        // button that was hidden before ends up shown.
        levelPlayButton->SetActive(false);
        levelPlayButton->SetActive(true);
    }
}

void CheatTriple::SubmitLeaderboardScore() {
    if (!leaderboardScoreInput) return;
    const std::optional<int> score = ParseInt(leaderboardScoreInput->Text());
    // Tested before the save is touched, so a wrong entry does not cost the player the gem count.
    if (!score) {
        Log::Warning("not a whole number: {}", leaderboardScoreInput->Text());
        return;
    }
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    // The level's gem count is cleared and saved before the score goes to the leaderboard.
    save->CurGemsLevel = 0;
    save->Save();
    Feature::FLeaderboard::LeaderboardHandler::AddLeaderboardScore(*score);
}

void CheatTriple::CheatCollectAnim() {
    // These set the amounts instead of adding to them: a player with 500 coins is left with 10.
    // The call at the end comes after all four, so it works from the new values.
    UserProperty::UserCoin.Set(10);
    UserProperty::UserDecor.Set(1);
    UserProperty::UserHint.Set(1);
    UserProperty::UserFreezy.Set(1);
    Match3::ShellServices::Ins().UpdateUserData(true, 0);
}

void CheatWinInGame::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("CheatWin", &CheatWinInGame::CheatWin);
}

void CheatWinInGame::OnStart() {
    if (!CheatsOn()) GetNode().Destroy();
}

void CheatWinInGame::OnUpdate() {
    // Looked up each frame, so a tutorial that starts after this button is still found. With
    // cheats off OnStart has removed the node, hence no test of the switch here.
    const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins();
    if (!tutorial) return;
    if (Input::GetKeyDown(Key::Z)) tutorial->PauseTutorial();
    if (Input::GetKeyDown(Key::X)) tutorial->RemuseTutorial();
}

void CheatWinInGame::CheatWin() {
    WinSegment();
}

void UICheatWinLevelButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
}

void UICheatWinLevelButton::OnStart() {
    // A button set in the scene wins; otherwise the one on this node is used, and with neither the
    // component does nothing.
    if (!button) button = Get<Button>();
    if (!button) return;
    // With cheats off the button stays in view but cannot be pressed, where the other cheat
    // components remove their node.
    if (!CheatsOn()) return button->SetInteractable(false);
    // Captures nothing, so the click acts on the game manager of that moment, not on one from the
    // start of the scene.
    button->onClick.Add(this, [] { WinSegment(); });
}

tilematch::ModeCheat* UIGameCheatButton::Panel() const {
    // Null while no panel lives, since the panel clears its instance when destroyed.
    return GameCheat::Ins().Get();
}

} // namespace Ziriz2::Cheat

namespace Ziriz2 {

// Registered from Ziriz2 itself, outside the Cheat namespace that holds the registrations above;
// the triple mode registers its class of this name inside its own Cheat namespace.
REGISTER_CLASS(UITimeScaleCheatButton);

} // namespace Ziriz2
