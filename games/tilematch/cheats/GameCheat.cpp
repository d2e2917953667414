/*
 * Turns the triple mode's developer keys and panel calls into changes of the running level, the
 * save record and the player's properties. The shared ModeCheat reads most keys and calls back
 * into the overrides here, such as Win, TimeUp and SkipTo. Whatever touches the level looks the
 * game manager up afresh at the moment of the call, so with no manager the level cheats do
 * nothing. The reset and piggy cheats work on the save record instead and need no level.
 */
#include "games/tilematch/cheats/GameCheat.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3::Cheat {

REGISTER_CLASS(GameCheat);
REGISTER_CLASS(CheatWinInGame);
REGISTER_CLASS(UIGameCheatButton);
REGISTER_CLASS(UICheatPropertyButton);
REGISTER_CLASS(UICheatPropertyButtonExt);
REGISTER_CLASS(UICheatButton);
REGISTER_CLASS(UITimeScaleCheatButton);
REGISTER_CLASS(UICheatCurrencyButtonExt);

namespace {

using tilematch::Cheat::CheatsOn;

// Null while there is no broker or the broker has no manager, so callers test the result before
// use.
Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

// Does not ask whether a tutorial is playing: Keys and Win ask first, SkipTo does not.
void CloseTutorialStep() {
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->CloseCurrentStep();
    }
}

} // namespace

void GameCheat::Describe(Fields& f) {
    ModeCheat::Describe(f);
    f.Action("CheatReset", &GameCheat::CheatReset);
    f.Action("CheatPiggyTime", &GameCheat::CheatPiggyTime);
}

// With no manager the level counts as ended, which lets the shared OnUpdate release a stopped
// clock on the home screen too.
bool GameCheat::LevelEnded() const {
    const Ref<GameManager> manager = Manager();
    return !manager || manager->IsEndGame();
}

void GameCheat::Keys() {
    if (Input::GetKeyDown(Key::S)) {
        const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
        if (tutorials && tutorials->IsTutorialPlaying()) CloseTutorialStep();
    }
    // A level chest of no coins, as a won level's chest opens.
    if (Input::GetKeyDown(Key::P)) ChestPopup::Open(ChestRewardType::LEVEL, 0, 0);
    if (Input::GetKeyDown(Key::O)) LevelParticlePopup::Show(3);
}

// The tutorial step has to close before the forced win, so that it is not left open over the end
// of the level.
void GameCheat::Win() {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    if (tutorials && tutorials->IsTutorialPlaying()) CloseTutorialStep();
    if (const Ref<GameManager> manager = Manager()) manager->ForceWinGame();
}

void GameCheat::TimeUp() {
    if (const Ref<GameManager> manager = Manager()) manager->TimeUp();
}

int GameCheat::TutorialEndLevel() const {
    return RemoteConfigManager::LevelCompleteTutorial();
}

// Called between the change of ProgressLevel and the win in CheatEndFisrtLevelStartTutorial. If
// the tutorial ends at level 5, ProgressLevel is 4 by now and Match3Level becomes 5.
void GameCheat::SkipTo(int level) {
    UserProperty::Match3Level.Set(level);
    CloseTutorialStep();
}

void GameCheat::CheatReset() {
    for (const auto& currency :
         {Coin::Currency(), Decor::Currency(), Magnet::Currency(), Hint::Currency(), Clock::Currency(),
          Freeze::Currency(), ThrowOut::Currency(), Shuffle::Currency(), Life::Currency()}) {
        // A currency that is not there is skipped, and the rest are still emptied.
        if (currency) currency->SetValue(0);
    }
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // The next chest goes back to the configured first stamp, not to zero like the counters below.
    save->nextLevelChest = Match3GameConfig::Ins()->levelChestStamp;
    save->star = save->MPCur = save->MPFreeCur = save->MPPremiumCur = 0;
    Feature::FortunePath::UIFortuneTime::ResetWhenLose();
    save->dailyPuzzleDays.clear();
    save->dailyPuzzleRewards.clear();
    // Written once, after the chest, the counters and the puzzle lists have all been changed.
    save->Save();
    UserProperty::IsRating.Set(0);
    UserProperty::LevelRating.Set(10);
}

void GameCheat::CheatPiggyTime() {
    // The bank's day ends in 20 s, and the home hears of it.
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // The time moves before the notice goes out, so a listener that reads it on CheatNextDay finds
    // the new end.
    save->piggyTime.UpdateTimeBySecond(save->TimeKey(KeyTimeDefine::kPiggy), 20);
    GameBroker::Notify("CheatNextDay");
}

tilematch::shell::MatchSaveRecord* GameCheat::Save() const {
    return Match3SaveData::Ins().Get();
}

void CheatWinInGame::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("CheatWin", &CheatWinInGame::CheatWin);
}

void CheatWinInGame::OnStart() {
    // Takes the whole node away, so the button itself goes with this component.
    if (!CheatsOn()) GetNode().Destroy();
}

void CheatWinInGame::CheatWin() {
    // Unlike GameCheat::Win, this leaves a running tutorial step open.
    if (const Ref<GameManager> manager = Manager()) manager->ForceWinGame();
}

tilematch::ModeCheat* UIGameCheatButton::Panel() const {
    return GameCheat::Ins().Get();
}

} // namespace Match3::Cheat
