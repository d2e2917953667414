/*
 * Binds an authored clip to the nodes below a root and poses them. The constructor makes a Track
 * for each name that Channel::Find resolves and a Cue for each event, stretching the length to
 * cover them all. Begin has to run before Pose, since it records the values that tracks set out
 * from. Cues are only stored here, for the clip's user to fire.
 */
#include "engine/motion/clips/Clip.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

void ClipSource::Describe(Fields& f) {
    f.Optional("tracks", tracks);
    f.Optional("events", events);
    f.Optional("ease", ease);
    f.Optional("length", length);
    f.Optional("loop", loop);
}

Clip::Clip(const ClipSource& source, Node& root) : length(source.length) {
    for (const auto& [name, keys] : source.tracks.Members()) {
        if (std::optional<Channel> channel = Channel::Find(root, name)) {
            // An authored length of 1 with a last key at 1.5 gives 1.5.
            length = std::max(length, tracks.emplace_back(std::move(*channel), keys, source.ease).EndTime());
        } else {
            Problems(keys).Add("there is no '" + name + "' to animate in " + root.Name());
        }
    }
    for (const auto& [label, authored] : source.events.Members()) {
        const std::optional<float> time = ParseFloat(label);
        if (!time) Problems(authored).Add("'" + label + "' is not a time");
        // A lone event is viewed as a list of one, so both forms share the loop.
        for (const Value& cue : authored.IsList() ? std::span(authored.Items()) : std::span(&authored, 1)) {
            AddCue(time.value_or(0), cue, root);
        }
    }
    // Stable, so that cues at the same time keep their authored order.
    std::ranges::stable_sort(cues, {}, &Cue::time);
}

void Clip::AddCue(float time, const Value& authored, Node& root) {
    length = std::max(length, time);
    Cue& cue = cues.emplace_back(Cue{time});
    // Text without a dot is a plain name; anything else is parsed as an action.
    if (authored.IsText() && !Contains(authored.AsText(), ".")) {
        cue.name = authored.AsText();
    } else {
        NodeReader reader(root);
        Codec<ActionCall>::Read(cue.action, authored, reader);
    }
}

void Clip::Begin() {
    for (Track& track : tracks) track.Begin();
}

void Clip::Pose(float time) {
    for (Track& track : tracks) track.Pose(time);
}

void Clip::TryKeys() {
    for (Track& track : tracks) track.TryKeys();
}

} // namespace engine
