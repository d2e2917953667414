// Pulses the haptic source on its node when the mode's bus raises the handler's scope; one listening to "UIVibrate"
// also pulses on every click of a button not named "Back". Whether the pulse is felt is the source's business.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/feedback/HapticSource.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"

namespace tilematch {

// The design of both modes, each on its own bus: `Broker` has static `Subscribe(scope, owner, handler)` and
// `Unsubscribe(scope, owner)`.
template <class Broker, class Key>
class VibrateHandlerOf : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Optional("listenKey", listenKey);
    }

    void DoVibrate() {
        if (hapticSource) hapticSource->Play();
    }

    void CheckButtonClick(Button& button, ButtonAction action) {
        if (action == ButtonAction::Click && button.GetNode().Name() != "Back") DoVibrate();
    }

    Key listenKey = Key::UIVibrate;

protected:
    void OnStart() override { hapticSource = Get<zelto::HapticSource>(); }

    void OnEnable() override {
        if (!hapticSource) hapticSource = Get<zelto::HapticSource>();
        Broker::Subscribe(Scope(), this, &VibrateHandlerOf::DoVibrate);
        if (listenKey == Key::UIVibrate) {
            Button::AnyAction.Add(this, &VibrateHandlerOf::CheckButtonClick);
        }
    }

    void OnDisable() override {
        Broker::Unsubscribe(Scope(), this);
        Button::AnyAction.Remove(this);
    }

private:
    std::string Scope() const { return listenKey == Key::UIVibrate ? "UIVibrate" : "DoVibrate"; }

    Ref<zelto::HapticSource> hapticSource;
};

} // namespace tilematch

namespace Match3 {
class VibrateHandler : public tilematch::VibrateHandlerOf<GameBroker, VibrateKey> {};
} // namespace Match3

namespace Ziriz2 {
// The garden raises "UIVibrate" for a tile's tap and for a match alike.
class VibrateHandler : public tilematch::VibrateHandlerOf<GameBroker, Match3::VibrateKey> {};
} // namespace Ziriz2
