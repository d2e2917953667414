/*
 * Runs the engine's parts in a fixed order for one frame, and passes pauses and the quit on to the
 * world, the OnHalt listeners and the audio. Input is read first, game logic follows, and drawing
 * comes after it. The flags and the leftover fixed-step time last from frame to frame.
 */
#include "engine/loop/Loop.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/async/MainThread.h"
#include "engine/core/async/Strand.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/tweens/TweenPlayer.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Pointers.h"
#include "engine/views/BackButton.h"
#include "engine/views/Presentable.h"

inline namespace engine {
namespace {

bool isPaused = false;
bool hasQuit = false;
float unsteppedTime = 0;

void ReadInput() {
    Input::BeginFrame();
    TextField::DispatchTyping();
    Pointers::Dispatch();
}

// Time too short for a step is carried over. If FixedDelta were 0.02, a frame of 0.05 would run
// two steps and leave 0.01, and a very short frame might run none.
void RunFixedSteps() {
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::FixedDelta; unsteppedTime -= Time::FixedDelta) {
        World::RunFixedUpdates();
        PhysicsStep::Run(Time::FixedDelta);
    }
}

void DrawFrame() {
    RunGuarded(App, [] {
        Layout::Update();
        DrawList::Current().Rebuild();
        Window::Present();
    });
}

} // namespace

void Loop::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    Window::Refresh();
    Canvas::FitAll();
    ReadInput();
    Scenes::RunPendingLoads();
    MainThread::RunPosted();
    RunFixedSteps();
    World::RunPendingStarts();
    Presentable::BeginPendingShows();
    World::RunUpdates();
    BackButton::Dispatch();
    Strand::ResumeDue(ResumePhase::AfterUpdate);
    TweenPlayer::Update();
    // End callbacks are game logic, so they run before anything is laid out.
    Audio::Update();
    World::RunLateUpdates();
    Strand::ResumeDue(ResumePhase::AfterLateUpdate);
    DrawFrame();
    // The frame is already drawn, so what these strands change shows in the next one.
    Strand::ResumeDue(ResumePhase::EndOfFrame);
    World::RunDestruction();
}

void Loop::SetPaused(bool paused) {
    // Setting the same state again does nothing. The flag changes before the callbacks run, so
    // IsPaused already gives them the new answer.
    if (std::exchange(isPaused, paused) == paused) return;
    World::NotifyFocus(!paused);
    World::NotifyPause(paused);
    if (paused) OnHalt()();
    Audio::SetMinimised(paused);
}

bool Loop::IsPaused() {
    return isPaused;
}

void Loop::Quit() {
    // Set before anyone is told, so a handler that calls Quit itself doesn't start a second round.
    if (std::exchange(hasQuit, true)) return;
    World::NotifyQuit();
    OnHalt()();
    Audio::Shutdown();
}

Event<>& Loop::OnHalt() {
    static Event<> onHalt;
    return onHalt;
}

} // namespace engine
