/*
 * Counts the time in the game toward a day's rewards and grants them one after another.
 * onlineDuration holds the seconds added up so far, and onlineTime the moment since which they are
 * uncounted, so RemainingSeconds takes both into account. UpdateNewDay draws the bundles,
 * ClaimReward grants the first unclaimed one and restarts the count, and both a claim and the
 * daily refresh raise an event that mirrors the state to the user's remote document.
 * OnRemoteDataSync goes the other way and takes over the remote record.
 */
#include "framework/progression/online/UserOnlineReward.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;

constexpr const char* OnlineRewardField = "OnlineReward";

// Null when there is nothing to draw from.
const RewardDetail* DrawBundle(const OnlineRewardDetail& detail, const LayerDetail* layer) {
    // An active layer replaces the reward's own bundles. A reward that the layer doesn't list gets
    // none, with no return to its own list, and is left out of that day.
    if (!layer) return ListExt::Random(PointersTo(detail.rewards));
    const OnlineRewardLayer* layered = FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, detail.id);
    return layered ? ListExt::Random(PointersTo(layered->rewards)) : nullptr;
}

} // namespace

void UserOnlineReward::Describe(Fields& f) {
    f.Optional("firstTimeReceive", firstTimeReceive);
    f.Optional("onlineDuration", onlineDuration);
    f.Optional("layerId", layerId);
    f.Optional("refreshTime", refreshTime);
    f.Optional("onlineRewards", onlineRewards);
}

void UserOnlineReward::OnLoad() {
    // Counting starts now, so the time while the app was closed isn't added.
    onlineTime = Calendar::Now();
    // Rebuilt to drop rewards whose detail has gone. One whose bundle alone is missing stays: it
    // can still be claimed, which moves the chain on, but grants nothing.
    for (auto& [detailId, reward] : std::exchange(onlineRewards, {})) {
        if (!reward || !reward->Detail()) continue;
        reward->reward = FindBundle(detailId, reward->rewardId);
        onlineRewards.AddNew(detailId, std::move(reward));
    }
    onRefreshed.Add(this, &UserOnlineReward::Mirror);
    onRewardClaimed.Add(this, &UserOnlineReward::Mirror);
}

std::vector<std::shared_ptr<OnlineReward>> UserOnlineReward::Rewards() const {
    auto rewards = ListExt::Map(onlineRewards, [](const auto& entry) { return entry.second; });
    ListExt::SortAsc(rewards, [](const auto& reward) { return reward->Detail()->minutes; });
    return rewards;
}

std::shared_ptr<OnlineReward> UserOnlineReward::CurrentReward() const {
    return ListExt::Find(Rewards(), std::not_fn(&OnlineReward::Claimed));
}

// With the time not added up yet: a countdown restarted by a notification would otherwise jump back by it.
float UserOnlineReward::RemainingSeconds() const {
    const std::shared_ptr<OnlineReward> current = CurrentReward();
    const float needed = current ? static_cast<float>(current->Detail()->Seconds()) : 0;
    // If 600 seconds are needed, 400 are added up and 50 are uncounted, 150 remain.
    return std::max(0.0f, needed - onlineDuration - UncountedSeconds());
}

void UserOnlineReward::DisableFirstTime() {
    firstTimeReceive = false;
    dirty = true;
}

void UserOnlineReward::UpdateOnlineDuration() {
    // Added before onlineTime moves, or the span would be lost.
    onlineDuration += UncountedSeconds();
    onlineTime = Calendar::Now();
    dirty = true;
}

void UserOnlineReward::ClaimReward() {
    UpdateOnlineDuration();
    const std::shared_ptr<OnlineReward> current = CurrentReward();
    if (!current || RemainingSeconds() > 0) return;
    // The claim and its reward reach the disk in one write.
    const LocalData::Together together;
    // Time beyond the need isn't carried over: a claim at 700 of 600 seconds starts the next
    // reward at 0.
    RestartCount();
    // Set before the notification, so that observers asking for CurrentReward already get the next
    // one.
    current->claimed = true;
    SaveAndNotify();
    onRewardClaimed(*current);
    if (current->Reward()) RewardConsumer::ConsumeReward(*current->Reward());
}

void UserOnlineReward::UpdateLogin() {
    refreshTime.GetTime(UserData::UserId());
}

Task<> UserOnlineReward::UpdateNewDayLogin() {
    const DateTime deadline = co_await refreshTime.GetTime(UserData::UserId());
    if (deadline > Calendar::Now()) co_return;
    UpdateNewDay();
    // The push is awaited only after the new rewards are announced, so a slow network doesn't hold
    // them back; observers are notified again when it ends.
    const Task<> push = refreshTime.Advance(UserData::UserId(), {PeriodType::Day, 1});
    DirtyAndNotify();
    onRefreshed();
    co_await push;
    DirtyAndNotify();
}

void UserOnlineReward::UpdateNewDay() {
    RestartCount();
    firstTimeReceive = true;
    onlineRewards.clear();
    const LayerDetail* layer = OnlineRewardAsset::Ins()->GetActiveLayer();
    // Kept because bundle ids are looked up under the layer they were drawn from, even if another
    // becomes active later in the day.
    layerId = layer ? layer->id : NoId;
    for (const OnlineRewardDetail& detail : OnlineRewardAsset::Ins()->onlineRewards) {
        const RewardDetail* drawn = DrawBundle(detail, layer);
        if (drawn) onlineRewards[detail.id] = std::make_shared<OnlineReward>(detail, *drawn);
    }
}

void UserOnlineReward::Logout() {
    // Added up first, so that the mirrored record includes the last stretch.
    UpdateOnlineDuration();
    SyncOnlineDuration();
}

float UserOnlineReward::UncountedSeconds() const {
    return static_cast<float>(Calendar::Now().SecondsSince(onlineTime));
}

void UserOnlineReward::RestartCount() {
    onlineDuration = 0;
    onlineTime = Calendar::Now();
}

const RewardDetail* UserOnlineReward::FindBundle(int detailId, int rewardId) const {
    const OnlineRewardAsset& catalogue = *OnlineRewardAsset::Ins();
    const LayerDetail* layer = catalogue.GetLayerById(layerId);
    return layer ? catalogue.FindReward(layer, detailId, rewardId) : catalogue.FindReward(detailId, rewardId);
}

void UserOnlineReward::Mirror() {
    if (!IsMirrored()) return;
    remotedata::RemoteOnlineReward record{.layerId = layerId,
                                          .nextRefreshTime = Calendar::ToUtc(refreshTime.LocalTime()),
                                          .durationTime = Saturate<int>(onlineDuration)};
    auto& entries = record.datas.emplace();
    for (const auto& [detailId, reward] : onlineRewards) {
        entries[std::to_string(detailId)] = {.id = detailId, .rewardId = reward->rewardId, .claimed = reward->claimed};
    }
    if (FirestoreUserData* document = RemoteData()) document->onlineReward = record;
    FirestoreUserData::AddRequest(OnlineRewardField, ToValue(record));
}

// The whole field is written, so a few seconds aren't worth overwriting a document that we haven't seen.
void UserOnlineReward::SyncOnlineDuration() {
    if (!RemoteData()) return;
    Mirror();
    CloudHooks::upload();
}

void UserOnlineReward::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.onlineReward) return OnRemoteDataCreated(document);
    if (FirestoreUserData::IsHeld(OnlineRewardField)) return;

    const remotedata::RemoteOnlineReward& record = *document.onlineReward;
    refreshTime.SetLocalTime(Calendar::ToLocal(record.nextRefreshTime));
    // Must be set before Merge, which finds bundles through this layer.
    layerId = record.layerId;
    onlineDuration = static_cast<float>(record.durationTime);
    if (record.datas) {
        for (const auto& [key, entry] : *record.datas) Merge(entry);
    }
    DirtyAndNotify();
}

// A reward held locally keeps its own bundle, as TryAdd doesn't replace it, but its claimed flag
// follows the entry either way. An entry unknown to the catalogue adds nothing. Local rewards that
// the record doesn't list stay.
void UserOnlineReward::Merge(const remotedata::RewardOnlineRewardData& entry) {
    const OnlineRewardDetail* detail = OnlineRewardAsset::Ins()->Find(entry.id);
    const RewardDetail* bundle = FindBundle(entry.id, entry.rewardId);
    if (detail && bundle) onlineRewards.TryAdd(entry.id, std::make_shared<OnlineReward>(*detail, *bundle));
    if (const auto reward = onlineRewards.GetOr(entry.id)) reward->claimed = entry.claimed;
}

} // namespace zelto
