/*
 * Keeps a component's hooks in step with its own switch and its node's activity. Changes to either
 * lead to CatchUp, which compares what should run with what does and calls hooks only for the
 * difference.
 */
#include "engine/scene/Component.h"

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

inline namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    CatchUp();
}

void Component::DestroyComponent() {
    World::DestroyLater(*this);
}

void Component::Describe(Fields& f) {
    f.Optional("enabled", isEnabled);
}

std::string Component::LogName() const {
    return Record::LogName() + " on " + ownNode->Path();
}

void Component::CatchUp() {
    if (lifeStage == Stage::Unborn && ownNode->IsActive()) {
        // While OnCreate runs, IsCreated is false, so a SetEnabled inside it can't bring on
        // OnEnable early.
        lifeStage = Stage::Creating;
        RunHook(&Component::OnCreate);
        lifeStage = Stage::Created;
    }
    const bool shouldRun = IsCreated() && isEnabled && ownNode->IsActive();
    if (shouldRun == isRunning) return;

    // Set before the hook, so that a nested CatchUp compares with the new state.
    isRunning = shouldRun;
    ownNode->TouchLayout();
    if (shouldRun) {
        World::StartUpdating(*this);
        RunHook(&Component::OnEnable);
    } else {
        World::StopUpdating(*this);
        RunHook(&Component::OnDisable);
    }
}

void Component::RunHook(void (Component::*hook)()) {
    RunGuarded(this, [&] { (this->*hook)(); });
}

} // namespace engine
