#include "app/features/InstallFeatures.h"

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakGameTracking.h"
#include "engine/scene/Scenes.h"

void InstallFeatures() {
    Scenes::onAfterFirstScene.Add(App, [] { Feature::DailyQuest::DailyQuestService::Ins(); });
    Scenes::onAfterFirstScene.Add(App, [] { Feature::Streak::StreakGameTracking::Ins(); });
}
