/*
 * Shows one quest with its icon, shortened reward amounts and a cheat button, and reports
 * impressions and presses on it. UIQuest does the general work, and the overrides here add to its
 * UpdateUI and DoClaim but replace its DoNavigation. Each update also saves an impression time
 * under the quest's tracking id, from which DailyQuestTracking later works out its durations.
 */
#include "app/features/dailyquests/UIDailyQuest.h"

#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace Feature::DailyQuest {
namespace {

// A ranged reward shows both ends joined by "~", a fixed one only its min. The cast drops
// fractions before shortening. Without an origin reward there is no range to read, so the reward's
// own text is used.
std::string GetShortAmountText(const RewardObject& reward) {
    const BaseReward* origin = reward.OriginReward();
    if (!origin) return reward.AmountString();
    const auto shorten = [](auto amount) { return NumberExt::ToShortString(static_cast<int64_t>(amount), 3, 0); };
    return origin->useRange ? shorten(origin->amount.min) + "~" + shorten(origin->amount.max)
                            : shorten(origin->amount.min);
}

} // namespace

REGISTER_CLASS(UIDailyQuest);

void UIDailyQuest::Describe(Fields& f) {
    UIQuest::Describe(f);
    f.Optional("icon", icon);
    f.Optional("cheatNode", cheatNode);
    f.Action("OnCheatClick", &UIDailyQuest::OnCheatClick);
}

void UIDailyQuest::UpdateUI() {
    UIQuest::UpdateUI();
    if (icon) icon->SetSprite(Quest()->Detail()->icon);
    // CanClaim also holds for a claimed quest, so the button goes away once the target is reached.
    if (cheatNode) cheatNode->SetActive(zelto::GlobalConfig::Ins()->CheatEnabled() && !Quest()->CanClaim());
    // Has to follow the base update, so that the short texts are the last ones set.
    ShortenRewardAmountText();
    SendImpressionTracking();
}

void UIDailyQuest::DoClaim() {
    UIQuest::DoClaim();
    DailyQuestTracking::SendDailyTaskQuestClick(*Quest(), QuestClickAction::Claim);
}

void UIDailyQuest::DoNavigation() {
    onQuestClicked();
    DailyQuestTracking::SendDailyTaskQuestClick(*Quest(), QuestClickAction::Go);
    Popups::HideAll();
    // The quest's GameMode parameter is cast unchecked, so it must hold a valid GameModeEnum
    // number.
    GameModeNavigator::GoTo(
        static_cast<GameModeEnum>(GetActionParamContent(*Quest()->Detail(), QuestParameter::GameMode)));
}

void UIDailyQuest::ShortenRewardAmountText() {
    if (!rewardsContainer) return;
    for (const Ref<zelto::UIReward>& widget : rewardsContainer->UIRewards()) {
        widget->SetAmountText(GetShortAmountText(widget->Reward()));
    }
}

void UIDailyQuest::SendImpressionTracking() {
    // Outside the throttle on purpose: the time is passed on at every update, even when the event
    // is held back.
    DailyQuestSaveData::Ins()->SetQuestFirstImpressionTimestamp(TrackingQuestId(*Quest()), Calendar::UtcNow());
    if (impressions.TryPass()) DailyQuestTracking::SendDailyTaskQuestImpression(*Quest());
}

void UIDailyQuest::OnCheatClick() {
    const zelto::QuestDetail& detail = *Quest()->Detail();
    // Checks again at the press, since the button's visibility dates from the last UpdateUI. The
    // action must exist before its id is read below.
    if (Quest()->CanClaim() || !GetQuestAction(detail)) return;
    // Carries the quest's own parameters, so the action fits this quest's conditions.
    const zelto::ActionData action{GetQuestAction(detail)->id, GetActionParamContent(detail, QuestParameter::GameMode),
                                   GetActionParamContent(detail, QuestParameter::PlayMode),
                                   GetActionParamContent(detail, QuestParameter::Day)};
    Log::Info("[UIDailyQuest] Cheat Action: {}, {}, {}, {}", action.id, action.arg1, action.arg2, action.arg3);
    zelto::CoreHandler::DoAction(action);
}

} // namespace Feature::DailyQuest
