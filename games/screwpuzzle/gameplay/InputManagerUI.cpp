/*
 * Listens to the input manager found on the same node from enable to disable, and plays a particle
 * at the screen point of each press it reports.
 */
#include "games/screwpuzzle/gameplay/InputManagerUI.h"

#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/gameplay/InputManager.h"

namespace HZ {

REGISTER_CLASS(InputManagerUI);

void InputManagerUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("enableTouchParticle", enableTouchParticle);
}

void InputManagerUI::OnEnable() {
    inputManager = GetNode().Get<InputManager>();
    if (!inputManager) return;
    inputManager->OnTouchEvent.Add(this, [this](Vec2 screen) {
        // The flag is read at each press, so a change takes effect without adding the listener
        // again.
        if (enableTouchParticle) HZParticleManager::PlayTouchParticle(screen);
    });
}

void InputManagerUI::OnDisable() {
    if (inputManager) inputManager->OnTouchEvent.Remove(this);
}

} // namespace HZ
