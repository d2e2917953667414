/*
 * Polls Firebase's settled state through a task, and completes when that task ends.
 */
#include "app/shell/boot/LoadLevelConfig.h"

#include "engine/scene/SceneFields.h"
#include "framework/services/firebase/FirebaseManager.h"

REGISTER_CLASS(LoadLevelConfig);

void LoadLevelConfig::OnStep() {
    CompleteAfter(AsTask(Until(zelto::FirebaseManager::IsRemoteConfigSettled)));
}
