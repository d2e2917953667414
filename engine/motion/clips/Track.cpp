/*
 * Parses the keys of one channel and applies them at a given time. Blending channels are set on
 * every Pose, while switching ones are written only when the count of passed keys changes. Both
 * rely on the keys being in order of time, which the constructor enforces.
 */
#include "engine/motion/clips/Track.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Enum.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"

inline namespace engine {

Track::Track(Channel target, const Value& authoredKeys, Ease usualEase) : channel(std::move(target)) {
    if (authoredKeys.Members().empty()) Problems(authoredKeys).Add("a track is a map from times to values");
    for (const auto& [label, value] : authoredKeys.Members()) {
        const std::vector<std::string> words = Split(label, ' ');
        const std::optional<float> time = ParseFloat(words.front());
        const std::optional<Ease> ease = words.size() == 1 ? usualEase : ParseEnum<Ease>(words.back());
        // EndTime() is 0 before the first key, so negative times are refused. An equal time is
        // accepted, which lets two keys make a jump.
        if (!time || !ease || *time < EndTime()) {
            Problems(value).Add("'" + label + "' is not a later time, with or without an ease");
        } else if (channel.switchTo) {
            keys.push_back({.time = *time, .value = value});
        } else {
            keys.push_back({*time, *ease, channel.read(value)});
        }
    }
}

void Track::Begin() {
    keysPassed = 0;
    if (channel.get && channel.owner.IsAlive()) found = channel.get();
}

void Track::Pose(float time) {
    if (keys.empty() || !channel.owner.IsAlive()) return;
    // Strictly later, so a key counts as passed at exactly its own time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    const auto passed = static_cast<size_t>(next - keys.begin());

    if (channel.switchTo) {
        // Only the latest passed key is applied, even if one step crosses several. Before the
        // first key the target is left alone.
        if (std::exchange(keysPassed, passed) != passed && passed > 0) channel.switchTo(keys[passed - 1].value);
    } else if (next == keys.end()) {
        channel.set(keys.back().numbers);
    } else {
        const float fromTime = passed > 0 ? keys[passed - 1].time : 0;
        const Vec4 from = passed > 0 ? keys[passed - 1].numbers : found;
        // The ease belongs to the key ahead. Between 1 at time 0 and 2 at time 0.5, InOutSine at
        // 0.25 is halfway and gives 1.5.
        channel.set(LerpUnclamped(from, next->numbers, Eased(next->ease, InverseLerp(fromTime, next->time, time))));
    }
}

void Track::TryKeys() {
    for (const Key& key : keys) Pose(key.time);
}

} // namespace engine
