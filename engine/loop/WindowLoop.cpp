/*
 * Paces the game at about 60 passes a second, or 10 while paused, until a signal or the closed
 * window asks it to quit. SDL events are pumped before the frame that reads them, and window
 * events are answered after it.
 */
#include "engine/loop/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/loop/Loop.h"

inline namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FrameLength{1'000'000'000 / 60};
constexpr std::chrono::milliseconds PausedPollInterval{100};

// A signal handler may portably write to this type, so the handler sets the flag and the loop does
// the rest.
volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int) {
    quitRequested = 1;
}

// Events apply in order, so minimising and restoring within one frame ends unpaused.
void AnswerWindowEvents() {
    for (const WindowInput event : Input::WindowEvents()) {
        if (event == WindowInput::Minimised) Loop::SetPaused(true);
        if (event == WindowInput::Restored) Loop::SetPaused(false);
        if (event == WindowInput::Closed) quitRequested = 1;
    }
}

} // namespace

void RunWindowLoop() {
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!quitRequested) {
        const Clock::time_point now = Clock::now();
        // Measured while paused as well, so the first frame after a pause doesn't stand for the
        // whole pause.
        const double elapsed = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
        SdlInput::Pump();
        if (Loop::IsPaused()) {
            Time::PassWhilePaused(elapsed);
            // Without this the Restored event would stay in the queue and the pause would never
            // end.
            Input::BeginFrame();
        } else {
            Loop::RunFrame(elapsed);
        }
        AnswerWindowEvents();

        // A late frame moves the schedule: the next ones don't hurry to catch up.
        due = std::max(due + (Loop::IsPaused() ? PausedPollInterval : FrameLength), Clock::now());
        std::this_thread::sleep_until(due);
    }
    Loop::Quit();
}

} // namespace engine
