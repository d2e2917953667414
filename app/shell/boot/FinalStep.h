// The last step: makes the services that last the run, sets the language and tells the deal game.
#pragma once

#include "framework/services/boot/BootStep.h"

class FinalStep : public zelto::BootStep {
    void OnStep() override;
};
