// The triple mode's boot step: it makes the two nodes that outlive every scene, "GameController" and "GameChecking",
// whose watchers keep the mode's lives protection, rating request and sound pause running in every mode.
#pragma once

#include "engine/core/Event.h"
#include "framework/services/boot/BootStep.h"

namespace Match3 {

class BootCompleteStep : public zelto::BootStep {
public:
    // Once a run: a second boot passes over it.
    BootCompleteStep() { SetCalledOnlyOnce(true); }

    static inline Event<> onLoadCompleted;

    std::string ToString() const override { return "Load GameController"; }

private:
    void OnStep() override;
};

} // namespace Match3
