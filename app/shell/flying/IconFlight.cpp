/*
 * Builds one tween sequence per icon and returns it, with the landing attached as its completion.
 * Growing and an optional scatter run side by side, a node with a UIPoint then gets its show and a
 * pause, and the flight follows. Land takes over from there and ends by switching the icon off,
 * which is what lets a pool hand it out again.
 */
#include "app/shell/flying/IconFlight.h"

#include "app/shell/flying/UIPoint.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Image.h"

namespace {

constexpr float GrowSeconds = 0.4f;
constexpr float ScatterSeconds = 0.5f;
constexpr float AppearAt = 0.5f;
constexpr float AppearPause = 0.6f;
constexpr float PunchSeconds = 0.36f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;
constexpr float DisappearEffectSeconds = 0.1f;
constexpr float ShrinkSeconds = 0.2f;

void Appear(UIPoint& point) {
    point.PlayAppearEffect();
    if (point.iconImage) Tween::PunchScale(point.iconImage, {0.7f, 0.5f, 1}, PunchSeconds, {.vibrato = 5});
}

// The icon stays active until it has shrunk to nothing, so a pool that looks for inactive icons
// can't take it while it is still visible. The wait before shrinking gives the going effect 0.1 s;
// without a UIPoint it is 0.
void Land(Component& owner, const Ref<Node>& icon, const Ref<Node>& targetIcon) {
    if (targetIcon) {
        Tween::Sequence(&owner)
            .Then(Tween::Scale(targetIcon, PulseScale, PulseSeconds))
            .Then(Tween::Scale(targetIcon, 1, PulseSeconds));
    }
    const Ref<UIPoint> point = icon->Get<UIPoint>();
    if (point) point->PlayDisappearEffect();
    Tween::Delay(icon, point ? DisappearEffectSeconds : 0,
                 [icon] { Tween::Scale(icon, 0, ShrinkSeconds).OnComplete(icon, [icon] { icon->SetActive(false); }); });
}

} // namespace

Tween FlyIcon(Component& owner, const Ref<Node>& icon, const IconFlight& flight, std::function<void()> landed) {
    // Place and zero scale are set before the icon is switched on, so a reused icon doesn't show
    // where its last flight ended.
    icon->SetPosition(flight.from);
    icon->SetLocalScale(0);
    icon->SetActive(true);
    const Tween sequence = Tween::Sequence(&owner).Then(Tween::Scale(icon, 1, GrowSeconds));
    if (flight.scatterTo) sequence.With(Tween::Move(icon, *flight.scatterTo, ScatterSeconds));
    if (const Ref<UIPoint> point = icon->Get<UIPoint>()) {
        // With a scatter, this call comes at 0.5 s, just as the scatter ends, and the pause then
        // holds the flight back until 1.1 s.
        sequence.InsertCall(AppearAt, point, [point] { Appear(*point); }).ThenWait(AppearPause);
    }
    sequence.Then(flight.scatterTo
                      ? Tween::Move(icon, flight.to, flight.seconds)
                      : Tween::Path(icon, {flight.through, flight.to}, flight.seconds).Ease(Ease::InQuart));
    // The target icon is copied because `flight` is only a reference and may be gone when the
    // sequence completes.
    sequence.OnComplete(&owner, [&owner, icon, targetIcon = flight.targetIcon, landed = std::move(landed)] {
        Land(owner, icon, targetIcon);
        if (landed) landed();
    });
    return sequence;
}
