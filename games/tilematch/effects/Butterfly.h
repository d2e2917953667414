// The butterflies over a win: a burst of two or three that flap, steer up towards a point above where they were let
// go, grow in and fade out; and a swarm of seven to ten slower sun butterflies. Each frees itself when it has faded.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace Match3::Butterfly {

struct ButterflySprite {
    void Describe(Fields& f);

    Sprite fly1, fly2, fly3, fly4, fly5;
};

// The wing frame at a moment of a butterfly's life: through the frames and back every 0.3 s.
int WingFrame(float lifeTime, bool sun);
// The heading after a step towards `des` from `at`, turning at most as fast as its age allows.
float SteerHeading(float heading, Vec2 at, Vec2 des, float lifeTime, float dt, bool sun);

class UIButterflyEffect : public Component {
public:
    void PerformEffect(Vec2 pos, float rotZ, const ButterflySprite& butterfly);
    void SetImageAlpha(float alpha);

    Vec2 des{0};
    float lifeTime = -10;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Image> image;
    ButterflySprite fly;
};

class UIButterflyEffectPool : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<UIButterflyEffectPool> Ins() { return instance; }
    // A burst at a screen point, in pixels.
    void Match(Vec2 pos);
    Ref<UIButterflyEffect> CreateNewButterfly();

    Ref<Node> butterflyTemplate;
    std::vector<ButterflySprite> butterflys;
    std::vector<Ref<UIButterflyEffect>> lsButterfly;

private:
    void OnStart() override;
    static inline Ref<UIButterflyEffectPool> instance;
};

class UISunButterflyEffect : public Component {
public:
    void Describe(Fields& f) override;
    virtual void PerformEffect(Vec2 pos);
    void SetImageAlpha(float alpha);

    std::vector<Sprite> sprites;
    Vec2 des{0};
    float lifeTime = -10;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Image> image;
};

class UISunButterflyEffectPool : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<UISunButterflyEffectPool> Ins() { return instance; }
    virtual void Match(Vec2 pos);
    Ref<UISunButterflyEffect> CreateNewSunButterfly();

    Ref<Node> sunTemplate;
    std::vector<Ref<UISunButterflyEffect>> lsSunButterfly;

private:
    void OnStart() override;
    static inline Ref<UISunButterflyEffectPool> instance;
};

} // namespace Match3::Butterfly
