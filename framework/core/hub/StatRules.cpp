/*
 * Turns stat changes into their consequences. Follow hangs a rule on each stat that the layer
 * groups, the unlock conditions and the progress tracks name, and a rule reads the current values
 * back when it runs. Active tracks look up a step from their own stat. Passive ones derive a level
 * from a second, progress stat and write stats themselves, which can set rules off again. Premium
 * rules wait on a stat of their own and open the steps reached so far.
 */
#include "framework/core/hub/StatRules.h"

#include "framework/core/definitions/catalogue/FeatureConfig.h"
#include "framework/core/definitions/layers/LayerAsset.h"
#include "framework/core/definitions/layers/LayerHelper.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/hooks/ProgressionHooks.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

using Track = StatProgressGroupDetail;

int StatOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

// Narrows the stat's conditions to the ones its value meets, then unlocks the features and items
// that hang on them. Features that are already open are left alone.
void UpdateUnlockCondition(int statId) {
    std::vector<const UnlockConditionDetail*> reached = UnlockContentAsset::Ins()->FindConditions(statId);
    std::erase_if(reached, [value = StatOf(statId)](const auto* condition) { return value < condition->requireValue; });

    for (const Ref<Feature>& feature : UserData::Ins()->Features()) {
        if (feature->Locked() && FindById(reached, feature->Config()->unlockConditionId)) feature->Unlock();
    }

    // Gathered over all the conditions, so that listeners hear of one batch, and of nothing when
    // it is empty.
    std::vector<Ref<Item>> unlocked;
    for (const UnlockConditionDetail* condition : reached) {
        std::ranges::copy(UserInventory::Ins()->UnlockItems(condition), std::back_inserter(unlocked));
    }
    if (!unlocked.empty()) UserInventory::Ins()->onItemsUnlocked(unlocked);
}

// A value for which the track has no step changes nothing.
void UpdateActiveProgress(const Track& track) {
    const ProgressDetail* step = track.FindByRequireValue(StatOf(track.statId));
    if (step) ProgressionHooks::unlockProgress(track.id, *step);
}

// The progress stat keeps counting across the steps, and the level follows it.
void UpdateAccumulatedLevel(const Track& track) {
    const ProgressDetail* reached = track.FindByRequireValue(StatOf(track.progressId));
    if (!reached) return;
    const int level = StatOf(track.statId);
    const ProgressDetail* current = track.FindByStatValue(level);
    // The progress points below the present level. This counts only if that level has a step of
    // its own.
    const bool fellShort = reached->statValue < level && current;
    if (reached->statValue > level || (fellShort && current->downgradable)) {
        UserData::SetStat(track.statId, reached->statValue);
    } else if (fellShort) {
        // A level that may not drop pulls its progress up instead: at level 3, which requires 300,
        // a fall to 250 is set back to 300.
        UserData::SetStat(track.progressId, current->requireValue);
    }
    ProgressionHooks::unlockProgress(track.id, *reached);
}

// Each level uses its progress up. Setting what is left runs the rule again, so one gain can climb several levels.
void ClimbOneLevel(const Track& track) {
    const int level = StatOf(track.statId);
    const int progress = StatOf(track.progressId);
    // Added in 64 bits and saturated, so that the highest int doesn't overflow. Without a next
    // step the climb ends.
    const ProgressDetail* next = track.FindByStatValue(Saturate<int>(int64_t{level} + 1));
    if (!next || progress <= next->requireValue) return;
    // The level goes first, because writing the progress runs this rule again, and that run must
    // read the new level. With 250 at level 2, and steps of 100 and 120 ahead, this leaves 150 at
    // level 3, then 30 at level 4.
    UserData::SetStat(track.statId, next->statValue);
    UserData::SetStat(track.progressId, progress - next->requireValue);
}

void UpdatePassiveProgress(const Track& track) {
    track.accumulatable ? UpdateAccumulatedLevel(track) : ClimbOneLevel(track);
    // Comes after the writes above. The linked track is looked up by its own stat.
    if (const Track* linked = track.LinkedGroup()) UpdateActiveProgress(*linked);
}

bool HasPremium(const Track& track) {
    // Only the value 1 counts as having it.
    return UserData::Stat(track.premiumStatId) == 1;
}

// Opens the premium rewards of the steps whose `mark` the stat has reached. False when that was done before.
bool UnlockPremium(const Track& track, int ProgressDetail::* mark, int statId) {
    // The hook's answer guards the rest, so a later change of the premium stat doesn't open the
    // steps again.
    if (!ProgressionHooks::unlockPremium(track.id)) return false;
    // With the stat at 3, steps marked 1, 2 and 3 pass and one marked 4 does not.
    const auto isReached = [&](const ProgressDetail& step) { return step.*mark <= StatOf(statId); };
    ProgressionHooks::unlockPremiumProgresses(track.id, PointersWhere(track.progresses, isReached));
    return true;
}

void UpdatePremiumActiveProgress(const Track& track) {
    if (HasPremium(track)) UnlockPremium(track, &ProgressDetail::requireValue, track.statId);
}

void UpdatePremiumPassiveProgress(const Track& track) {
    if (!HasPremium(track) || !UnlockPremium(track, &ProgressDetail::statValue, track.statId)) return;
    // The linked track's steps are measured against this track's progress stat, not against a stat
    // of their own.
    if (const Track* linked = track.LinkedGroup())
        UnlockPremium(*linked, &ProgressDetail::requireValue, track.progressId);
}

} // namespace

void StatRules::Follow(const Owner& owner) {
    const auto follow = [&](int statId, std::function<void()> rule) {
        UserData::Ins()->Subscribe(std::to_string(statId), owner, std::move(rule));
    };

    for (const LayerGroup* group : LayerAsset::Ins()->Groups()) {
        follow(group->statId, [statId = group->statId] { LayerHelper::UpdateActiveLayer(statId); });
    }
    for (const int statId : UnlockContentAsset::Ins()->StatIds()) {
        follow(statId, [statId] { UpdateUnlockCondition(statId); });
    }
    for (const Track& track : StatProgressAsset::Ins()->groups) {
        const bool isPassive = track.type == StatProgressType::Passive;
        const auto update = isPassive ? UpdatePassiveProgress : UpdateActiveProgress;
        const auto updatePremium = isPassive ? UpdatePremiumPassiveProgress : UpdatePremiumActiveProgress;
        // A passive track listens to its progress, not to its level. The lambda refers to the
        // track inside the asset's list, so that list must stay in place for as long as the
        // subscriptions live.
        follow(isPassive ? track.progressId : track.statId, [&track, update] { update(track); });
        if (track.premiumStatId != NoId) follow(track.premiumStatId, [&track, updatePremium] { updatePremium(track); });
    }
}

} // namespace zelto
