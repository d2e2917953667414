/*
 * Implements the handle side of tweens: settings, sequences, control and lookup, all acting on a
 * shared Playback that TweenPlayer runs. Setters change that playback in place and return the same
 * handle, so calls can be chained and copies of a handle see the same changes. Joining a single
 * tween to another wraps it in a new Timeline and returns a handle to that instead. Settings and
 * sequence calls pass over a tween that is no longer active.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Curve.h"
#include "engine/motion/tweens/Timeline.h"
#include "engine/motion/tweens/TweenPlayer.h"

inline namespace engine {
namespace {

using Settings = Playback::Settings;

Tween StartWait(Owner owner, float seconds) {
    return TweenPlayer::Start(std::make_shared<Playback>(std::move(owner), seconds));
}

// Works from a list gathered beforehand, so callbacks that start or end tweens do not disturb the
// loop.
void KillEach(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens) tween.Kill(complete);
}

} // namespace

template <class Change>
Tween Tween::Set(Change change) const {
    if (IsActive()) change(playback->settings);
    return *this;
}

template <class Add>
Tween Tween::Extend(const Tween& part, Add add) const {
    // A first tween whose target was already gone must not hold up the rest.
    if (!IsActive()) return part.IsActive() ? part : *this;

    // In a.Then(b).Then(c), the first call finds a single tween and wraps a and b in a new
    // timeline; the second finds that timeline and appends c to it.
    auto timeline = std::dynamic_pointer_cast<Timeline>(playback);
    const bool isNew = !timeline;
    if (isNew) {
        timeline = std::make_shared<Timeline>(playback->GetOwner());
        timeline->settings.target = playback->settings.target;
        timeline->settings.movedNode = playback->settings.movedNode;
        timeline->settings.unscaled = playback->settings.unscaled;
        timeline->settings.enginesOwn = playback->settings.enginesOwn;
        timeline->settings.id = playback->settings.id;
        // Goes in before the new part, which is placed after or beside it.
        timeline->Append(playback);
    }
    if (part.IsActive()) add(*timeline, part.playback);
    // A new timeline has to be started and needs its own handle. One that exists was changed in
    // place, so the caller's handle still stands for it.
    return isNew ? TweenPlayer::Start(timeline) : *this;
}

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> call) {
    return StartWait(owner, seconds).Unscaled().Target(nullptr).OnLoop(owner, std::move(call));
}

Tween Tween::Sequence(Owner owner) {
    return TweenPlayer::Start(std::make_shared<Timeline>(std::move(owner)));
}

Tween Tween::Then(const Tween& next) const {
    return Extend(next, [](Timeline& timeline, const auto& part) { timeline.Append(part); });
}

Tween Tween::With(const Tween& other) const {
    return Extend(other, [](Timeline& timeline, const auto& part) { timeline.Join(part); });
}

Tween Tween::Insert(float time, const Tween& other) const {
    return Extend(other, [time](Timeline& timeline, const auto& part) { timeline.Insert(time, part); });
}

Tween Tween::ThenWait(float seconds) const {
    // The check comes first because an empty handle has no playback to take the owner from.
    return IsActive() ? Then(StartWait(playback->GetOwner(), seconds)) : *this;
}

Tween Tween::ThenCall(Owner owner, std::function<void()> call) const {
    // A delayed call plays from the moment it is made. Made for an ended sequence, it would have
    // nothing to join and would run the function on its own.
    return IsActive() ? Then(Delay(std::move(owner), 0, std::move(call))) : *this;
}

Tween Tween::InsertCall(float time, Owner owner, std::function<void()> call) const {
    return IsActive() ? Insert(time, Delay(std::move(owner), 0, std::move(call))) : *this;
}

Tween Tween::Ease(engine::Ease ease, float overshoot, float period) const {
    return Set([&](Settings& s) { s.ease = [=](float share) { return Eased(ease, share, overshoot, period); }; });
}

Tween Tween::Ease(const Curve& curve) const {
    // An empty curve is 0 throughout and would hold the tween at its start, so the ease is left as
    // it was.
    if (curve.IsEmpty()) return *this;
    // Stretches the share over the length of the curve: with a last key at 2, a share of 0.5 reads
    // the curve at 1. The curve is copied because the ease outlives this call.
    return Set([&](Settings& s) { s.ease = [curve](float share) { return curve.Evaluate(share * curve.EndTime()); }; });
}

Tween Tween::Delay(float seconds) const {
    return Set([&](Settings& s) { s.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopKind loop) const {
    return Set([&](Settings& s) {
        // A count of 0 plays once; negative counts, Forever among them, are kept.
        s.loops = count == 0 ? 1 : count;
        s.loop = loop;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return Set([&](Settings& s) { s.unscaled = unscaled; });
}

Tween Tween::Speed(float factor) const {
    return Set([&](Settings& s) { s.speed = factor; });
}

Tween Tween::Relative(bool relative) const {
    return Set([&](Settings& s) { s.values.relative = relative; });
}

Tween Tween::Id(std::string id) const {
    return Set([&](Settings& s) { s.id = std::move(id); });
}

Tween Tween::Target(const TweenTarget& target) const {
    return Set([&](Settings& s) { s.target = target.Given(); });
}

Tween Tween::Kept(bool kept) const {
    return Set([&](Settings& s) { s.kept = kept; });
}

Tween Tween::EnginesOwn() const {
    return Unscaled().Set([](Settings& s) { s.enginesOwn = true; });
}

Tween Tween::OnStart(Owner owner, std::function<void()> call) const {
    return Set([&](Settings& s) { s.onStart = {owner, call}; });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> call) const {
    return Set([&](Settings& s) { s.onUpdate = {owner, call}; });
}

Tween Tween::OnLoop(Owner owner, std::function<void()> call) const {
    return Set([&](Settings& s) { s.onLoop = {owner, call}; });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> call) const {
    return OnComplete({std::move(owner), std::move(call)});
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Set([&](Settings& s) { s.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Owner owner, std::function<void()> call) const {
    return Set([&](Settings& s) { s.onKill = {owner, call}; });
}

Tween Tween::Pause() const {
    if (playback) playback->paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (playback) playback->paused = false;
    return *this;
}

void Tween::PlayForwards() const {
    // Play returns this handle, which tests true only while the tween is active. That also guards
    // the playback pointer, which is null in an empty handle.
    if (Play()) playback->backwards = false;
}

void Tween::PlayBackwards() const {
    if (Play()) playback->backwards = true;
}

void Tween::Restart() const {
    // Rewinding pauses the tween, so playing has to come second.
    Rewind();
    PlayForwards();
}

void Tween::Rewind() const {
    if (Pause()) playback->Rewind();
}

void Tween::GoTo(float seconds) const {
    // Positions count from before the delay: with a delay of 1, GoTo(0.5) moves to 1.5.
    if (playback) playback->MoveTo(playback->settings.delay + seconds, Playback::Calls::None);
}

void Tween::Complete(bool withInnerCalls) const {
    if (playback) playback->Complete(withInnerCalls ? Playback::Calls::All : Playback::Calls::Own);
}

void Tween::Kill(bool complete) const {
    // A callback may overwrite the variable that this handle lives in.
    const Tween tween = *this;
    if (complete) tween.Complete();
    if (tween.playback) tween.playback->Kill();
}

void Tween::Kill(const TweenTarget& target, bool complete) {
    KillEach(Of(target), complete);
}

void Tween::KillId(std::string_view id, bool complete) {
    KillEach(WithId(id), complete);
}

void Tween::KillAll(bool complete) {
    const auto isFairGame = [](const Playback& each) { return !each.GetOwner().IsApp() && !each.settings.enginesOwn; };
    KillEach(TweenPlayer::Find(isFairGame), complete);
}

std::vector<Tween> Tween::Of(const TweenTarget& target) {
    const Owner given = target.Given();
    // A target that is gone finds nothing, and is not compared with those of running tweens.
    if (!given.IsAlive()) return {};
    return TweenPlayer::Find(
        [&](const Playback& each) { return each.settings.target == given || each.settings.movedNode == given; });
}

std::vector<Tween> Tween::WithId(std::string_view id) {
    // An empty id finds nothing, rather than every tween that was given none.
    return TweenPlayer::Find([id](const Playback& each) { return !id.empty() && each.settings.id == id; });
}

bool Tween::IsActive() const {
    return playback && playback->IsActive();
}

bool Tween::IsPlaying() const {
    // A tween at its end is complete, yet still has its whole way to go when played backwards.
    return IsActive() && !playback->paused && (playback->backwards || !playback->IsComplete());
}

bool Tween::IsComplete() const {
    return playback && playback->IsComplete();
}

float Tween::Duration() const {
    // The total includes the delay: 3.5 seconds with a delay of 0.5 gives 3.
    return IsActive() ? static_cast<float>(playback->TotalLength() - playback->settings.delay) : 0;
}

Wait Tween::operator co_await() const {
    // The wait keeps its own copy of the handle, so the awaited one may go away. Completion is
    // tested as well because a kept tween stays active after its end.
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

} // namespace engine
