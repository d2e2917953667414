// Runs the boot steps at and below its node, one a frame at most, then loads the first scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace zelto {

class BootStep;

// It outlives the boot scene. Enabling it again boots again, over the steps that aren't run-once.
class BootLoader : public Component {
public:
    // Empty until the loader has started.
    static Ref<BootLoader> Ins();

    void StartBoot();
    // Whether the first boot has ended.
    bool HasBooted() const { return !firstBoot; }

    void Describe(Fields& f) override;

    // Runs after the current step, in place of the next one, and is then cleared.
    Ref<BootStep> forceNextStep;
    Signal<> startBootEvent;
    Signal<> endBootEvent;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectSteps();
    void UpdateBootStep();
    Ref<BootStep> StepAfter(const Ref<BootStep>& step) const;
    void PerformBootStep();
    void PerformNextFrame();
    void OnStepCompleted();
    void OnStatusUpdate(const std::string& status);
    void OnStepsExhausted();
    void OnSceneLoad();
    void BootCompleted();
    void OnNoConnection();
    void OnHaveConnection();
    bool LogsSteps() const;

    bool bootOnStart = true;
    std::string bootStatusEvent = "bootStatus";
    std::string progressEvent = "progressUpdate";
    std::string bootCompletedEvent = "GoToMain";
    bool logStep = false;
    // By name. Without one the boot ends in the boot scene.
    std::string firstScene;

    std::vector<Ref<BootStep>> bootSteps;
    Ref<BootStep> currentBootStep;
    bool stepCancel = false;
    bool initialized = false;
    bool firstBoot = true;
    int maxStep = 0;
    int stepCount = 0;
};

} // namespace zelto
