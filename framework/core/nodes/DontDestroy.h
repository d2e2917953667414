// Keeps its node across scene loads.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class DontDestroy : public Component {
    void OnCreate() override;
};

} // namespace zelto
