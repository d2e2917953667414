// The settings button that opens the privacy options. It shows only where they must be offered.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Button;
}

namespace zelto {

class PrivacyOptionButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void OnFormClosed();
    void ShowIfRequired();

    // Its own node's unless given.
    Ref<Button> button;
};

} // namespace zelto
