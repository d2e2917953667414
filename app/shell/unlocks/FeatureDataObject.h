// The base of one player's saved state of one timed feature: whether its run is open or started, and its deadlines.
#pragma once

#include "app/shell/unlocks/BaseFeatureDetail.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"
#include "framework/core/playerdata/SynchronizableTime.h"

class FeatureDataObject : public Record {
public:
    // A subclass whose deadlines are kept by the server gives the two times their ids here.
    virtual void Init(int featureId) { id = featureId; }

    int Id() const { return id; }
    // Null when the feature is no longer configured. A subclass narrows the type.
    virtual const BaseFeatureDetail* Detail() const = 0;
    virtual std::string ToString() const { return Detail()->name; }

    // Restarts it first, if that is due.
    bool IsActive();
    bool IsStarted() const { return isStarted; }
    virtual bool IsUnlocked() const;
    virtual float RefreshSeconds() const;
    // To the end of the run, and after that to the restart.
    virtual float RemainSeconds() const;
    virtual bool HaveReward() const { return false; }

    // Opens a new run.
    virtual void Reset();
    // True when a restart was due.
    virtual bool RefreshByTime();
    virtual void DoStart();
    virtual void DoEnd();
    virtual ConsumedRewards DoClaim() { return {}; }

    void Describe(Fields& f) override;

protected:
    zelto::SynchronizableTime refreshTime;
    zelto::SynchronizableTime endTime;

private:
    int id = 0;
    bool isActive = false;
    bool isStarted = false;
};
