// Scaled rectangles, squared distances and headings.
#pragma once

#include "engine/core/maths/Rect.h"

// About the centre, unless a pivot is given.
Rect ScaleSizeBy(const Rect& rect, Vec2 scale, Vec2 pivotPoint);
Rect ScaleSizeBy(const Rect& rect, Vec2 scale);

float SqrDistance(Vec2 from, Vec2 to);
float SqrDistance(Vec3 from, Vec3 to);

// The heading about the vertical axis, in degrees: 0 along +z, 90 along +x; 0 for equal points.
float AngleY(Vec3 from, Vec3 to);
float AngleY(Vec2 from, Vec2 to);

// The turn about z that points an object's up direction from `end` toward `start`.
Quat Rotate2D(Vec3 start, Vec3 end);

// One step of a critically damped approach, which never overshoots. `velocity` carries over from step to step.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float seconds);
