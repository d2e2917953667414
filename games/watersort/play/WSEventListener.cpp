/*
 * Bridges two static game events to signals a scene can wire. Handlers live from enable to disable
 * and are removed by owner.
 */
#include "games/watersort/play/WSEventListener.h"

#include "engine/scene/SceneFields.h"
#include "games/watersort/play/WSEvent.h"

namespace CoreKavo {

REGISTER_CLASS(WSEventListener);

void WSEventListener::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("onLevelComplete", onLevelComplete);
    f.Optional("onPreStartGame", onPreStartGame);
}

void WSEventListener::OnEnable() {
    WSEvent::OnLevelComplete.Add(this, [this] { onLevelComplete(); });
    // The event's flag is dropped, as the scene's signal carries no argument.
    WSEvent::OnPreStartGame.Add(this, [this](bool) { onPreStartGame(); });
}

void WSEventListener::OnDisable() {
    WSEvent::OnLevelComplete.Remove(this);
    WSEvent::OnPreStartGame.Remove(this);
}

} // namespace CoreKavo
