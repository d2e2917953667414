// Two small decorations: a pattern that scrolls without end (a pattern that repeats every `moveOffset` shows no seam),
// and a set of particle effects played by index, first or at random, for animation cues.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Particles;
} // namespace engine

namespace CoreKavo {

class UIBackgroundPatternLooper : public Component {
public:
    void Describe(Fields& f) override;
    // From `startPosition` to `startPosition + moveOffset` over `moveDuration`, again and again.
    void StartLoop();
    Ref<Image> PatternMain();

private:
    void OnStart() override { StartLoop(); }

    Vec2 startPosition{0, 0};
    Vec2 moveOffset{100, 0};
    float moveDuration = 2;
    Ease easeType = Ease::Linear;
    Tween tweenMove;
    Ref<Image> imgMain;
};

class AnimatorParticleControl : public Component {
public:
    struct Entry {
        void Describe(Fields& f);
        int index = 0;
        Ref<Particles> particle;
    };

    void Describe(Fields& f) override;
    // The first entry of that index; nothing when there is none.
    void Play(int index);
    // The first entry.
    void Play();
    void PlayRandom();

    std::vector<Entry> data;
};

} // namespace CoreKavo
