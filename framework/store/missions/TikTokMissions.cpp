/*
 * Passes mission requests through one bridge object per mission class and reports the outcome to
 * the caller's callbacks. The static methods pack their callbacks into a Request and give it to
 * Ask, which holds it, fails it and completes it before returning. The reply actions act on the
 * held request and do nothing when there is none.
 */
#include "framework/store/missions/TikTokMissions.h"

#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(TikTokRevisitGame);
REGISTER_CLASS(TiktokCreateShortcutGame);

void MissionBridge::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnRequestFailed", &MissionBridge::OnRequestFailed);
    f.Action("OnRequestCompleted", &MissionBridge::OnRequestCompleted);
}

void MissionBridge::Ask(std::string_view apiName, Request asked) {
    if (request) {
        // Reached when a failed callback asks again, as its request is still held then. The
        // newcomer is refused through its own callbacks and the held request stays as it was.
        asked.failed("request_in_progress");
        asked.completed();
        return;
    }
    request = std::move(asked);
    // Failure has to come first: completion empties the slot, after which the error would reach
    // nobody.
    OnRequestFailed(fmt::format("api_not_supported:{}", apiName));
    OnRequestCompleted({});
}

void MissionBridge::OnSucceeded(Text) {
    // A success or a reward answer doesn't end the request; only completion or Forget frees the
    // slot.
    if (request) request->succeeded();
}

void MissionBridge::OnRewardChecked(Text canReceiveReward) {
    // "True" and "true" both count as yes, and any other text, even an empty one, as no.
    if (request) request->rewardChecked(EqualsIgnoringCase(canReceiveReward, "true"));
}

void MissionBridge::OnRequestFailed(Text error) {
    if (request) request->failed(error);
}

// Idle before it tells, so that the callback may start the next request.
void MissionBridge::OnRequestCompleted(Text) {
    if (const std::optional<Request> ended = std::exchange(request, {})) ended->completed();
}

void TikTokRevisitGame::StartEntranceMission(Callback<> onSuccess, Callback<Text> onFail, Callback<> onComplete) {
    Instance<TikTokRevisitGame>().Ask("startEntranceMission",
                                      {.succeeded = onSuccess, .failed = onFail, .completed = onComplete});
}

void TikTokRevisitGame::GetEntranceMissionReward(Callback<bool> onSuccess, Callback<Text> onFail,
                                                 Callback<> onComplete) {
    Instance<TikTokRevisitGame>().Ask("getEntranceMissionReward",
                                      {.rewardChecked = onSuccess, .failed = onFail, .completed = onComplete});
}

void TikTokRevisitGame::Describe(Fields& f) {
    MissionBridge::Describe(f);
    // The success and reward replies have names of their own in each mission class, while failure
    // and completion share the names registered by the base.
    f.Action("OnEntranceMissionSuccess", &TikTokRevisitGame::OnSucceeded);
    f.Action("OnEntranceMissionReward", &TikTokRevisitGame::OnRewardChecked);
}

void TiktokCreateShortcutGame::AddShortcut(Callback<> onSuccess, Callback<Text> onFail, Callback<> onComplete) {
    Instance<TiktokCreateShortcutGame>().Ask("addShortcut",
                                             {.succeeded = onSuccess, .failed = onFail, .completed = onComplete});
}

void TiktokCreateShortcutGame::GetShortcutMissionReward(Callback<bool> onSuccess, Callback<Text> onFail,
                                                        Callback<> onComplete) {
    Instance<TiktokCreateShortcutGame>().Ask("getShortcutMissionReward",
                                             {.rewardChecked = onSuccess, .failed = onFail, .completed = onComplete});
}

void TiktokCreateShortcutGame::Describe(Fields& f) {
    MissionBridge::Describe(f);
    f.Action("OnShortcutAdded", &TiktokCreateShortcutGame::OnSucceeded);
    f.Action("OnShortcutMissionReward", &TiktokCreateShortcutGame::OnRewardChecked);
}

} // namespace zelto
