// A reward's burst-then-fly into the HUD that also rings as units arrive: at most five arrival sounds a burst, however
// many units fly.
#pragma once

#include <string>

#include "framework/ui/collecting/AnimExploseConfig.h"

namespace ZMR {

class AnimExplodeConfig_Custom : public zelto::AnimExploseConfig {
public:
    static constexpr int MAX_SOUND_PLAYS = 5;

    void Collect(int64_t amount) override;
    void Describe(Fields& f) override;
    int SoundPlayCount() const { return soundPlayCount; }

protected:
    // The flight in-sine to the target; each arrival rings while the burst has rung fewer than five times.
    void FlyToTarget(const Ref<Node>& unit, float duration) override;

private:
    std::string sfxName;
    int soundPlayCount = 0;
};

} // namespace ZMR
