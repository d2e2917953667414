// The triple mode's shell behind its play: the save record, the level-end popups, the cash-streak tier and its
// voice, the mode's sounds and analytics. Installed while the mode's scene lives; the play's stand-in answers
// elsewhere.
#pragma once

#include "engine/scene/Component.h"
#include "games/tilematch/popups/LevelLossPopups.h"

namespace Match3 {

// What the level's game does when the player goes on after a loss, or gives up.
tilematch::popups::LevelLossHooks LossHooks();

class ShellLink : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Match3
