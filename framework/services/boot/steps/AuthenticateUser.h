// The boot step that makes sure that the player has a user id.
#pragma once

#include "framework/services/boot/BootStep.h"

namespace zelto {

class AuthenticateUser : public BootStep {
public:
    std::string ToString() const override { return "Authenticate User"; }

protected:
    void OnStep() override;
};

} // namespace zelto
