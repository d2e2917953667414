// Makes the Button on its node restore purchases.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class UIIAPRestore : public Component {
protected:
    void OnCreate() override;
};

} // namespace zelto
