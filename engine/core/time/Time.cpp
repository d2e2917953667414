/*
 * Advances three clocks by the frame: BeginFrame moves them all, PassWhilePaused only the real
 * one, and the getters return what was last set.
 */
#include "engine/core/time/Time.h"

#include <algorithm>

inline namespace engine {
namespace {

double scaledNow = 0;
double unscaledNow = 0;
double realNow = 0;
float scaledDelta = 0;
float unscaledDelta = 0;
float timeScale = 1;
bool isHeld = false;
int64_t frameCount = 0;

} // namespace

float Time::Now() {
    // The sum is kept as a double and cut down only here: at 100,000 s, neighbouring floats are
    // 1/128 s apart.
    return static_cast<float>(scaledNow);
}

float Time::Delta() {
    return scaledDelta;
}

float Time::UnscaledNow() {
    return static_cast<float>(unscaledNow);
}

float Time::UnscaledDelta() {
    return unscaledDelta;
}

double Time::RealNow() {
    return realNow;
}

double Time::PreciseNow() {
    return scaledNow;
}

double Time::PreciseUnscaledNow() {
    return unscaledNow;
}

int64_t Time::FrameCount() {
    return frameCount;
}

float Time::Scale() {
    return isHeld ? 0 : timeScale;
}

void Time::SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

void Time::Hold(bool held) {
    isHeld = held;
}

void Time::BeginFrame(double seconds) {
    ++frameCount;
    unscaledDelta = static_cast<float>(seconds);
    // The cap comes after the scale: a frame of 0.5 s at scale 1 gives 1/3, while unscaled time
    // moves the full 0.5.
    scaledDelta = std::min(unscaledDelta * Scale(), MaxDelta);
    scaledNow += scaledDelta;
    unscaledNow += seconds;
    realNow += seconds;
}

void Time::PassWhilePaused(double seconds) {
    realNow += seconds;
}

} // namespace engine
