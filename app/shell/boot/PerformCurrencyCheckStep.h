// Finds out whether the store charges in roubles. The step itself does nothing: bind the check to its event.
#pragma once

#include "framework/services/boot/BootStep.h"

class PerformCurrencyCheckStep : public zelto::BootStep {
public:
    void Describe(Fields& f) override;

private:
    void OnStep() override { Complete(); }
    void PerformCurrencyCheck();
};
