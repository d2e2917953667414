/*
 * Keeps the newest money row as the shared instance, destroying the node of an earlier one, and
 * passes the checkpoint line to the streak audio.
 */
#include "games/watersort/streak/StreakViewController.h"

#include "engine/scene/SceneFields.h"
#include "games/watersort/sound/StreakAudioController.h"

namespace CoreKavo {

REGISTER_CLASS(StreakViewController);

void StreakViewController::OnCreate() {
    if (instance && instance.Get() != this) instance->GetNode().Destroy();
    instance = this;
}

void StreakViewController::OnDestroy() {
    // A replaced row may be destroyed after its successor has registered, and must not clear the
    // successor's pointer.
    if (instance.Get() == this) instance = nullptr;
}

void StreakViewController::PlayCheckpointLine() {
    StreakAudioController::PlayLevelCheckpoint();
}

} // namespace CoreKavo
