/*
 * Registers both modes' tier views and the freeze component, and finds a mode's view by its fork.
 */
#include "games/tilematch/streak/StreakViewController.h"

#include "engine/scene/SceneFields.h"
#include "games/tilematch/streak/StreakAudioController.h"

namespace Match3 {

REGISTER_CLASS(StreakViewController);

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(StreakViewController);
REGISTER_CLASS(FreezeEffectAnimation);

} // namespace Ziriz2

namespace tilematch::streak {

StreakTierView* TierViewOf(const ShellMode& mode) {
    if (mode.fork == Fork::Triple) return Match3::StreakViewController::Ins().Get();
    return Ziriz2::StreakViewController::Ins().Get();
}

// Overrides the shared view's hook so that the line comes from the audio controller of this view's
// mode.
void StreakTierView::PlayCheckpointLine() {
    AudioOf(mode).PlayLevelCheckpoint();
}

} // namespace tilematch::streak
