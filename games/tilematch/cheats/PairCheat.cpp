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

bool CheatsOn() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    return config && config->CheatEnabled();
}

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

void GameCheat::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("container", container);
    f.Optional("boostAmount", boostAmount);
    f.Action("CheatTimeScale", &GameCheat::CheatTimeScale);
    f.Action("CheatButton", &GameCheat::CheatButton);
    f.Action("CheatWin", &GameCheat::CheatWin);
    f.Action("CheatTimeUp", &GameCheat::CheatTimeUp);
    f.Action("CheatEndFisrtLevelStartTutorial", &GameCheat::CheatEndFisrtLevelStartTutorial);
    f.Action("CheatFullLifeClick", &GameCheat::CheatFullLifeClick);
    f.Action("CheatChangeVip", &GameCheat::CheatChangeVip);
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

void GameCheat::OnStart() {
    if (!CheatsOn()) return GetNode().Destroy();
    if (container) container->SetActive(false);
    GameEventBus::On("GoToIngame").Add(this, [this] {
        if (container) container->SetActive(false);
    });
    cheatInitialized = true;
}

void GameCheat::OnUpdate() {
    if (!cheatInitialized) return;
    if (Input::GetKeyDown(Key::T)) CheatTimeScale();
    if (Input::GetKeyDown(Key::C)) CheatButton();
    if (Input::GetKeyDown(Key::V)) UserProperty::Vip.Set(UserProperty::Vip() == 0 ? 1 : 0);
    if (Input::GetKeyDown(Key::W)) CheatWin();
    if (Input::GetKeyDown(Key::L)) CheatTimeUp();
    if (Input::GetKeyDown(Key::E)) CheatEndFisrtLevelStartTutorial();
    if (Input::GetKeyDown(Key::D)) CheatDailyPuzzle();
    if (Input::GetKeyDown(Key::M)) CheatBonus();
}

void GameCheat::CheatTimeScale() {
    Time::SetScale(Time::Scale() == 1 ? 8.0f : 1.0f);
}

void GameCheat::CheatButton() {
    if (container) container->SetActive(!container->IsActiveSelf());
}

// The floor emptied at once: the game manager finds no tile and ends the segment as won.
void GameCheat::CheatWin() {
    if (const Ref<GameManager> manager = Manager()) manager->ForceEndSegment();
}

void GameCheat::CheatTimeUp() {
    if (const Ref<GameManager> manager = Manager()) manager->TimeUp();
}

void GameCheat::CheatEndFisrtLevelStartTutorial() {
    const int last = RemoteConfigManager::LevelCompleteTutorial();
    if (UserProperty::ProgressLevel() >= last) return;
    UserProperty::MatchLevel.Set(last);
    UserProperty::ProgressLevel.Set(last - 1);
    UserProperty::Save();
    CheatWin();
}

void GameCheat::CheatFullLifeClick() {
    Life::SetValue(Life::Currency()->MaxValue());
}

void GameCheat::CheatChangeVip() {
    UserProperty::Vip.Set(std::abs(UserProperty::Vip() - 1));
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
