/*
 * Runs the cheat keys and panel actions that both matching modes share. OnStart removes the node
 * when cheats are off and otherwise arms OnUpdate, which first lets a stopped clock go after a
 * level, then reads the shared keys and last the mode's own. What differs between modes goes
 * through virtual calls, so the code here knows no game manager or save instance.
 */
#include "games/tilematch/cheats/ModeCheat.h"

#include <cmath>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/tilematch/cheats/CheatButtons.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace tilematch {

void ModeCheat::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("container", container);
    f.Action("CheatTimeScale", &ModeCheat::CheatTimeScale);
    f.Action("CheatButton", &ModeCheat::CheatButton);
    f.Action("CheatWin", &ModeCheat::CheatWin);
    f.Action("CheatTimeUp", &ModeCheat::CheatTimeUp);
    f.Action("CheatEndFisrtLevelStartTutorial", &ModeCheat::CheatEndFisrtLevelStartTutorial);
    f.Action("CheatFullLifeClick", &ModeCheat::CheatFullLifeClick);
    f.Action("CheatChangeVip", &ModeCheat::CheatChangeVip);
    f.Action("CheatDailyPuzzle", &ModeCheat::CheatDailyPuzzle);
    f.Action("ShowCheatInput", &ModeCheat::ShowCheatInput);
}

void ModeCheat::CheatDailyPuzzle() {
    shell::MatchSaveRecord* save = Save();
    if (!save) return;
    // Runs to 31, the length of the longest month, with today's date naming the month.
    for (int day = 1; day <= 31; ++day) save->DPCompleteDay(Calendar::Today(), day);
}

void ModeCheat::ShowCheatInput(const Ref<Node>& node) {
    if (node) node->SetActive(!node->IsActiveSelf());
}

void ModeCheat::OnStart() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    if (!config || !config->CheatEnabled()) return GetNode().Destroy();
    if (container) container->SetActive(false);
    Started();
    // Set last, so OnUpdate reads no key before the mode's Started has run, nor after the node was
    // told to go.
    cheatInitialized = true;
}

void ModeCheat::OnUpdate() {
    if (!cheatInitialized) return;
    // Comes before the keys, so T in the same frame sees the scale as the release left it.
    Cheat::UITimeScaleCheatButton::ReleaseStopAfterLevel(LevelEnded());
    if (Input::GetKeyDown(Key::T)) CheatTimeScale();
    if (Input::GetKeyDown(Key::C)) CheatButton();
    if (Input::GetKeyDown(Key::V)) UserProperty::Vip.Set(UserProperty::Vip() == 0 ? 1 : 0);
    if (Input::GetKeyDown(Key::W)) CheatWin();
    if (Input::GetKeyDown(Key::L)) CheatTimeUp();
    if (Input::GetKeyDown(Key::E)) CheatEndFisrtLevelStartTutorial();
    Keys();
}

void ModeCheat::CheatTimeScale() {
    // Any scale other than exactly 1 goes back to 1, a stop at 0 included.
    Time::SetScale(Time::Scale() == 1 ? 8.0f : 1.0f);
}

void ModeCheat::CheatButton() {
    if (container) container->SetActive(!container->IsActiveSelf());
}

void ModeCheat::CheatEndFisrtLevelStartTutorial() {
    const int last = TutorialEndLevel();
    // With an end level of 5, a player on level 3 gets ProgressLevel 4, the mode's level 5 and
    // then the win; on level 5 or above nothing happens.
    if (UserProperty::ProgressLevel() >= last) return;
    UserProperty::ProgressLevel.Set(last - 1);
    SkipTo(last);
    CheatWin();
}

void ModeCheat::CheatFullLifeClick() {
    // Full is the grow maximum: the hard maximum is a bound on the store, far above any count of lives.
    Life::SetValue(Life::Currency()->GrowMaxValue());
}

void ModeCheat::CheatChangeVip() {
    // Relies on the value being 0 or 1: 0 gives |-1| = 1, and 1 gives 0.
    UserProperty::Vip.Set(std::abs(UserProperty::Vip() - 1));
}

} // namespace tilematch
