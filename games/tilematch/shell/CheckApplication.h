// Holds the mode's sounds while the app is in the background, and lets them go on when it is back.
#pragma once

#include "engine/scene/Component.h"

namespace tilematch::shell {

class CheckApplicationBase : public Component {
public:
    static void CheckMusic(bool pause);

private:
    void OnPause(bool paused) override { CheckMusic(paused); }
};

} // namespace tilematch::shell

namespace Match3 {
class CheckApplication : public tilematch::shell::CheckApplicationBase {};
} // namespace Match3

namespace Ziriz2 {
class CheckApplication : public tilematch::shell::CheckApplicationBase {};
} // namespace Ziriz2
