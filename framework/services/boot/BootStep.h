// One step of the start-up, placed at or below the boot loader's node.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace zelto {

class BootStep : public Component {
public:
    // From this long on, a step gets a line in the verbose log.
    static constexpr float SlowStepSeconds = 0.5f;

    // The name that the log shows.
    virtual std::string ToString() const { return "Boot Step"; }
    // Translated.
    std::string Status() const;
    bool CalledOnlyOnce() const { return calledOnce; }
    // Its place among the loader's steps, from 1.
    int StepOrder() const { return stepOrder; }

    // A run ends with one of these, and only the first counts. A cancelled step runs again when the connection is back.
    void Complete();
    void Cancel();

    void Describe(Fields& f) override;

    Callback<const std::string&> onStatusUpdate;
    Callback<float, const std::string&> onProgressUpdate;

protected:
    // What it throws is logged and completes the step.
    virtual void OnStep() = 0;
    // For a step that awaits: `void OnStep() override { CompleteAfter(Run()); }`. A failure is logged, and completes
    // too.
    void CompleteAfter(const Task<>& work);
    void SetCalledOnlyOnce(bool once) { calledOnce = once; }

private:
    friend class BootLoader;

    Task<> StepIn(Callback<> completed, Callback<> cancelled);
    void UpdateOnStep();
    void ReportIfSlow() const;

    std::string status;
    bool checkInternet = false;
    bool calledOnce = false;
    Signal<> onStepEvent;
    Signal<> onStepCompleted;

    Callback<> onCompleted;
    Callback<> onCancel;
    int stepOrder = 0;
    double stepStartedAt = 0;
    bool isEntered = false;
};

} // namespace zelto
