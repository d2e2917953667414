/*
 * Creates the help manager when the first initializer of the run wakes and none exists yet, from
 * the prefab if one is set and otherwise on a bare node.
 */
#include "games/deal/helps/HelpSystemInitializer.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/helps/HelpSystemManager.h"

REGISTER_CLASS(HelpSystemInitializer);

void HelpSystemInitializer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("helpSystemManagerPrefab", helpSystemManagerPrefab);
}

void HelpSystemInitializer::OnCreate() {
    // The flag is set even when a manager is already there, so later initializers do nothing until
    // ResetInitialization.
    if (std::exchange(isInitialized, true) || HelpSystemManager::Ins()) return;
    if (helpSystemManagerPrefab) {
        helpSystemManagerPrefab.Instantiate();
    } else {
        Node::Create("HelpSystemManager")->Add<HelpSystemManager>();
    }
}
