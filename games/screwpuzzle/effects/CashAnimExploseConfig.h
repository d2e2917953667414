// The bank notes of a cash gain: sized by the amount on a log scale, they burst out around this point, fly on a curve
// to the wallet and end each flight in a small burst there.
#pragma once

#include "framework/ui/collecting/AnimConfig.h"

namespace HZ {

class CashAnimExploseConfig : public zelto::AnimConfig {
public:
    void Describe(Fields& f) override;
    void Collect(int64_t amount) override;

protected:
    void GeneratePoints() override;
    void FlyToTarget(const Ref<Node>& unit, float duration) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEachCashFlyDone(int count, float share);

    float radius = 100;
    zelto::Range scale{0.5f, 0.7f};
    zelto::Range exploseDuration{0.5f, 1};
    zelto::Range flyDuration{0.3f, 0.6f};
    zelto::Range rotation{-30, 30};
    Ease exploseEase = Ease::OutCubic;
    std::vector<Sprite> unitSprites;
    bool isCashFlyInCurve = true;
    bool hasParticlePlayCd = false;
    float particlePlayCd = 0.1f;
    Ref<Node> particleParent;
    zelto::Range nUnitRange{1, 40};
    zelto::Range cashRange{200, 20000000};
    float lastParticlePlayTime = -1000;
};

// The prize claimed on a popup, as bank notes from the prize to the wallet.
class PrizeCashBurst : public Component {
public:
    void Describe(Fields& f) override;
    void Play(int64_t amount);

private:
    Ref<CashAnimExploseConfig> burst;
};

} // namespace HZ
