// A bar that fills once for each loop of a track, and can claim the track's free rewards by itself.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"
#include "framework/progression/tracks/StatProgressGroup.h"

namespace zelto {

class UIHiddenRewardProgressor : public Component, public IObserver {
public:
    void SetStat(int statId);
    // The waiting free rewards, by ascending step id. Null when none waits.
    virtual std::shared_ptr<ConsumedRewards> ClaimRewards();

    void OnNotify(IObservable&, const Scopes&) override { UpdateProgress(); }
    void Describe(Fields& f) override;
    void OnAfterLoad() override;

    Event<std::shared_ptr<ConsumedRewards>> onClaimReward;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateProgress();
    virtual void SetRange(Range range, int value);
    virtual void SetProgressText(Range range, int64_t value);

private:
    void ShowLoop();
    void AutoClaim();

    UserStatId stat = NoId;
    // This and the bar are its own node's unless given.
    Ref<Label> progressText;
    Ref<ProgressBar> progressor;
    bool autoClaim = false;
    float progressDuration = 0.5f;
    // Counts from the start of the loop, not from zero.
    bool useRatioDisplay = false;

    std::shared_ptr<StatProgressGroup> progressGroup;
    const StatProgressGroupDetail* progressGroupDetail = nullptr;
    int lastValue = 0;
    Tween counting;
};

} // namespace zelto
