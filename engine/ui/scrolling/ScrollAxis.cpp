/*
 * Computes scroll positions for one axis. While a finger holds the content, Follow turns the
 * wanted position into a shown one and Track learns the speed. After release, Coast continues from
 * that same velocity, slowing down inside the range and handing over to SpringTo when elastic
 * content is beyond it.
 */
#include "engine/ui/scrolling/ScrollAxis.h"

#include <algorithm>
#include <cmath>

inline namespace engine {
namespace {

constexpr float RubberGive = 0.55f;
constexpr float GreatestStretch = 0.99f;
constexpr float TrackingRate = 20.0f;
constexpr float RestSpeed = 10.0f;
constexpr float RestDistance = 0.5f;
constexpr float ShortestSpring = 0.001f;

} // namespace

float ScrollRange::Clamp(float position) const {
    return std::clamp(position, min, max);
}

float ScrollAxis::Follow(float wanted, const ScrollRange& range, const ScrollFeel& feel) {
    if (feel.movement == ScrollMovement::Unrestricted) return wanted;
    const float inside = range.Clamp(wanted);
    if (feel.movement == ScrollMovement::Clamped || range.viewSize <= 0) return inside;
    const float pull = std::abs(wanted - inside) * RubberGive;
    // The stretch approaches the view size without reaching it: 100 past the end of a 400 view
    // gives a pull of 55 and a stretch of about 48.
    return inside + std::copysign(pull * range.viewSize / (pull + range.viewSize), wanted - inside);
}

float ScrollAxis::Grip(float position, const ScrollRange& range, const ScrollFeel& feel) {
    if (feel.movement != ScrollMovement::Elastic || range.viewSize <= 0) return position;
    const float inside = range.Clamp(position);
    // The cap keeps the divisor below above zero.
    const float stretch = std::min(std::abs(position - inside), range.viewSize * GreatestStretch);
    const float pull = stretch * range.viewSize / (range.viewSize - stretch);
    return inside + std::copysign(pull / RubberGive, position - inside);
}

void ScrollAxis::Track(float moved, float seconds) {
    // Blends by frame time: a sixtieth of a second takes a third of the new speed, and 0.05
    // seconds or more takes all of it.
    if (seconds > 0) velocity = std::lerp(velocity, moved / seconds, std::min(seconds * TrackingRate, 1.0f));
}

float ScrollAxis::Coast(float position, const ScrollRange& range, const ScrollFeel& feel, float seconds) {
    if (feel.movement == ScrollMovement::Elastic && range.Clamp(position) != position)
        return SpringTo(range.Clamp(position), position, feel.elasticity, seconds);

    // The power makes the slowing independent of the frame rate: two half seconds leave the same
    // share as one whole.
    velocity *= std::pow(feel.decelerationRate, seconds);
    if (!feel.inertia || std::abs(velocity) < RestSpeed) velocity = 0;
    position += velocity * seconds;
    if (feel.movement == ScrollMovement::Clamped && range.Clamp(position) != position) {
        velocity = 0;
        return range.Clamp(position);
    }
    return position;
}

// A critically damped spring, solved exactly so that a long frame can't make it overshoot.
float ScrollAxis::SpringTo(float rest, float position, float elasticity, float seconds) {
    // The lower bound avoids dividing by zero when elasticity is 0.
    const float frequency = 2.0f / std::max(elasticity, ShortestSpring);
    const float decay = std::exp(-frequency * seconds);
    const float push = (velocity + frequency * (position - rest)) * seconds;
    const float distance = (position - rest + push) * decay;
    // The derivative of the distance above, so the next frame continues the same curve.
    velocity = (velocity - frequency * push) * decay;
    if (std::abs(distance) > RestDistance) return rest + distance;
    velocity = 0;
    return rest;
}

} // namespace engine
