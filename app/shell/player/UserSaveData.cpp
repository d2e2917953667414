/*
 * Keeps the player's saved record and makes its game count agree with the MatchCount stat, which
 * holds the same number outside the record. Loading and counting both go through SyncGameCount,
 * while a fresh record pushes its own count out instead. The counters only mark the record dirty
 * and leave the writing to a later save; the ad progress and rating methods call Save themselves.
 */
#include "app/shell/player/UserSaveData.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"

Ref<UserSaveData> UserSaveData::Ins() {
    return zelto::LocalData::Get<UserSaveData>();
}

void UserSaveData::SyncGameCount() {
    // The count includes the game about to be played, so it never falls below 1. A record of 4 and
    // a stat of 6 both end at 6.
    const int count = std::max({1, gameCount, UserProperty::MatchCount()});
    // The exchange hands back the old count, so the record turns dirty only when the number really
    // changed.
    if (std::exchange(gameCount, count) != count) dirty = true;
    if (UserProperty::MatchCount() != count) UserProperty::MatchCount.Set(count);
}

void UserSaveData::IncrementGameCount() {
    // Without this, a stat that ran ahead of the record would be overwritten by a smaller number.
    // From 5 and 5, MatchCount becomes 6 and DealsPlayed 5.
    SyncGameCount();
    UserProperty::MatchCount.Set(++gameCount);
    // The stat that goals count: the games played, as the next one's number is.
    UserProperty::DealsPlayed.Set(gameCount - 1);
    dirty = true;
}

void UserSaveData::IncrementDealCount() {
    ++dealCount;
    dirty = true;
}

void UserSaveData::SetCustomRewardAdsProgress(const std::string& key, int value) {
    customRewardAdsProgress[key] = value;
    Save();
}

void UserSaveData::ClearCustomRewardAdsProgress(const std::string& key) {
    customRewardAdsProgress.Remove(key);
    Save();
}

void UserSaveData::OnRatingGame() {
    isRated = true;
    Save();
}

void UserSaveData::Describe(Fields& f) {
    f.Optional("isRated", isRated);
    f.Optional("playCount", playCount);
    f.Optional("gameCount", gameCount);
    f.Optional("dealCount", dealCount);
    f.Optional("gameCountBeforeTriggerOffer", gameCountBeforeTriggerOffer);
    f.Optional("isFirstPlay", isFirstPlay);
    f.Optional("isOfferGameplayFirstShowed", isOfferGameplayFirstShowed);
    f.Optional("isShowingOfferGameplay", isShowingOfferGameplay);
    f.Optional("isOfferGameplayAccepted", isOfferGameplayAccepted);
    f.Optional("timeOfferGameplayAccepted", timeOfferGameplayAccepted);
    f.Optional("trackingDataSend", trackingDataSend);
    f.Optional("listViewdHelpInfo", listViewdHelpInfo);
    f.Optional("customRewardAdsProgress", customRewardAdsProgress);
    f.Optional("prizeOwed", prizeOwed);
    f.Optional("owedPrize", owedPrize);
    f.Optional("owedPrizeDoubled", owedPrizeDoubled);
    f.Optional("owedPrizeMode", owedPrizeMode);
    f.Optional("tablesInPlay", tablesInPlay);
}

// Here the record overrules the stat: a gameCount of 1 brings a MatchCount of 30 down to 1, where
// OnLoad would raise the record to 30.
void UserSaveData::OnInit() {
    BaseUserData::OnInit();
    timeOfferGameplayAccepted = Calendar::UtcNow();
    // A fresh record starts the count afresh: it inherits no larger count that the stat kept from before.
    UserProperty::MatchCount.Set(gameCount);
}

void UserSaveData::OnLoad() {
    // A negative stored value is lifted to 0.
    gameCountBeforeTriggerOffer = std::max(gameCountBeforeTriggerOffer, 0);
    SyncGameCount();
}
