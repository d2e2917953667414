// Holds the boot until the remote values have arrived, or it is known that they won't.
#pragma once

#include "framework/services/boot/BootStep.h"

class LoadLevelConfig : public zelto::BootStep {
public:
    std::string ToString() const override { return "Load Level Config"; }

private:
    void OnStep() override;
};
