// A keyframe animation, bound to the nodes that it moves.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/clips/Track.h"
#include "engine/scene/Signal.h"

inline namespace engine {

// A clip as it is authored: in an animator's state, or in a "NAME.clip.yaml" file.
struct ClipSource {
    void Describe(Fields& f);

    Value tracks;
    // From times to an action, a plain name, or a list of them.
    Value events;
    Ease ease = Ease::InOutSine;
    // At least this long, whatever its keys and events.
    float length = 0;
    bool loop = false;
};

class Clip {
public:
    struct Cue {
        float time = 0;
        // One or the other.
        ActionCall action;
        std::string name;
    };

    // Reports whatever doesn't fit the nodes.
    Clip(const ClipSource& source, Node& root);

    float Length() const { return length; }
    // In order of time.
    const std::vector<Cue>& Cues() const { return cues; }

    void Begin();
    void Pose(float time);
    void TryKeys();

private:
    void AddCue(float time, const Value& authored, Node& root);

    std::vector<Track> tracks;
    std::vector<Cue> cues;
    float length;
};

} // namespace engine
