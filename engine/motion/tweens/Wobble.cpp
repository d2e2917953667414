/*
 * Turns a punch or a shake into timed stops and eases between them. The constructors add the stops
 * through SwingTo, the last one at zero offset. At stretches the list over a progress of 0 to 1,
 * so a swing's length counts only relative to the others.
 */
#include "engine/motion/tweens/Wobble.h"

#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"
#include "engine/motion/tweens/Ease.h"

inline namespace engine {
namespace {

// The floor of two leaves one swing out and one home: 10 a second over 0.15 seconds floors to 1,
// so gives 2.
float SwingCount(int vibrato, float seconds) {
    return std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
}

} // namespace

// Each swing is smaller and slower than the last, as a spring's are.
Wobble::Wobble(Vec3 strength, float seconds, Punch punch) {
    const float swings = SwingCount(punch.vibrato, seconds);
    bool outward = true;
    // With 5 swings the sizes run 1, 0.8, 0.6, 0.4 and the lengths 1 to 4, before a last return of
    // length 5.
    for (float swing = 1; swing < swings; ++swing, outward = !outward) {
        const float size = 1 - (swing - 1) / swings;
        SwingTo(strength * size * (outward ? 1 : -Clamp01(punch.elasticity)), swing);
    }
    SwingTo(Vec3(0), swings);
}

Wobble::Wobble(Vec3 strength, float seconds, Shake shake) {
    RandomStream& random = Random::Effects();
    const auto stray = [&] { return random.Range(-shake.randomness, shake.randomness) * DegreesToRadians; };

    const float swings = SwingCount(shake.vibrato, seconds);
    float heading = random.Range(0.0f, 2 * Pi);
    for (float swing = 1; swing < swings; ++swing) {
        heading += Pi + stray();
        const Vec3 direction(std::cos(heading), std::sin(heading), std::cos(heading + stray()));
        const float size = shake.fadeOut ? 1 - (swing - 1) / swings : 1;
        SwingTo(strength * direction * size, shake.fadeOut ? swing : 1);
    }
    SwingTo(Vec3(0), shake.fadeOut ? swings : 1);
}

void Wobble::SwingTo(Vec3 offset, float length) {
    stops.push_back({stops.back().time + length, offset});
}

Vec3 Wobble::At(float progress) const {
    const float time = std::max(progress, 0.0f) * stops.back().time;
    // The first stop is at time 0 and never later than `time`, so a found stop has one before it.
    const auto to = std::find_if(stops.begin(), stops.end(), [time](const Stop& stop) { return stop.time > time; });
    if (to == stops.end()) return Vec3(0);
    const Stop& from = *(to - 1);
    return Lerp(from.offset, to->offset, Eased(Ease::OutQuad, InverseLerp(from.time, to->time, time)));
}

} // namespace engine
