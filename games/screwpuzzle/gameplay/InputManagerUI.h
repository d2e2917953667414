// The press feedback of the input manager on the same node: a touch particle under the finger at every press.
#pragma once

#include "engine/scene/Component.h"

namespace HZ {

class InputManager;

class InputManagerUI : public Component {
public:
    void Describe(Fields& f) override;

    bool enableTouchParticle = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<InputManager> inputManager;
};

} // namespace HZ
