// Switches its node off unless the run's profile allows cheats.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class DeveloperOnly : public Component {
private:
    void OnCreate() override;
};

} // namespace zelto
