// Writes the store's name on its label.
#pragma once

#include "engine/scene/Component.h"

class IGPStoreTextControl : public Component {
    void OnStart() override;
};
