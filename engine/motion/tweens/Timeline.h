// The playback of a sequence: other playbacks, each placed at a time.
#pragma once

#include <vector>

#include "engine/motion/tweens/Playback.h"

inline namespace engine {

class Timeline : public Playback {
public:
    explicit Timeline(Owner owner) : Playback(std::move(owner), 0) {}

    void Append(std::shared_ptr<Playback> part);
    // Starts with the part that was appended last.
    void Join(std::shared_ptr<Playback> part);
    void Insert(float start, std::shared_ptr<Playback> part);

    void Release() override;

private:
    struct Entry {
        float start;
        std::shared_ptr<Playback> part;
    };

    void Pose(float progress, Calls calls) override;
    void PoseAtStart() override;
    void PlayOnTo(double time, Calls calls);
    void WindBackTo(double time);

    // In order of start, so that one long frame still plays them in turn.
    std::vector<Entry> entries;
    float lastAppendedAt = 0;
    double posedAt = 0;
};

} // namespace engine
