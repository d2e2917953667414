/*
 * Hooks the boot's feature step, so that when it fires each custom feature goes to the manager and
 * gets its unlock watch.
 */
#include "app/shell/unlocks/FeatureLoader.h"

#include "app/shell/boot/LoadFeatureStep.h"
#include "app/shell/unlocks/FeatureConfigs.h"
#include "app/shell/unlocks/FeatureManager.h"

void FeatureLoader::LoadFeature() {
    LoadFeatureStep::onLoad.Add(App, OnUpdateLogin);
}

void FeatureLoader::OnUpdateLogin() {
    // By reference, since the manager keeps each detail's address: a copy would dangle after its
    // turn of the loop.
    for (const BaseFeatureDetail& feature : FeatureConfigs::Ins()->customFeatures) {
        FeatureManager::Ins()->AddFeature(feature);
        FeatureManager::Ins()->RegisterUnlock(feature);
    }
}
