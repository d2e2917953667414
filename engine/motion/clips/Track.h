// The keys of one channel of a clip: `{0: 1, 0.2 OutBack: 1.3, 0.5: 1}`. An ease shapes the way to its key.
#pragma once

#include <vector>

#include "engine/motion/clips/Channel.h"
#include "engine/motion/tweens/Ease.h"

inline namespace engine {

class Track {
public:
    Track(Channel channel, const Value& authoredKeys, Ease usualEase);

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    // A track without a key at 0 sets out from the value that it finds now.
    void Begin();
    void Pose(float time);
    // Applies every key, so that the content check sees each value read.
    void TryKeys();

private:
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        Vec4 numbers{0};
        Value value;
    };

    Channel channel;
    std::vector<Key> keys;
    Vec4 found{0};
    // Switching can be costly, so it happens once for each key.
    size_t keysPassed = 0;
};

} // namespace engine
