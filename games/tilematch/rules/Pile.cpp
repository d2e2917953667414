/*
 * Computes where objects start, how a pour is timed and aimed, and how a shuffle carries each
 * object along a spiral. Nothing is kept between calls; randomness comes from the caller's stream,
 * so the number and order of draws affect what later calls receive. For a shuffle, the path, the
 * start and duration, and the settle delay are separate results that the caller combines.
 */
#include "games/tilematch/rules/Pile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Match3 {

Vec3 RandomItemPosition(float objectScale, int totalAmount, const BasketWalls& walls, std::optional<float> pileTop,
                        RandomStream& random) {
    // Places are drawn at a fifth of the final scale and multiplied by 5 on return; m is the
    // margin kept from the walls.
    const float s = objectScale * 2 / 5;
    const float m = s / 2;
    float h = random.Range(m, 1.5f * s + s * static_cast<float>(totalAmount) / 50);
    // This replaces a height already drawn, so a throw-back makes four draws instead of three. At
    // scale 1 and a pile top of 3 the result lies between 3 and 4.
    if (pileTop) h = random.Range(*pileTop, *pileTop + 5 * m) / 5;
    const float x = random.Range(m + walls.left / 5, walls.right / 5 - m);
    const float z = random.Range(m + walls.bottom / 5, walls.top / 5 - m);
    return {5 * x, 5 * h, 5 * z};
}

float PourDuration(int objects) {
    return static_cast<float>(objects) * 0.02f + 0.5f;
}

int BagTravels(float pourDuration, float bagMoveDuration) {
    if (bagMoveDuration <= 0) return 0;
    // A pour of 2.5 s with moves of 0.4 s takes 6.25 travels, rounded up to 7.
    return static_cast<int>(std::ceil(pourDuration / bagMoveDuration));
}

bool PourSoundFades(float pourDuration) {
    return pourDuration <= 1.8f;
}

int PourSoundRepeats(float pourDuration) {
    if (PourSoundFades(pourDuration) || pourDuration < 2.0f) return 0;
    return static_cast<int>(std::floor((pourDuration - 2.0f) / 0.2f));
}

int ReleasedByCounter(float counter, int objects) {
    if (counter < 0) return 0;
    // The first object leaves at counter 0 and the last of n at n - 1.
    return std::min(objects, static_cast<int>(std::floor(counter)) + 1);
}

Vec3 PourDirection(Vec3 pipeUp, float x, float z) {
    Vec3 side(x, 0, z);
    // A draw of (0, 0) has no direction, and normalizing it would divide by zero.
    if (glm::length(side) > 0) side = glm::normalize(side);
    Vec3 d = glm::normalize(glm::normalize(pipeUp) + 0.2f * side);
    return glm::normalize(d + 0.5f * Vec3(0, 1, 0));
}

float ShuffleAngle(Vec3 point) {
    const float degrees = std::atan2(point.z - 1.5f, point.x) * 180 / std::numbers::pi_v<float>;
    const float angle = std::fmod(degrees + 360, 360.0f);
    return angle >= 360 ? 0 : angle;
}

std::vector<Vec3> ShufflePath(Vec3 start, Vec3 end, RandomStream& random) {
    const float a0 = ShuffleAngle(start);
    const float r0 = glm::length(glm::vec2(start.x, start.z - 1.5f));
    float a1 = ShuffleAngle(end);
    const float r1 = glm::length(glm::vec2(end.x, end.z - 1.5f));
    if (a1 < a0) a1 += 360;
    // The extra turn makes each path cover at least one full turn and less than two: from 90 to 30
    // degrees the end becomes 390, then 750.
    a1 += 360;
    // The quarters move out and up by 5, circle at radius 5, come in to a random radius while
    // sinking to the middle height, then run to the end point.
    const float q = (a1 - a0) / 4;
    const float y0 = start.y;
    const float middle = (end.y + y0 + 5) / 2;
    std::vector<Vec3> points;
    // The start lies below 360 and the end below 1080, so this bound cuts no path short.
    for (int c = 45; c <= 1080; c += 45) {
        const float angle = static_cast<float>(c);
        if (angle <= a0 || angle >= a1) continue;
        // Drawn for each point, though only the last two quarters use it.
        const float w = random.Range(0.0f, 2.0f);
        float radius = 0;
        float height = 0;
        if (angle <= a0 + q) {
            const float t = (angle - a0) / q;
            radius = r0 + (5 - r0) * t;
            height = y0 + 5 * t;
        } else if (angle <= a0 + 2 * q) {
            radius = 5;
            height = y0 + 5;
        } else if (angle <= a0 + 3 * q) {
            const float t = (angle - a0 - 2 * q) / q;
            radius = 5 + (w - 5) * t;
            height = y0 + 5 + (middle - y0 - 5) * t;
        } else {
            const float t = (angle - a0 - 3 * q) / q;
            radius = w + (r1 - w) * t;
            height = middle + (end.y - middle) * t;
        }
        const float radians = angle * std::numbers::pi_v<float> / 180;
        points.emplace_back(radius * std::cos(radians), height, radius * std::sin(radians) + 1.5f);
    }
    points.push_back(end);
    return points;
}

ShuffleTiming ShuffleTimes(float minY, float maxY, float startY, float endY, float shuffleDuration,
                           float chainDuration) {
    if (maxY - minY <= 0.5f) return {0, shuffleDuration};
    const float span = maxY - minY;
    const float wait = (maxY - startY) / span * chainDuration;
    // Adding back the unused part of the chain makes the landing time independent of the start
    // height. With heights 0 to 4, start 1, end 4, shuffle 2 and chain 1, the wait is 0.75 and the
    // duration 3.25, landing at 4.
    const float extra = std::clamp((endY - minY) / span, 0.0f, 1.0f) * chainDuration + (chainDuration - wait);
    return {wait, shuffleDuration + extra};
}

float ShuffleSettleDelay(float minY, float maxY, float shuffleDuration, float chainDuration) {
    // The latest landing is at the shuffle time plus two chains; the 1 is spare.
    return maxY - minY > 0.5f ? shuffleDuration + 2 * chainDuration + 1 : shuffleDuration;
}

float FlatWaveDelay(float x, float left, float right, float chainDuration) {
    if (right == left) return 0;
    return (x - left) / (right - left) * chainDuration;
}

} // namespace Match3
