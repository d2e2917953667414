/*
 * Keeps a stored count of water and pays milestones out of it. AddStreak goes through SetStreak,
 * which caps the value and writes the count and its backup alike. ResetStreak empties the count
 * alone, so KeepStreak can later copy the backup over it. Claim joins the parts: it checks the
 * count against one milestone, pays the bundle, then empties the count.
 */
#include "games/watersort/waterstreak/WaterStreakSystem.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace CoreKavo {

REGISTER_CLASS(WaterStreakConfig);

void WaterMilestone::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("waterRequired", waterRequired);
    f.Optional("haveReward", haveReward);
    f.Optional("rewardDetail", rewardDetail);
}

void WaterMilestone::ClaimReward(int bonus) const {
    if (rewardDetail) zelto::RewardConsumer::ConsumeReward(*rewardDetail, bonus, "water_streak");
}

void WaterStreakConfig::Describe(Fields& f) {
    BaseFeatureAsset::Describe(f);
    f.Optional("Release", Release);
}

// Reads just the last milestone, so the cap is right only while the rows rise. With no rows it is
// 0.
int WaterStreakConfig::GetMaxWater() const {
    return Configs().empty() ? 0 : Configs().back().waterRequired;
}

// Scans to the end, so of two equal thresholds the later index wins. With thresholds 3, 5 and 10,
// 7 water gives index 1 and 2 water gives -1.
int WaterStreakConfig::FindHighestReachableIndex(int currentWater) const {
    int found = -1;
    for (int i = 0; i < Count(); ++i) {
        if (Configs()[i].waterRequired <= currentWater) found = i;
    }
    return found;
}

namespace WaterStreakSystem {
namespace {

bool Released() {
    return Config().Release;
}

} // namespace

const WaterStreakConfig& Config() {
    // A default-built config stands in when there is no instance, so callers get a valid reference
    // and need no null check.
    static const WaterStreakConfig empty;
    const WaterStreakConfig* config = WaterStreakConfig::Ins();
    return config ? *config : empty;
}

int Streak() {
    return UserProperty::WaterStreak();
}

void SetStreakValue(int value) {
    UserProperty::WaterStreak.Set(value);
}

int StreakClone() {
    return UserProperty::KeepWaterStreak();
}

void SetStreakCloneValue(int value) {
    UserProperty::KeepWaterStreak.Set(value);
}

void SetStreak(int value) {
    if (!Released()) return;
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // with reversed bounds. With a cap of 10, 12 is stored as 10 and -1 as 0.
    const int count = std::clamp(value, 0, std::max(0, Config().GetMaxWater()));
    SetStreakValue(count);
    SetStreakCloneValue(count);
}

void AddStreak(int amount) {
    SetStreak(Streak() + amount);
}

void ResetStreak() {
    if (Released()) SetStreakValue(0);
}

void KeepStreak() {
    if (Released()) SetStreakValue(StreakClone());
}

void ResetAll() {
    if (!Released()) return;
    SetStreakCloneValue(0);
    SetStreakValue(0);
}

// Needs an exact match, unlike CanClaim: with a milestone at 5, a streak of 6 gives false here.
bool HaveReward(int streak) {
    if (!Released()) return false;
    return std::ranges::any_of(Config().Configs(), [streak](const WaterMilestone& milestone) {
        return milestone.waterRequired == streak && milestone.haveReward;
    });
}

bool CanClaim(int index) {
    const auto& milestones = Config().Configs();
    // The range checks come first because the indexing after them does no check of its own.
    return index >= 0 && index < static_cast<int>(milestones.size()) && Streak() >= milestones[index].waterRequired;
}

void GrantReward(const WaterMilestone& milestone, int bonus) {
    milestone.ClaimReward(bonus);
}

void Claim(int index, int bonus) {
    if (!CanClaim(index)) return;
    // The payout and the emptied tube are written as one: a kill between them would leave the milestone to pay again.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserData::Ins()});
    GrantReward(Config().Configs()[index], bonus);
    ResetStreak();
}

} // namespace WaterStreakSystem

} // namespace CoreKavo
