/*
 * Pauses or resumes all audio at once, not one mode's sounds; both modes' checkers inherit the
 * same handler.
 */
#include "games/tilematch/shell/CheckApplication.h"

#include "engine/audio/Audio.h"

namespace Match3 {
REGISTER_CLASS(CheckApplication);
}
namespace Ziriz2 {
REGISTER_CLASS(CheckApplication);
}

namespace tilematch::shell {

void CheckApplicationBase::CheckMusic(bool pause) {
    if (pause) {
        Audio::PauseAll();
    } else {
        Audio::ResumeAll();
    }
}

} // namespace tilematch::shell
