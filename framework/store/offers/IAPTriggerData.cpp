/*
 * Decides whether a trigger's conditions hold for the player and which package it offers.
 * DrawOffer tests the conditions against stats and currencies, chooses a candidate list, then
 * draws one entry at random. It leaves the trigger's counts alone; the controller updates them
 * after a successful draw.
 */
#include "framework/store/offers/IAPTriggerData.h"

#include <algorithm>

#include "engine/core/maths/Numbers.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

bool StatMatches(const ComparableValueInt& comparison) {
    return comparison.Compare(UserData::Stat(comparison.contentId).AsInt());
}

bool Holds(const IAPTriggerCondition& condition) {
    if (condition.scope == Scope::UserStat) return StatMatches(condition);
    // A condition of another scope fails, so one is enough to block a trigger that needs them all.
    if (condition.scope != Scope::UserCurrency) return false;
    const Ref<Currency> currency = UserCurrency::Get(condition.contentId);
    return currency && condition.Compare(Saturate<int>(currency->Value()));
}

bool ConditionsHold(const IAPTrigger& trigger) {
    if (trigger.triggerType == TriggerType::AllConditionsMatched) return std::ranges::all_of(trigger.conditions, Holds);
    // any_of is false for an empty list, so a trigger without conditions needs the explicit test
    // to pass.
    return trigger.conditions.empty() || std::ranges::any_of(trigger.conditions, Holds);
}

std::vector<IAPPackageId> Candidates(const IAPTrigger& trigger) {
    if (!trigger.userTargeted || trigger.targetedContents.empty()) return trigger.nonTargetedPackageIds;
    for (const IAPTriggerTargetedContent& targeted : trigger.targetedContents) {
        // The first match wins, even with empty contents; an entry without userStats matches every
        // player.
        if (std::ranges::all_of(targeted.userStats, StatMatches)) return targeted.contents;
    }
    // A player whom no entry matches gets no offer: nonTargetedPackageIds isn't a fallback here.
    return {};
}

} // namespace

std::optional<IAPPackageId> IAPTriggerData::DrawOffer() const {
    if (!ConditionsHold(*trigger)) return std::nullopt;
    const std::vector<IAPPackageId> candidates = Candidates(*trigger);
    if (candidates.empty()) return std::nullopt;
    return ListExt::Random(candidates);
}

} // namespace zelto
