// Gives a new player a name: their game-services account's, or else a generated one.
#pragma once

#include <string>

#include "framework/services/boot/BootStep.h"

class SocialLogin : public zelto::BootStep {
public:
    // Eight random digits, for a generated name.
    static std::string GenerateID();

private:
    void OnStep() override;
    Task<> RunAsync();
};
