#include "games/tilematch/cheats/PairCheat.h"

#include <cmath>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/PairIngameBonus.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2::Cheat {

REGISTER_CLASS(GameCheat);

namespace {

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

void GameCheat::Describe(Fields& f) {
    ModeCheat::Describe(f);
    f.Optional("boostAmount", boostAmount);
    f.Action("CheatBoostClick", &GameCheat::CheatBoostClick);
    f.Action("CheatDailyPuzzle", &GameCheat::CheatDailyPuzzle);
    f.Action("CheatBonus", &GameCheat::CheatBonus);
}

void GameCheat::OnCreate() {
    instance = Get<GameCheat>();
}

void GameCheat::OnDestroy() {
    GameEventBus::On("GoToIngame").Remove(this);
    if (instance.Get() == this) instance = nullptr;
}

void GameCheat::Started() {
    GameEventBus::On("GoToIngame").Add(this, [this] {
        if (container) container->SetActive(false);
    });
}

void GameCheat::Keys() {
    if (Input::GetKeyDown(Key::D)) CheatDailyPuzzle();
    if (Input::GetKeyDown(Key::M)) CheatBonus();
}

void GameCheat::Win() {
    if (const Ref<GameManager> manager = Manager()) manager->ForceEndSegment();
}

void GameCheat::TimeUp() {
    if (const Ref<GameManager> manager = Manager()) manager->TimeUp();
}

int GameCheat::TutorialEndLevel() const {
    return RemoteConfigManager::LevelCompleteTutorial();
}

void GameCheat::SkipTo(int level) {
    UserProperty::MatchLevel.Set(level);
    UserProperty::Save();
}

void GameCheat::CheatBoostClick() {
    Hint::AddValue(boostAmount, {}, {}, true);
    Freeze::AddValue(boostAmount, {}, {}, true);
    Log::Info("Cheat Boost!");
}

void GameCheat::CheatDailyPuzzle() {
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    if (!save) return;
    for (int day = 1; day <= 31; ++day) save->DPCompleteDay(Calendar::Today(), day);
}

void GameCheat::CheatBonus() {
    IngameBonusPopup::Show(IngameBonusType::star);
}

} // namespace Ziriz2::Cheat
