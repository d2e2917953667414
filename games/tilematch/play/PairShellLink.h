// The pair mode's shell behind its play: the save record, the life at a level's entry, the level-failed popup, the
// settings, the cash-streak ladder after a win and its voice, the mode's sounds and the way home. Installed while the
// mode's scene lives; the play's stand-in answers elsewhere.
#pragma once

#include "engine/scene/Component.h"
#include "games/tilematch/popups/LevelLossPopups.h"

namespace Ziriz2 {

// What the level's loss popups do to it: the continue with its bonus time, and the quit with its cause.
tilematch::popups::LevelLossHooks LossHooks();

class ShellLink : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Ziriz2
