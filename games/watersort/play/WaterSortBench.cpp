/*
 * Acts as the shell for a single scene: it installs itself on creation, starts the first level
 * once the scene starts, and answers the end-of-level hooks with a status text and a timed next
 * step. It must be installed before the manager asks the current shell for a level.
 */
#include "games/watersort/play/WaterSortBench.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortBench);

void WaterSortBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("level", level);
    f.Optional("nextDelay", nextDelay);
    f.Optional("statusLabel", statusLabel);
    f.Optional("difficulty", difficulty);
}

void WaterSortBench::OnCreate() {
    // OnStart asks UserLevel() for the level to play, so the described number is put in place
    // first.
    userLevel = level;
    Install(this, this);
    WSEvent::OnUpdateLevel.Add(this, &WaterSortBench::OnUpdateLevel);
}

void WaterSortBench::OnDestroy() {
    WSEvent::OnUpdateLevel.Remove(this);
    Uninstall(this);
}

void WaterSortBench::OnUpdateLevel() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    // The badge reads the manager's level config and stays as it is while there is none.
    if (difficulty && manager && manager->LevelConfig()) difficulty->SetData(manager->LevelConfig()->difficulty);
}

void WaterSortBench::OnStart() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->PlayGame(UserLevel(), UserTubeId(), false);
}

void WaterSortBench::Say(std::string_view text) {
    GameLog::Info(text, LogTag::Gameplay);
    if (statusLabel) statusLabel->SetText(text);
}

void WaterSortBench::ShowCompleteStreak(Callback<>, Callback<> onAction) {
    Say("Streak up!");
    // The claim callback is left alone; the delayed action leads on to the next level.
    Tween::Delay(this, nextDelay, [onAction] { onAction(); });
}

void WaterSortBench::ShowCompleteLevelPopup(int won, float) {
    Say(fmt::format("Level {} complete!", won));
    Tween::Delay(this, nextDelay, [this] { GoToIngame(); });
}

void WaterSortBench::ShowFailedLevelPopup() {
    Say("No moves left: try an extra tube");
}

void WaterSortBench::ShowFailedLevelWSPopup(Callback<>, Callback<>) {
    ShowFailedLevelPopup();
}

} // namespace CoreKavo
