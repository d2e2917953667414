/*
 * Maps the linear progress of a motion to a shaped one. Eased splits the enum value into a family
 * and a form, computes the family's "in" curve through In, and mirrors it for the other two forms.
 * This arithmetic needs Ease to list its families in the order of Family, each as In, Out, InOut.
 */
#include "engine/motion/tweens/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/maths/Numbers.h"

inline namespace engine {
namespace {

constexpr float UsualElasticPeriod = 0.3f;
// Each half of an in-out ease covers half the way, so its swing is widened to look the same.
constexpr float InOutSwingFactor = 1.525f;

// Every family is given by its "in" form; the other two are that form mirrored.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

float BounceOut(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    struct Arc {
        float end, middle, lowest;
    };
    // Ends and middles are in units of 1 / Span. Gravity is Span squared, so neighbouring arcs
    // meet at exactly 1. For t = 0.5 the second arc applies: its middle is at about 0.545, and the
    // result is 0.015625 + 0.75 = 0.765625.
    constexpr std::array<Arc, 4> Arcs{{{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}}};
    // The search leaves out the last arc, which is then the fallback, so `arc` can always be
    // dereferenced.
    const auto arc = std::find_if(Arcs.begin(), Arcs.end() - 1, [t](const Arc& each) { return t < each.end / Span; });
    const float fromMiddle = t - arc->middle / Span;
    return Gravity * fromMiddle * fromMiddle + arc->lowest;
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1, the asin of its inverse would be undefined. The phase shifts the wave so that it
    // reaches exactly 1 at t = 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * Pi / period - phase);
}

float In(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Family::Flash: // A single flash is a quadratic rise.
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return ElasticIn(t, overshoot, period);
        case Family::Back:
            // Runs below 0 until t reaches overshoot / (overshoot + 1), about 0.63 by default.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float progress, float overshoot, float period) {
    // Some curves miss their ends, such as Expo, which gives about 0.001 at 0, so the ends never
    // reach them.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);

    // InOutQuad is 6, which gives index 5: family 5 / 3 = 1 is Quad, and form 5 % 3 = 2 is InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / FormCount);
    const auto form = static_cast<Form>(index % FormCount);
    const float swingFactor = form == Form::InOut ? InOutSwingFactor : 1;
    // Only for Back, because an elastic ease takes the same parameter as its amplitude.
    if (family == Family::Back) overshoot *= swingFactor;
    if (period <= 0) period = UsualElasticPeriod * swingFactor;

    const auto in = [&](float t) { return In(family, t, overshoot, period); };
    if (form == Form::In) return in(progress);
    if (form == Form::Out) return 1 - in(1 - progress);
    // Each half runs the "in" curve at double speed and half height. InOutQuad at 0.75 is 1 - 0.25
    // / 2 = 0.875.
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

} // namespace engine
