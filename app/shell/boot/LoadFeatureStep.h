// The moment of the boot at which features register themselves.
#pragma once

#include "engine/core/Event.h"
#include "framework/services/boot/BootStep.h"

class LoadFeatureStep : public zelto::BootStep {
public:
    std::string ToString() const override { return "Load Features"; }

    static inline Event<> onLoad;

private:
    void OnStep() override;
};
