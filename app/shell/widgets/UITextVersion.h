// Writes the app's version into the label beside it.
#pragma once

#include "engine/scene/Component.h"

class UITextVersion : public Component {
private:
    void OnCreate() override;
};
