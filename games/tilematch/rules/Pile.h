// The pile of the triple mode in numbers: random places in the basket, the pour's timing and directions, and the
// shuffle's spiral. Heights are along y, towards the camera; angles are degrees.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"

namespace Match3 {

// The basket's walls in the frame where places are drawn: the local x of the left and right walls, the local z of
// the bottom and top walls.
struct BasketWalls {
    float left = -10;
    float right = 10;
    float bottom = -10;
    float top = 10;
};

// `GetRandomItemPosition`: a place in the basket for a level of `objectScale` and `totalAmount` objects. With
// `pileTop` (the highest height of a physical object, or 0) the place lies just above the pile, for an object thrown
// back from the tray.
Vec3 RandomItemPosition(float objectScale, int totalAmount, const BasketWalls& walls, std::optional<float> pileTop,
                        RandomStream& random);

// The pour of n objects lasts T = n x 0.02 + 0.5 seconds, in 32-bit float as the tween reads it.
float PourDuration(int objects);
// The bag's travels back and forth while pouring.
int BagTravels(float pourDuration, float bagMoveDuration);
// A short pour fades the effect volume out near its end in place of looping the sound.
bool PourSoundFades(float pourDuration);
// How often the sound jumps back from 0.8 s to 0.6 s during a longer pour.
int PourSoundRepeats(float pourDuration);
// Of n objects, those released once the counter has reached t.
int ReleasedByCounter(float counter, int objects);
// The direction an object leaves the pipe along: the pipe's up axis, bent sideways by the draw (x in [-10, 10], z in
// [-5, 5]) and towards y. The object moves to the pipe less 7.5 times it, then is pushed by -15 times it.
Vec3 PourDirection(Vec3 pipeUp, float x, float z);

// The spiral of a shuffled object, in the object container's frame, round the vertical line through (0, y, 1.5).
// The points lie at every 45 degrees strictly between the start and the end angle, the end point last.
std::vector<Vec3> ShufflePath(Vec3 start, Vec3 end, RandomStream& random);
// The angle of (x, z - 1.5) from (1, 0), in [0, 360).
float ShuffleAngle(Vec3 point);

struct ShuffleTiming {
    // Real seconds before the object starts; higher objects start first.
    float wait = 0;
    float duration = 0;
};
// From the lowest and highest height of the pile, the object's height and its end's height.
ShuffleTiming ShuffleTimes(float minY, float maxY, float startY, float endY, float shuffleDuration,
                           float chainDuration);
// The wait of the whole shuffle before the objects turn flat again (game time).
float ShuffleSettleDelay(float minY, float maxY, float shuffleDuration, float chainDuration);

// The wait of an object in the flat wave after a shuffle: its place from the left wall to the right.
float FlatWaveDelay(float x, float left, float right, float chainDuration);

} // namespace Match3
