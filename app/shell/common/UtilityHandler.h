// Small conversions and moves for screens. The engine has the rest: GroupThousands, ToLower and ToUpper, Base64,
// EnumName and ParseEnum, World::FindAll, and the waits Frames and Seconds.
#pragma once

#include <string>

#include "engine/core/time/DateTime.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Node.h"

namespace UtilityHandler {

// A side of the screen.
enum class Direction_Define { LEFT, TOP, RIGHT, BOTTOM };

// Halves go to the even neighbour.
float Round(float value, int digits);
// Turns the written "\n" and "\t" into what they stand for.
std::string FormatStringDelimiter(std::string_view text);
// From the device's id and the time.
uint64_t GenerateUserId();
// US Central time, with its daylight saving.
DateTime GetCurrentUsTime();
// The next number of a xorshift stream, seeded from the effects' chance on its first call.
int GetARandomNumber();

float ChangeUnitToPixel(float unit, int pixelsPerUnit);
// The vertical part comes out positive.
Vec2 ConvertUnitToPixel(Vec2 unit, int pixelsPerUnit);
// Where the main camera shows the point, measured from the canvas's centre.
Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPosition, const Node& screenCanvas);
// The centre of its rectangle.
Vec2 GetWorldPosOfRectTrans(const Node& node);
// The anchored position at which `to` lies over `from`.
Vec2 SwitchToRectTransform(const Node& from, const Node& to);
// A thrown body after `t` seconds. The angle is in radians.
Vec2 CalculatorVecPure(Vec2 start, float angle, float force, float t, float weight);

// Around its position and all that it draws.
Bounds GetObjectBound(const Node& node);
// Where all of it lies just beyond that side of the main camera's view.
Vec3 GetOutSideCameraViewPosition(Direction_Define side, const Node& node);
bool IsOutSideCameraBound(const Node& node, Direction_Define side);

// From beyond a side to where it stands, and from there to beyond a side.
void MoveIn(Node& node, Direction_Define from, float time, Callback<> callback = {});
void MoveOut(Node& node, Direction_Define to, float time, bool disableWhenHide, Callback<> callback = {});

// Along a curve that bows upwards from the left or right, and sideways from the top or bottom.
Tween MoveSplineToPosition(Node& node, Vec3 target, float midPointOffset, Direction_Define from, float time, Ease ease);
Tween MoveSplineToTarget(Node& node, const Node& target, float midPointOffset, Direction_Define from, float time,
                         Ease ease);

// In a straight line, a step after each frame is drawn.
Routine MoveOverSpeed(Ref<Node> node, Vec3 end, float speed, Callback<> callback = {});
Routine MoveOverSeconds(Ref<Node> node, Vec3 end, float seconds, Callback<> callback = {});

} // namespace UtilityHandler
