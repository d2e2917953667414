// The matching modes' boot steps: each makes its two nodes that outlive every scene, "GameController" and
// "GameChecking", whose watchers keep the mode's lucky-box reset, lives protection, rating request, the player's
// standing and its ads, the player's name and the sound pause running in every mode. The pair mode also starts loading
// its garden's butterflies.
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

namespace Ziriz2 {

class LoadGameController : public zelto::BootStep {
public:
    LoadGameController() { SetCalledOnlyOnce(true); }

    // Raised once both nodes are made; raising it with no listener does nothing.
    static inline Event<> onLoadComplete;
    // Set as it is raised: whether the mode has loaded in this run.
    static inline bool hasLoaded = false;

    std::string ToString() const override { return "Load GameController"; }

private:
    void OnStep() override;
};

// Starts the load of every butterfly of the garden and goes on at once; the models arrive later.
class PreLoadData : public zelto::BootStep {
public:
    PreLoadData() { SetCalledOnlyOnce(true); }
    std::string ToString() const override { return "PreLoad Data"; }

private:
    void OnStep() override;
};

} // namespace Ziriz2
