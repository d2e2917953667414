/*
 * Keeps the menu button in step with the day's quests: its counter, its fill and its dot. Once
 * enabled, it waits for the remote config before asking DailyQuestService for today's quests, then
 * refreshes on every quest update until it is disabled. A press opens the popup.
 */
#include "app/features/dailyquests/UIDailyQuestButton.h"

#include "app/features/dailyquests/DailyQuestAsset.h"
#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/dailyquests/UIDailyQuestPopup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/services/firebase/FirebaseManager.h"

namespace Feature::DailyQuest {
namespace {

using zelto::UserQuest;

// In any daily group of the player's, not only today's.
bool HasClaimableDailyQuest() {
    // The dot can therefore be lit while the counter, which covers only today's quests, shows
    // nothing left to claim.
    return std::ranges::any_of(zelto::QuestAsset::Ins()->Groups(), [](const zelto::QuestGroupDetail* group) {
        return IsDailyPeriod(*group) && UserQuest::Ins()->HaveReward(group->id);
    });
}

} // namespace

REGISTER_CLASS(UIDailyQuestButton);

void UIDailyQuestButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("notiImage", notiImage);
    f.Optional("progressFillImage", progressFillImage);
    f.Optional("progressText", progressText);
    f.Action("OnClick", &UIDailyQuestButton::OnClick);
}

void UIDailyQuestButton::OnEnable() {
    // With the feature switched off, the button hides itself and neither waits nor subscribes.
    if (!DailyQuestAsset::Ins()->enable) return SetActive(false);
    StartRoutine(this, KeepCurrent());
}

void UIDailyQuestButton::OnDisable() {
    // UserQuest may already be gone, hence the check. The button can also be disabled while
    // KeepCurrent is still waiting, before anything was added.
    if (const Ref<UserQuest> quests = UserQuest::Ins()) quests->onQuestUpdated.Remove(this);
}

void UIDailyQuestButton::OnClick() {
    UIDailyQuestPopup::Show();
}

Routine UIDailyQuestButton::KeepCurrent() {
    // The remote values say which games are on.
    co_await Until(zelto::FirebaseManager::IsRemoteConfigFetched);
    UserQuest::Ins()->onQuestUpdated.Add(this, &UIDailyQuestButton::RefreshQuestState);
    // Needed once by hand, as the subscription brings only later changes.
    RefreshQuestState();
}

void UIDailyQuestButton::RefreshQuestState() {
    const zelto::QuestList today = DailyQuestService::AllTodayQuests();
    if (impressions.TryPass()) DailyQuestTracking::SendDailyTaskImpression(today);
    if (notiImage) notiImage->SetActive(HasClaimableDailyQuest());

    // Claimed quests stay in the count, so claiming doesn't move the bar back: 2 done of 3 fills
    // two thirds and reads "2/3".
    const int done = CountCompleted(today);
    if (progressFillImage) progressFillImage->SetFillAmount(InverseLerp(0, Count(today), done));
    if (progressText) progressText->SetText(fmt::format("{}/{}", done, today.size()));
}

} // namespace Feature::DailyQuest
