/*
 * Free functions for rounding, ids, clock time, coordinates and node movement; the only state kept
 * between calls is that of the random stream. MoveIn and MoveOut both take their off-screen point
 * from GetOutSideCameraViewPosition, which measures the node with GetObjectBound.
 * MoveSplineToTarget finds its target's point and hands over to MoveSplineToPosition. The two
 * routines at the end move a node frame by frame and then call back.
 */
#include "app/shell/common/UtilityHandler.h"

#include <cstring>

#include "engine/core/Random.h"
#include "engine/core/async/Waits.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "framework/core/device/ApplicationExt.h"
#include "platform/storage/Crypto.h"

namespace UtilityHandler {
namespace {

constexpr double SecondsPerHour = 3600;

bool IsSideways(Direction_Define side) {
    return side == Direction_Define::LEFT || side == Direction_Define::RIGHT;
}

int AxisOf(Direction_Define side) {
    return IsSideways(side) ? 0 : 1;
}

float SignOf(Direction_Define side) {
    return side == Direction_Define::RIGHT || side == Direction_Define::TOP ? 1 : -1;
}

// Sunday counts as 0, so a Friday (5) moves on 2 days and a Sunday stays, thanks to the outer % 7.
// The time of day is kept.
DateTime SundayFrom(DateTime time) {
    return time.AddDays((7 - static_cast<int>(time.Weekday())) % 7);
}

} // namespace

// With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4 at zero digits.
float Round(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string FormatStringDelimiter(std::string_view text) {
    return Replace(Replace(text, "\\n", "\n"), "\\t", "\t");
}

uint64_t GenerateUserId() {
    constexpr int64_t TicksPerMillisecond = 10'000;
    // Milliseconds since 1601 times 10,000 make ticks of 100 ns, the unit and epoch of Windows
    // file time.
    const int64_t sinceFileEpoch = Calendar::UtcNow().UnixMilliseconds() - DateTime(1601, 1, 1).UnixMilliseconds();
    const std::string digest =
        platform::Crypto::Md5(ApplicationExt::GetGAID() + std::to_string(sinceFileEpoch * TicksPerMillisecond));
    uint64_t id = 0;
    // Keeps the digest's first eight bytes. The same device id in the same millisecond gives the
    // same number.
    std::memcpy(&id, digest.data(), sizeof id);
    return id;
}

// Summer time runs from March's second Sunday to November's first, changing at 02:00 on the local clock.
int GetARandomNumber() {
    static bool hasSetRandSeed = false;
    static int32_t x = 0, y = 0, z = 0, w = 0;
    if (!std::exchange(hasSetRandSeed, true)) {
        RandomStream& chance = Random::Effects();
        // Each range starts at 1 because a state of four zeros would yield zeros for good. The
        // fourth word, w, may therefore stay 0.
        x = chance.Range(1, 213214454);
        y = chance.Range(1, 131313212);
        z = chance.Range(1, 65014874);
    }
    // The shifts are on the signed values, as the stream has always drawn them.
    const int32_t t = x ^ static_cast<int32_t>(static_cast<uint32_t>(x) << 11);
    x = y;
    y = z;
    z = w;
    // On a first call with x = 1, t is 2049 and the result is 2049 ^ 8 = 2057. Results can be
    // negative, so don't use one directly as an index.
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

// Both limits are compared on the standard clock, six hours behind UTC. Summer time ends at 02:00
// summer time, which is 01:00 standard, hence the 1 in November's limit. If 8 March is a Friday,
// the change falls on the 10th.
DateTime GetCurrentUsTime() {
    const DateTime standard = Calendar::UtcNow().AddSeconds(-6 * SecondsPerHour);
    const bool isSummer =
        standard >= SundayFrom({standard.Year(), 3, 8, 2}) && standard < SundayFrom({standard.Year(), 11, 1, 1});
    return isSummer ? standard.AddSeconds(SecondsPerHour) : standard;
}

float ChangeUnitToPixel(float unit, int pixelsPerUnit) {
    return unit * static_cast<float>(pixelsPerUnit);
}

Vec2 ConvertUnitToPixel(Vec2 unit, int pixelsPerUnit) {
    return {ChangeUnitToPixel(unit.x, pixelsPerUnit), std::abs(ChangeUnitToPixel(unit.y, pixelsPerUnit))};
}

Vec2 ConvertWorldPositionToScreenPosition(Vec3 worldPosition, const Node& screenCanvas) {
    // Viewport coordinates run from 0 to 1, so 0.75 across a canvas 1000 wide gives 250 right of
    // the centre.
    return (Vec2(Camera::Main()->WorldToViewport(worldPosition)) - 0.5f) * screenCanvas.Size();
}

Vec2 GetWorldPosOfRectTrans(const Node& node) {
    const auto corners = node.WorldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies.
    return Vec2(corners[0] + corners[2]) / 2.0f;
}

Vec2 SwitchToRectTransform(const Node& from, const Node& to) {
    return to.AnchoredPosition() + Canvas::ScreenToLocal(to, Canvas::WorldToScreen(from, from.Position()));
}

// Angle 0, force 10, weight 5 and t = 2 give an offset of (20, -10).
Vec2 CalculatorVecPure(Vec2 start, float angle, float force, float t, float weight) {
    return start + Vec2(std::cos(angle), std::sin(angle)) * force * t - Vec2(0, weight * t * t / 2);
}

Bounds GetObjectBound(const Node& node) {
    Bounds bounds;
    bounds.Encapsulate(node.Position());
    for (const Ref<Graphic>& graphic : node.GetAllInChildren<Graphic>()) bounds.Encapsulate(graphic->WorldBounds());
    return bounds;
}

Vec3 GetOutSideCameraViewPosition(Direction_Define side, const Node& node) {
    const Camera& camera = *Camera::Main();
    const Vec3 corner = camera.ViewportToWorld({Vec2(SignOf(side) > 0 ? 1 : 0), camera.nearPlane});
    const Bounds bounds = GetObjectBound(node);
    const int axis = AxisOf(side);

    Vec3 position = node.Position();
    // The distance from pivot to centre is added because the position, not the centre, is what
    // gets set. With the view's right edge at 5, an extent of 1 and a pivot 0.5 off centre, the
    // node goes to 6.5.
    const float reach = bounds.Extents()[axis] + std::abs(position[axis] - bounds.Centre()[axis]);
    position[axis] = corner[axis] + SignOf(side) * reach;
    return position;
}

bool IsOutSideCameraBound(const Node& node, Direction_Define side) {
    // Multiplying by the sign lets one test serve all four sides; a node exactly at the off-screen
    // point counts as outside.
    return (node.Position() - GetOutSideCameraViewPosition(side, node))[AxisOf(side)] * SignOf(side) >= 0;
}

void MoveIn(Node& node, Direction_Define from, float time, Callback<> callback) {
    node.SetActive(true);
    // Home is wherever the node stands at the call, so put it back in place before calling this
    // after a MoveOut or in mid-move.
    const Vec3 home = node.Position();
    node.SetPosition(GetOutSideCameraViewPosition(from, node));
    Tween::Move(node, home, time).OnComplete(std::move(callback));
}

void MoveOut(Node& node, Direction_Define to, float time, bool disableWhenHide, Callback<> callback) {
    Tween::Move(node, GetOutSideCameraViewPosition(to, node), time).OnComplete(&node, [=, &node] {
        // Switched off before the callback, so a callback that shows the node again has the last
        // word.
        if (disableWhenHide) node.SetActive(false);
        callback();
    });
}

Tween MoveSplineToPosition(Node& node, Vec3 target, float midPointOffset, Direction_Define from, float time,
                           Ease ease) {
    const Vec3 start = node.Position();
    Vec3 middle = (start + target) / 2.0f;
    // From (0, 0) to (10, 0) with offset 3, LEFT or RIGHT puts the middle at (5, 3), TOP or BOTTOM
    // at (2, 0).
    if (IsSideways(from)) {
        middle.y += midPointOffset;
    } else {
        middle.x += target.x < start.x ? midPointOffset : -midPointOffset;
    }
    return Tween::Path(node, {start, middle, target, target}, time).Ease(ease);
}

Tween MoveSplineToTarget(Node& node, const Node& target, float midPointOffset, Direction_Define from, float time,
                         Ease ease) {
    // A target under a canvas is aimed at by its rectangle's centre, with z = 0; others by their
    // position.
    const Vec3 point = Canvas::RootOf(target) ? Vec3(GetWorldPosOfRectTrans(target), 0) : target.Position();
    return MoveSplineToPosition(node, point, midPointOffset, from, time, ease);
}

Routine MoveOverSpeed(Ref<Node> node, Vec3 end, float speed, Callback<> callback) {
    for (bool arrived = false; !arrived;) {
        const Vec3 way = end - node->Position();
        const float step = speed * Time::Delta();
        // Arrival is tested before normalising, so a zero-length way is never normalised. With 0.3
        // left and a step of 0.5 the node lands on the end instead of passing it. At speed 0 it
        // never arrives unless it is already there.
        arrived = glm::length(way) <= step;
        node->SetPosition(arrived ? end : node->Position() + glm::normalize(way) * step);
        co_await EndOfFrame();
    }
    callback();
}

Routine MoveOverSeconds(Ref<Node> node, Vec3 end, float seconds, Callback<> callback) {
    const Vec3 start = node->Position();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        node->SetPosition(Lerp(start, end, elapsed / seconds));
        co_await EndOfFrame();
    }
    // The last step in the loop falls short of the end, so this closes the gap. With seconds at 0
    // the loop is skipped, which also avoids the division.
    node->SetPosition(end);
    callback();
}

} // namespace UtilityHandler
