/*
 * Plays other playbacks as one. Parts are kept sorted by start, and Pose turns progress into a
 * time and compares it with the last one: forwards, parts are moved in order; backwards, in
 * reverse and without callbacks. Adding a part lengthens the sequence to hold it.
 */
#include "engine/motion/tweens/Timeline.h"

#include <algorithm>

#include "engine/core/maths/Numbers.h"

inline namespace engine {

void Timeline::Append(std::shared_ptr<Playback> part) {
    // Taken before Join, which may lengthen the sequence.
    lastAppendedAt = Length();
    Join(std::move(part));
}

void Timeline::Join(std::shared_ptr<Playback> part) {
    Insert(lastAppendedAt, std::move(part));
}

void Timeline::Insert(float start, std::shared_ptr<Playback> part) {
    if (!part || part.get() == this || part->nested) return;
    // From here on Advance skips the part and the player drops it from its running list, so only
    // the sequence moves it.
    part->nested = true;
    // An endless part would keep the sequence from ever ending.
    if (part->IsEndless()) part->settings.loops = 1;

    start = std::max(start, 0.0f);
    Lengthen(start + static_cast<float>(part->TotalLength()));
    // Finds the place after equal starts, so parts that start together keep the order in which
    // they were added.
    const auto place = std::upper_bound(entries.begin(), entries.end(), start,
                                        [](float time, const Entry& entry) { return time < entry.start; });
    entries.insert(place, {start, std::move(part)});
}

void Timeline::Pose(float progress, Calls calls) {
    // Going past the end keeps rounding from leaving the last part unfinished.
    const double time = progress >= 1 ? Length() + 1.0 : static_cast<double>(Clamp01(progress)) * Length();
    if (time < std::exchange(posedAt, time)) {
        WindBackTo(time);
    } else {
        // Calls::Own becomes None, which keeps the parts' callbacks silent.
        PlayOnTo(time, calls == Calls::All ? Calls::All : Calls::None);
    }
}

void Timeline::PlayOnTo(double time, Calls calls) {
    const int thisMove = Revision();
    // By index and by copy, since a callback may add parts.
    for (size_t index = 0; index < entries.size() && Revision() == thisMove; ++index) {
        const Entry entry = entries[index];
        if (entry.start > time + Tolerance) break;
        // A finished part is not posed again, or it would overwrite later parts that change the
        // same value.
        if (!entry.part->IsComplete()) entry.part->MoveTo(time - entry.start, calls);
    }
}

void Timeline::WindBackTo(double time) {
    // Last to first, so the earliest part has the final say on a value that several share.
    for (size_t index = entries.size(); index-- > 0;) {
        const Entry entry = entries[index];
        if (time - entry.start < entry.part->TotalLength()) entry.part->MoveTo(time - entry.start, Calls::None);
    }
}

void Timeline::PoseAtStart() {
    posedAt = 0;
    for (size_t index = entries.size(); index-- > 0;) entries[index].part->Rewind();
}

void Timeline::Release() {
    Playback::Release();
    for (const Entry& entry : std::exchange(entries, {})) entry.part->Release();
}

} // namespace engine
