// Makes the node that watches the player's no-ads level for the rest of the run.
#pragma once

#include "framework/services/boot/BootStep.h"

class LoadGameController : public zelto::BootStep {
public:
    std::string ToString() const override { return "Load GameController"; }

private:
    void OnStep() override;
};
