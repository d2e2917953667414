// The running prize wheel: the spins that are left today, and the points of this period.
#pragma once

#include "engine/core/time/DateTime.h"
#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/rewards/GatchaAsset.h"

namespace zelto {

class Spin : public GroupObject<SpinDetail> {
public:
    // UserGatcha's scope for a change of the points.
    static constexpr const char* Scope = "spin";

    using GroupObject::GroupObject;

    bool FreeSpin() const { return freeSpin; }
    void SetFreeSpin(bool value);
    int SpinRemain() const { return spinRemain; }
    void SetSpinRemain(int value);
    bool SpinAvailable() const;
    // Uses paid spins up, unless no spin is available.
    void UpdateSpinRemain(int amount);

    int SpinWithAdsSpinRemain() const { return spinWithAdsRemain; }
    void SetSpinWithAdsSpinRemain(int value);
    double NextSpinWithAdsSeconds() const;
    bool SpinWithAdsAvailable() const;
    // Uses ad spins up and starts the wait for the next, unless none is available.
    void UpdateSpinWithAdsRemain(int amount);
    void ResetSpinWithAdsTime();

    int Point() const { return point; }
    void AddPoint(int value);
    // The threshold hasn't been claimed. Whether it has been reached is the caller's test.
    bool CanClaim(int threshold) const;
    // Records the claim; the caller grants the reward.
    void DoClaim(int threshold);
    void SetPointClaimeds(int newPoint, std::vector<int> newClaimedPoints);

    void Describe(Fields& f) override;

    PointUpdateEvent onPointUpdated;

protected:
    const SpinDetail* GetDetail() const override { return GatchaAsset::Ins()->FindSpin(Id()); }

private:
    bool freeSpin = false;
    int point = 0;
    std::vector<int> claimedPoints;
    int spinRemain = 0;
    int spinWithAdsRemain = 0;
    DateTime nextSpinWithAdsTime;
};

} // namespace zelto
