#include "games/watersort/play/WaterSortBench.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortBench);

void WaterSortBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("level", level);
    f.Optional("nextDelay", nextDelay);
}

void WaterSortBench::OnStart() {
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    manager->onLevelWon.Add(this, &WaterSortBench::OnLevelWon);
    manager->onLevelLost.Add(this, &WaterSortBench::OnLevelLost);
    manager->PlayGame(level, 0, false);
}

void WaterSortBench::OnLevelWon(int won) {
    GameLog::Info(fmt::format("Streak hook: level {} won", won), LogTag::Gameplay);
    Tween::Delay(this, nextDelay, [won] {
        if (WaterSortManager* manager = WaterSortManager::Ins()) manager->PlayGame(won + 1, 0, false);
    });
}

void WaterSortBench::OnLevelLost(int lost) {
    GameLog::Info(fmt::format("Streak hook: level {} lost", lost), LogTag::Gameplay);
}

} // namespace CoreKavo
