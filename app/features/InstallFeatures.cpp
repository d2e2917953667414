/*
 * Puts off the services' start until after the first scene: each callback calls Ins() for its
 * effect and drops the result. The collection's manager comes before its overlay, which is kept
 * across scenes.
 */
#include "app/features/InstallFeatures.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakGameTracking.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

void InstallFeatures() {
    Scenes::onAfterFirstScene.Add(App, [] { Feature::DailyQuest::DailyQuestService::Ins(); });
    Scenes::onAfterFirstScene.Add(App, [] {
        Feature::Collection::CollectionManager::Ins();
        Instantiate("app/features/collection/overlay")->KeepAcrossScenes();
    });
    Scenes::onAfterFirstScene.Add(App, [] { Feature::Streak::StreakGameTracking::Ins(); });
}
