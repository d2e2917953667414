// Gives a new player a name: their game-services account's, or else a generated one.
#pragma once

#include "framework/services/boot/BootStep.h"

class SocialLogin : public zelto::BootStep {
    void OnStep() override;
    Task<> RunAsync();
};
