/*
 * Drives the boot as a chain of callbacks: StartBoot picks the first step, PerformBootStep enters
 * it, and its completion picks the next one, which is entered a frame later. When no step is left,
 * the first boot loads the first scene and ends in OnSceneLoad, while later boots end at once. A
 * cancelled step stays current and is entered again when the connection watcher reports a
 * connection. Status and progress go out as named messages, so the loader knows nothing of the
 * nodes that show them.
 */
#include "framework/services/boot/BootLoader.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Scenes.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/screen/FPSDisplay.h"
#include "framework/core/timing/Executer.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/services/boot/BootMessages.h"
#include "framework/services/boot/BootStep.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "platform/cloud/PhonePlugins.h"
#include "platform/device/Plugins.h"

namespace zelto {
namespace {

constexpr int NeverSleep = -1;

Ref<BootLoader> instance;

void LogResolution() {
    const Int2 drawn(Screen::Size() * Screen::RenderScale());
    Log::Info("{} - {} - {} - {}", drawn.x, drawn.y, Screen::Width(), Screen::Height());
}

Task<> ScaleResolution(int targetDpi) {
    LogResolution();
    // The scale never goes above 1: a target of 240 on a 480 dpi screen gives 0.5, and a target of
    // 480 on a 240 dpi screen gives 1.
    CoreHandler::scaleFactor = std::min(static_cast<float>(targetDpi) / Screen::Dpi(), 1.0f);
    Screen::SetRenderScale(CoreHandler::scaleFactor);
    co_await NextFrame();
    LogResolution();
}

void ApplyProfile() {
    GlobalConfig& config = *GlobalConfig::Ins();
    // The profile is selected before the settings below are read.
    config.SelectProfile();
    if (config.DebugLog()) {
        const Ref<Node> display = Node::Create("FPS Display");
        display->KeepAcrossScenes();
        display->Add<FPSDisplay>();
    }
    Window::KeepScreenOn(config.screenSleepMode == NeverSleep);
    Log::SetInfoEnabled(config.VerboseLog() || config.DebugLog());
}

Task<> ReportFirstFrame() {
    co_await EndOfFrame();
    platform::Plugins::Call(platform::PhonePlugins::Activity, "onFirstFrame");
}

} // namespace

REGISTER_CLASS(BootLoader);

Ref<BootLoader> BootLoader::Ins() {
    return instance;
}

void BootLoader::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("bootOnStart", bootOnStart);
    f.Optional("bootStatusEvent", bootStatusEvent);
    f.Optional("progressEvent", progressEvent);
    f.Optional("bootCompletedEvent", bootCompletedEvent);
    f.Optional("logStep", logStep);
    f.Optional("firstScene", firstScene);
    f.Optional("startBootEvent", startBootEvent);
    f.Optional("endBootEvent", endBootEvent);
    f.Action("StartBoot", &BootLoader::StartBoot);
}

void BootLoader::OnCreate() {
    if (GlobalConfig::Ins()->resolutionScaling) ScaleResolution(GlobalConfig::Ins()->targetDPI);
}

void BootLoader::OnStart() {
    instance = this;
    GetNode().KeepAcrossScenes();
    ApplyProfile();
    Scenes::onLoaded.Add(this, &BootLoader::OnSceneLoad);
    initialized = true;
    CollectSteps();
    // The steps must be collected by now, since StartBoot takes their count.
    if (bootOnStart) StartBoot();
    ReportFirstFrame();
}

void BootLoader::OnEnable() {
    InternetConnectionWatcher::onNoConnection.Add(this, &BootLoader::OnNoConnection);
    InternetConnectionWatcher::onHaveConnection.Add(this, &BootLoader::OnHaveConnection);
    // The first OnEnable comes before OnStart, when there are no steps yet, so that boot is left
    // to OnStart. Later ones start a new boot here.
    if (bootOnStart && initialized) StartBoot();
}

void BootLoader::OnDisable() {
    InternetConnectionWatcher::onNoConnection.Remove(this);
    InternetConnectionWatcher::onHaveConnection.Remove(this);
}

void BootLoader::CollectSteps() {
    bootSteps = GetNode().GetAllInChildren<BootStep>();
    // The numbers are given once, so a step keeps its own in the log and in tracking after
    // run-once steps have left the list.
    for (int order = 1; const Ref<BootStep>& step : bootSteps) step->stepOrder = order++;
}

void BootLoader::StartBoot() {
    // Fixed for the whole boot, because run-once steps are erased from the list on the way and the
    // progress would jump if it followed the size.
    maxStep = static_cast<int>(bootSteps.size());
    stepCount = 0;
    startBootEvent();
    LateExe::Executer(this).DelayExecuteByFrame(1, [this] {
        UpdateBootStep();
        PerformBootStep();
        // The first scene is worked out while the first steps wait on the services, so that the frame that switches to
        // it has less to do.
        if (firstBoot) Scenes::Prepare(firstScene);
    });
}

void BootLoader::UpdateBootStep() {
    ++stepCount;
    const Ref<BootStep> from = currentBootStep;
    // A forced step needs a current step to follow. At the start of a boot there is none, and
    // StepAfter(null) gives the first step.
    currentBootStep = from && forceNextStep ? std::exchange(forceNextStep, nullptr) : StepAfter(from);
    // Erased after the next step has been found: once out of the list, a step is followed by the
    // first one, and the boot would start over.
    if (from && from->CalledOnlyOnce()) std::erase(bootSteps, from);
    if (currentBootStep) currentBootStep->onStatusUpdate = {this, &BootLoader::OnStatusUpdate};
}

// What isn't in the list is followed by the first step.
Ref<BootStep> BootLoader::StepAfter(const Ref<BootStep>& step) const {
    const auto place = std::ranges::find(bootSteps, step);
    const auto next = place == bootSteps.end() ? bootSteps.begin() : place + 1;
    // Null after the last step, which PerformBootStep takes as the end of the boot.
    return next == bootSteps.end() ? nullptr : *next;
}

void BootLoader::PerformBootStep() {
    if (!currentBootStep) return OnStepsExhausted();

    BootStep& step = *currentBootStep;
    if (LogsSteps()) Log::Info("Boot - Step [{}]", step.ToString());
    if (const std::string status = step.Status(); !status.empty()) OnStatusUpdate(status);
    // The share counts the step being entered: the second of four shows 0.5, and the fourth shows
    // 1 before its work is done.
    ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount) / static_cast<float>(maxStep), "");
    TrackingManager::OnBootStep(step.StepOrder());
    // Cancelling leaves currentBootStep and stepCount alone, so the retry enters the same step
    // with the same progress.
    step.StepIn({this, &BootLoader::OnStepCompleted}, {this, [this] { stepCancel = true; }});
}

void BootLoader::PerformNextFrame() {
    LateExe::Executer(this).DelayExecuteByFrame(1, [this] { PerformBootStep(); });
}

void BootLoader::OnStepCompleted() {
    UpdateBootStep();
    // The wait of a frame also keeps steps that complete at once from calling each other ever
    // deeper.
    PerformNextFrame();
}

void BootLoader::OnStatusUpdate(const std::string& status) {
    EventMessage::SendEvent(bootStatusEvent, status);
}

void BootLoader::OnStepsExhausted() {
    if (!Scenes::Exists(firstScene)) return BootCompleted();
    if (LogsSteps()) Log::Info("Boot - Completed");
    if (firstBoot) {
        // BootCompleted follows from OnSceneLoad, once the scene is there.
        Scenes::Load(firstScene);
    } else {
        BootCompleted();
    }
}

void BootLoader::OnSceneLoad() {
    // Later scene loads must not end the boot again.
    Scenes::onLoaded.Remove(this);
    BootCompleted();
}

void BootLoader::BootCompleted() {
    // Cleared before the events go out, so that their listeners already see HasBooted() as true.
    firstBoot = false;
    endBootEvent();
    TrackingManager::OnBootCompleted();
    BootHooks::openQuestProgressDrawer();
    if (!bootCompletedEvent.empty()) GameEventBus::Send(bootCompletedEvent);
}

void BootLoader::OnNoConnection() {
    Log::Info("BootLoader - OnNoConnection");
}

void BootLoader::OnHaveConnection() {
    // Without a cancelled step a returning connection does nothing, and clearing the flag makes
    // one cancellation give one retry.
    if (std::exchange(stepCancel, false)) PerformNextFrame();
}

bool BootLoader::LogsSteps() const {
    return logStep && GlobalConfig::Ins()->VerboseLog();
}

} // namespace zelto
