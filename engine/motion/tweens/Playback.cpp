/*
 * Turns elapsed time into poses. Advance adds one frame to the position, MoveTo guards against
 * exceptions, and Move works out the loop and the share of it, runs the callbacks and calls the
 * virtual Pose. A callback may move, rewind or kill the same playback; each of these raises
 * `revision`, and a move that finds it changed stops at once. Kill only marks the end, while
 * Release later frees the callbacks.
 */
#include "engine/motion/tweens/Playback.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"

inline namespace engine {

Playback::Playback(Owner owner, float length) : owner(std::move(owner)), length(std::max(length, 0.0f)) {
    // The parameter hides the member and has been moved from, hence `this->`.
    settings.target = this->owner;
}

double Playback::TotalLength() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return settings.delay + static_cast<double>(length) * settings.loops;
}

void Playback::Lengthen(float atLeast) {
    length = std::max(length, atLeast);
}

void Playback::Advance() {
    if (paused || nested || !IsActive()) return;
    const float step = (settings.unscaled ? Time::UnscaledDelta() : Time::Delta()) * settings.speed;
    if (step <= 0) return;

    if (backwards) {
        MoveTo(position - step, Calls::Own);
        // Playing backwards stops where the delay ends and pauses, so it can be played again.
        if (position <= settings.delay) paused = true;
    } else if (!complete) {
        MoveTo(position + step, Calls::All);
        EndIfComplete();
    }
}

void Playback::MoveTo(double to, Calls calls) {
    if (!IsActive()) return;
    try {
        Move(to, calls);
    } catch (...) {
        // Left running, it would throw again on every frame.
        LogException(owner, std::current_exception());
        Kill();
    }
}

void Playback::Move(double to, Calls calls) {
    const double time = to - settings.delay;
    if (time < -Tolerance) {
        Rewind();
        position = std::max(to, 0.0);
        return;
    }

    const int thisMove = ++revision;
    const auto goesOnAfter = [&](const Callback<>& callback) {
        if (revision == thisMove && calls != Calls::None) callback();
        return revision == thisMove;
    };

    position = std::min(to, TotalLength());
    // Rewind clears `underWay` but not `begun`: onStart can run again, while Begin runs once in
    // the playback's life. onStart comes first, so Begin sees what it changed.
    if (!std::exchange(underWay, true) && !goesOnAfter(settings.onStart)) return;
    if (!std::exchange(begun, true)) Begin();

    const bool atEnd = to >= TotalLength() - Tolerance;
    // With a length of 2 and 3 loops, time 5 is loop 2 at share 0.5. At the end, time 6 would give
    // loop 3, so the last loop, 2, is taken and posed at its full share.
    const int loop = atEnd ? settings.loops - 1 : length > 0 ? Saturate<int>(time / length) : 0;
    // Passes through each loop in turn, so a long frame skips no onLoop.
    while (currentLoop < loop) {
        FinishLoop(calls);
        if (!goesOnAfter(settings.onLoop)) return;
    }
    currentLoop = loop;

    const bool completes = atEnd && !complete;
    complete = atEnd;
    PoseInLoop(atEnd || length <= 0 ? 1 : Clamp01(static_cast<float>(time / length - loop)), calls);
    if (goesOnAfter(settings.onUpdate) && completes && goesOnAfter(settings.onLoop)) goesOnAfter(settings.onComplete);
}

void Playback::FinishLoop(Calls calls) {
    const int thisMove = revision;
    PoseInLoop(1, calls);
    if (revision != thisMove) return;
    ++currentLoop;
    // An odd Yoyo loop starts from the end, where the pose already is, and an Incremental one
    // carries on from there.
    if (settings.loop == LoopKind::Restart || (settings.loop == LoopKind::Yoyo && currentLoop % 2 == 0)) PoseAtStart();
}

void Playback::PoseInLoop(float share, Calls calls) {
    // Flipped before the ease, so the way back retraces the way out.
    if (settings.loop == LoopKind::Yoyo && currentLoop % 2 == 1) share = 1 - share;
    const float progress = settings.ease ? settings.ease(share) : share;
    Pose(settings.loop == LoopKind::Incremental ? static_cast<float>(currentLoop) + progress : progress, calls);
}

void Playback::Rewind() {
    if (!IsActive()) return;
    ++revision;
    position = 0;
    currentLoop = 0;
    complete = false;
    if (std::exchange(underWay, false) && begun) PoseAtStart();
}

void Playback::Complete(Calls calls) {
    if (complete || IsEndless()) return;
    MoveTo(TotalLength(), calls);
    EndIfComplete();
}

void Playback::EndIfComplete() {
    // A nested part stays alive, since its sequence may wind it back.
    if (complete && !settings.kept && !nested) Kill();
}

void Playback::Kill() {
    if (!IsActive()) return;
    // Set before the callback, so that a Kill from inside onKill does nothing.
    killed = true;
    ++revision;
    settings.onKill();
}

void Playback::Release() {
    killed = true;
    settings = {};
}

} // namespace engine
