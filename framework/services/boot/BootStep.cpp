/*
 * Carries one run of a step from StepIn to Complete or Cancel, which report back through the
 * callbacks that the loader gave. Exceptions from OnStep and failures of awaited work both lead to
 * Complete, so a broken step does not hold up the boot.
 */
#include "framework/services/boot/BootStep.h"

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/texts/StringExt.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/services/net/InternetConnectionWatcher.h"

namespace zelto {

void BootStep::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("status", status);
    f.Optional("checkInternet", checkInternet);
    f.Optional("calledOnce", calledOnce);
    f.Optional("onStepEvent", onStepEvent);
    f.Optional("onStepCompleted", onStepCompleted);
}

std::string BootStep::Status() const {
    return StringExt::ToLocalized(status);
}

Task<> BootStep::StepIn(Callback<> completed, Callback<> cancelled) {
    onCompleted = std::move(completed);
    onCancel = std::move(cancelled);
    stepStartedAt = Time::RealNow();
    // Set before the connection check, because Complete and Cancel do nothing unless a run is
    // open.
    isEntered = true;

    if (!checkInternet) {
        UpdateOnStep();
    } else if (co_await InternetConnectionWatcher::CheckInternet()) {
        // The work goes through the dispatcher, to run on the main thread after the awaited check.
        MainThreadDispatcher::Enqueue({this, &BootStep::UpdateOnStep});
    } else {
        Cancel();
    }
}

void BootStep::UpdateOnStep() {
    try {
        onStepEvent();
        OnStep();
    } catch (...) {
        LogException(this, std::current_exception());
        Complete();
    }
}

void BootStep::CompleteAfter(const Task<>& work) {
    work.WhenDone(this, [this](const Task<>& done) {
        // Result() throws the task's failure again inside the guard, so Complete is still reached.
        RunGuarded(this, [&] { done.Result(); });
        Complete();
    });
}

void BootStep::Complete() {
    // Closes the run before the callbacks, so a second Complete, or a Cancel after it, has no
    // effect.
    if (!std::exchange(isEntered, false)) return;
    if (GlobalConfig::Ins()->VerboseLog()) ReportIfSlow();
    // The loader has already chosen the next step when onStepCompleted goes out.
    onCompleted();
    onStepCompleted();
}

void BootStep::Cancel() {
    if (std::exchange(isEntered, false)) onCancel();
}

void BootStep::ReportIfSlow() const {
    const double now = Time::RealNow();
    const auto elapsed = static_cast<float>(now - stepStartedAt);
    // At 0.5 a step that took 0.49 seconds stays silent, and one that took exactly 0.5 is logged.
    if (elapsed < SlowStepSeconds) return;
    Log::Info("[Boot] step #{:<2} {:<26} took {:6.2f}s   t+{:6.2f}s -> t+{:6.2f}s", stepOrder,
              ShortClassName(typeid(*this)), elapsed, stepStartedAt, now);
}

} // namespace zelto
