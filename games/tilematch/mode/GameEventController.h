// The triple mode's tray-changed event: every pile object slides to its slot on it, and the throw-out and hint
// buttons refresh. It is raised over a snapshot of its listeners, so a listener may leave or join while it runs.
#pragma once

#include "engine/core/Event.h"

namespace Match3 {

struct GameEventController {
    static inline Event<> OnMahjongBoxChanged;
};

} // namespace Match3
