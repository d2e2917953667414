/*
 * Shows a switch's state with a single node: both calls end in SetState, which turns the mute mark
 * on exactly when the switch is off.
 */
#include "games/blockpuzzle/audio/ButtonSound.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Toggle.h"

namespace tevrinquass {

REGISTER_CLASS(ButtonSound);

void ButtonSound::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uIButton", uIButton);
    f.Required("muteObject", muteObject);
}

void ButtonSound::Toggle(bool enable) {
    SetState(enable);
}

void ButtonSound::SetState(bool enable) {
    muteObject->SetActive(!enable);
}

} // namespace tevrinquass
