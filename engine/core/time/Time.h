// The game's clocks. They move with the frames and nothing else, which is what makes a run repeatable.
#pragma once

#include <cstdint>

inline namespace engine {

namespace Time {

inline constexpr float FixedDelta = 0.02f;
inline constexpr float MaxDelta = 1.0f / 3;

// Seconds since the start, and the length of this frame, stretched by the time scale.
float Now();
float Delta();

// The same, whatever the time scale.
float UnscaledNow();
float UnscaledDelta();

// Seconds since the start, time spent minimised included.
double RealNow();

// Now() and UnscaledNow() for deadlines that must stay exact in a long run.
double PreciseNow();
double PreciseUnscaledNow();

int64_t FrameCount();

// 0 freezes scaled time. A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

// Holds scaled time still, as a full-screen ad does, without taking the scale's place: Scale() reads 0 while held, and
// what SetScale sets meanwhile is the scale once the hold lets go.
void Hold(bool held);

// For the frame loop.
void BeginFrame(double seconds);
void PassWhilePaused(double seconds);

} // namespace Time
} // namespace engine
