/*
 * Plays the node's haptic source when news arrives on the one broker scope that `listenKey`
 * selects, and in the UI case on button clicks too. Both hooks are keyed by this component, made
 * on enable and dropped on disable.
 */
#include "games/colourchain/sound/VibrateController.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/HapticSource.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/screens/GameBroker.h"

namespace ZMR {

REGISTER_CLASS(VibrateController);

void VibrateController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listenKey", listenKey);
}

void VibrateController::OnCreate() {
    hapticSource = GetNode().Get<zelto::HapticSource>();
}

void VibrateController::OnEnable() {
    const std::string scope = listenKey == VibrateKey::UIVibrate ? "UIVibrate" : "DoVibrate";
    GameBroker::Subscribe(scope, this, [this] { Pulse(); });
    // Subscribed with immediate news: a level already in play is told at once.
    if (GameController::Ins()) Pulse();
    if (listenKey == VibrateKey::UIVibrate) {
        Button::AnyAction.Add(this, [this](Button& button, ButtonAction action) {
            // The back button is told apart by its node's name, so renaming that node would make
            // it pulse.
            if (action == ButtonAction::Click && button.GetNode().Name() != "Back") Pulse();
        });
    }
}

void VibrateController::OnDisable() {
    // The scope is worked out again from `listenKey`, so the key must not change while the
    // component is enabled.
    GameBroker::Unsubscribe(listenKey == VibrateKey::UIVibrate ? "UIVibrate" : "DoVibrate", this);
    Button::AnyAction.Remove(this);
}

void VibrateController::Pulse() {
    if (hapticSource) hapticSource->Play();
}

} // namespace ZMR
