// The offer to skip a level the player keeps losing, `UIRewardAdsSkipLevel`: from "total_lose_trigger_skip" losses
// on, rewarded ads ("Skip level\n{0}/{1}") win the level once "total_ads_skip_level" of them have paid out, with a
// cool-down of "skip_reward_ads_gap" seconds after each. The won level pays as a won level does and its completion
// plays. Each mode keeps its own counts for the app's run (not saved); the triple mode's hosts switch the widget
// off, so there only its counts run.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "games/tilematch/shell/ShellMode.h"

namespace zelto {
class UICountDownTime;
}
namespace tilematch {
struct MatchSettings;
namespace shell {
class MatchSaveRecord;
}
namespace widgets {
class RewardAdsButtonExt;
}
} // namespace tilematch

namespace tilematch::popups {

// A mode's counts, shared by all its skip widgets.
struct SkipLevelCounts {
    // Unix seconds (UTC) of the last paid-out skip ad; 0 = none yet.
    int64_t timeStampApplyReward = 0;
    // Losses since the last completed level.
    int currentLevelFailed = 0;
    // Paid-out ads toward the current skip.
    int currentAds = 0;
};

// Whether the skip is offered: enough losses, and the skip switched on (a total above 0).
bool SkipOffered(int levelFailed, int loseTrigger, int totalAds);
// The cool-down's whole seconds left at `now`, 0 when none runs (no ad yet, or the gap passed).
float SkipCoolDownLeft(int64_t now, int64_t stamp, int gap);

class RewardAdsSkipLevel : public Component {
public:
    static SkipLevelCounts& Counts(const ShellMode& mode);
    // A completed level: the loss count starts again.
    static void RestartCurrentLevelFailed(const ShellMode& mode);
    // A counted loss.
    static void AddLevelFailed(const ShellMode& mode);

    void SetDataUIRewardAdsSkiplevel(bool home) { inHome = home; }
    // The offer against the counts as they stand: the button and its text, or nothing; and the cool-down.
    void Refresh();
    // The skip button's rewarded ad has paid out.
    void OnAdsRewarded();
    void SetCountDownTime();
    // The rewards of the skipped level.
    void ApplyRewardUserProperty();

    void Describe(Fields& f) override;

    Ref<widgets::RewardAdsButtonExt> uiRewardAdsButton;
    Ref<zelto::UICountDownTime> uiCustomCountDownTime;
    Ref<Node> countDownTimeGroup;
    // A skip is granted.
    Signal<> onAdsRewarded;
    bool inHome = true;

protected:
    explicit RewardAdsSkipLevel(const ShellMode& mode) : mode(mode) {}

    virtual int RemoteInt(std::string_view key, int defaultValue) const = 0;
    // The mode's settings, for the won level's coins and decor.
    virtual const MatchSettings* Settings() const = 0;
    virtual shell::MatchSaveRecord* Record() const = 0;
    virtual void RaiseLevel() const = 0;
    // The level's end, before the rewards.
    virtual void EndLevel() = 0;
    // The completion, after them.
    virtual void ShowCompletion(int star) = 0;
    // The daily puzzle's day is done.
    void CompleteDailyPuzzle() const;

    const ShellMode& mode;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCountDownEnd();
    void WriteText();
    int TotalAds() const;

    bool listening = false;
};

} // namespace tilematch::popups

namespace Match3 {
class UIRewardAdsSkipLevel : public tilematch::OfMode<tilematch::popups::RewardAdsSkipLevel, tilematch::kMatch3Shell> {
public:
    static void RestartCurrentLevelFailed() { RewardAdsSkipLevel::RestartCurrentLevelFailed(tilematch::kMatch3Shell); }

protected:
    int RemoteInt(std::string_view key, int defaultValue) const override;
    const tilematch::MatchSettings* Settings() const override;
    tilematch::shell::MatchSaveRecord* Record() const override;
    void RaiseLevel() const override;
    void EndLevel() override;
    void ShowCompletion(int star) override;
};
} // namespace Match3

namespace Ziriz2 {
class UIRewardAdsSkipLevel : public tilematch::OfMode<tilematch::popups::RewardAdsSkipLevel, tilematch::kZiriz2Shell> {
public:
    static void RestartCurrentLevelFailed() { RewardAdsSkipLevel::RestartCurrentLevelFailed(tilematch::kZiriz2Shell); }

protected:
    int RemoteInt(std::string_view key, int defaultValue) const override;
    const tilematch::MatchSettings* Settings() const override;
    tilematch::shell::MatchSaveRecord* Record() const override;
    void RaiseLevel() const override;
    void EndLevel() override;
    void ShowCompletion(int star) override;
};
} // namespace Ziriz2
