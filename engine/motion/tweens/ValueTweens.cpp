// The tweens of plain values and colours.
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Motion.h"
#include "engine/scene/Tinted.h"

inline namespace engine {
namespace {

// The shared core of these tweens. `get` is called when the plan runs and its result is kept as
// the start, while `set` receives each value in between. When relative, `to` is added to that
// start.
template <class T, class Get, class Set>
Tween StartValue(Owner owner, Get get, Set set, T to, float seconds) {
    return Motion::Start(std::move(owner), seconds, [=](ValueOptions options) {
        const T from = get();
        const T end = options.relative ? from + to : to;
        return [=](float progress) { set(Motion::Between(from, end, progress)); };
    });
}

template <class T, class Set>
Tween StartFromTo(Owner owner, T from, T to, float seconds, Set set) {
    // A fixed start is wrapped as a getter, so both kinds of tween share one path.
    return StartValue(std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

} // namespace

Tween Tween::Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return StartFromTo(std::move(owner), from, to, seconds, std::move(set));
}

Tween Tween::Int(Owner owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set) {
    // Runs on doubles and rounds only when setting: from 0 to 10, a value of 2.6 is handed over as
    // 3. Whole numbers beyond 2^53 may lose their last digits on the way.
    return StartFromTo(std::move(owner), static_cast<double>(from), static_cast<double>(to), seconds,
                       [set = std::move(set)](double value) { set(RoundToInt<int64_t>(value)); });
}

Tween Tween::Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return StartFromTo(std::move(owner), from, to, seconds, std::move(set));
}

Tween Tween::Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return StartFromTo(std::move(owner), from, to, seconds, std::move(set));
}

// Unlike Float, it asks `get` for the start instead of being told.
Tween Tween::To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return StartValue(std::move(owner), std::move(get), std::move(set), to, seconds);
}

Tween Tween::Fade(const TweenTarget& target, float alpha, float seconds) {
    const Ref<Tinted> tinted = target.GetTinted();
    const auto get = [tinted] { return tinted->Alpha(); };
    // An ease may overshoot 0..1, so an alpha of 1.1 is set as 1.
    const auto set = [tinted](float value) { tinted->SetAlpha(Clamp01(value)); };
    // The tinted object is the owner, while the caller's own object is recorded as the target.
    return StartValue(tinted, get, set, alpha, seconds).Target(target);
}

Tween Tween::Tint(const TweenTarget& target, Color to, float seconds) {
    const Ref<Tinted> tinted = target.GetTinted();
    const auto get = [tinted] { return tinted->GetColor(); };
    // Passes the colour on as computed, without the clamp that Fade applies.
    const auto set = [tinted](Color value) { tinted->SetColor(value); };
    return StartValue(tinted, get, set, to, seconds).Target(target);
}

} // namespace engine
