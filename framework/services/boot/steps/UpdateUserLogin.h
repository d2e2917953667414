// The boot step that starts the core handler and performs the daily login.
#pragma once

#include "framework/services/boot/BootStep.h"

namespace zelto {

class UpdateUserLogin : public BootStep {
public:
    std::string ToString() const override { return "Update User Login"; }

protected:
    void OnStep() override;
};

} // namespace zelto
