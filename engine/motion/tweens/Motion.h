// The playback of a tween that changes one value.
#pragma once

#include "engine/core/maths/Numbers.h"
#include "engine/motion/tweens/Playback.h"

inline namespace engine {

class Motion : public Playback {
public:
    using Poser = std::function<void(float progress)>;
    // Runs when the motion begins, which is when it reads the value that it starts from.
    using Planner = std::function<Poser(ValueOptions)>;

    Motion(Owner owner, float seconds, Planner planner)
        : Playback(std::move(owner), seconds), planner(std::move(planner)) {}

    // Starts a motion with the default ease.
    static Tween Start(Owner owner, float seconds, Planner planner);

    // Unclamped, and exact at the end.
    template <class T>
    static T Between(const T& from, const T& to, float progress) {
        return progress == 1 ? to : LerpUnclamped(from, to, progress);
    }

    void Release() override;

private:
    void Begin() override { poser = planner(settings.values); }
    void Pose(float progress, Calls) override { poser(progress); }

    Planner planner;
    Poser poser;
};

} // namespace engine
