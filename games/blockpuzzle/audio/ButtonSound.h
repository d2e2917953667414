// The look of a sound switch in the settings: a mark struck over its icon while it is off.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Toggle;
}

namespace tevrinquass {

class ButtonSound : public Component {
public:
    void Describe(Fields& f) override;

    void Toggle(bool enable);
    void SetState(bool enable);

private:
    Ref<engine::Toggle> uIButton;
    Ref<Node> muteObject;
};

} // namespace tevrinquass
