// The units of a reward burst out around this point and then fly to the target. The bank notes of a cash gain are
// one such burst, sized by the amount on a log scale, flying on a curve and ending each flight in a small burst.
#pragma once

#include <string>

#include "framework/ui/collecting/AnimConfig.h"

namespace HZ {

class AnimExploseConfigExt : public zelto::AnimConfig {
public:
    void Describe(Fields& f) override;
    void Collect(int64_t amount) override;

protected:
    void GeneratePoints() override;
    // Straight, with `flyEase`; each arrival restarts `sfx`.
    void FlyToTarget(const Ref<Node>& unit, float duration) override;
    // Where a unit waits before it bursts out, and what it wears beyond its sprite and scale.
    virtual Node& UnitParent() { return GetNode(); }
    virtual void Dress(Node& /*unit*/) {}

    float radius = 100;
    zelto::Range scale{0.5f, 0.7f};
    zelto::Range exploseDuration{0.5f, 1};
    zelto::Range flyDuration{0.3f, 0.6f};
    Ease exploseEase = Ease::OutCubic;
    Ease flyEase = Ease::InSine;
    std::vector<Sprite> unitSprites;
    bool isSetNativeSize = false;
    std::string sfx;
};

class CashAnimExploseConfig : public AnimExploseConfigExt {
public:
    void Describe(Fields& f) override;
    void Collect(int64_t amount) override;

protected:
    void FlyToTarget(const Ref<Node>& unit, float duration) override;
    Node& UnitParent() override { return particleParent ? *particleParent : GetNode(); }
    void Dress(Node& unit) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEachCashFlyDone(int count, float share);

    zelto::Range rotation{-30, 30};
    bool isCashFlyInCurve = true;
    bool hasParticlePlayCd = false;
    float particlePlayCd = 0.1f;
    Ref<Node> particleParent;
    zelto::Range nUnitRange{1, 40};
    zelto::Range cashRange{200, 20000000};
    float lastParticlePlayTime = -1000;
};

} // namespace HZ
