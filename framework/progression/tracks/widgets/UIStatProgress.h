// One step of a progress track, with its free and premium rewards.
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/text/Label.h"
#include "framework/progression/tracks/StatProgressGroup.h"
#include "framework/ui/rewards/UIProgressReward.h"

class UIUnlockContents;

namespace zelto {

class UIStatProgress : public Component {
public:
    // Null until SetData has been called.
    const ProgressDetail* Detail() const { return detail; }
    // Needs a step, as it reads it without a check.
    int RequireValue() const { return detail->requireValue; }

    // The step is the catalogue's own.
    void SetData(std::shared_ptr<StatProgressGroup> track, const ProgressDetail& step);
    // Also called by the list when it is enabled again, to catch up with changes to a row that
    // keeps its step.
    virtual void UpdateUI();
    // ProgressTrackList calls this after SetData, so an override can rely on the step being set.
    virtual void PlayShowAnimation();

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    virtual void SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents);

private:
    void DoClaimReward() { Claim(false); }
    void DoClaimPremiumReward() { Claim(true); }
    void Claim(bool premium);
    bool IsPassed() const;
    void ShowReward(UIProgressReward& node, bool premium) const;

    Ref<Label> nameText;
    Ref<Label> requireValueText;
    Ref<UIUnlockContents> unlockContents;
    Ref<UIProgressReward> reward;
    Ref<UIProgressReward> premiumReward;
    std::vector<Ref<TweenAnimation>> showAnimations;

    std::shared_ptr<StatProgressGroup> group;
    // Not owned: the step must outlive its use here, so a temporary copy must not be passed to
    // SetData.
    const ProgressDetail* detail = nullptr;
};

} // namespace zelto
