/*
 * Fills the rows from UserOnlineReward on each notification and passes their clicks on through
 * onOnlineRewardClicked. It listens only while enabled, after bringing the online time up to date.
 * A row is claimable when it holds the current reward and no time remains.
 */
#include "framework/progression/online/widgets/UIOnlineRewardController.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UIOnlineRewardController);

void UIOnlineRewardController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("refreshTime", refreshTime);
}

void UIOnlineRewardController::OnEnable() {
    UserOnlineReward::Ins()->UpdateOnlineDuration();
    UserOnlineReward::Ins()->Subscribe(this);
}

void UIOnlineRewardController::OnDisable() {
    for (const Ref<UIOnlineReward>& row : rows.UIList()) {
        if (row) row->onClick.Remove(this);
    }
    if (const Ref<UserOnlineReward> chain = UserOnlineReward::Ins()) chain->Unsubscribe(this);
}

void UIOnlineRewardController::OnNotify(IObservable&, const Scopes&) {
    const Ref<UserOnlineReward> chain = UserOnlineReward::Ins();
    const std::shared_ptr<OnlineReward> current = chain->CurrentReward();
    const float remaining = chain->RemainingSeconds();
    rows.SetList(this, chain->Rewards(), [&](UIOnlineReward& row) {
        // Compares pointers, not contents: the current reward has to be the very object that
        // stands in the list.
        const bool isCurrent = row.OnlineReward() == current;
        row.SetHighlight(isCurrent);
        row.SetCanClaim(isCurrent && remaining <= 0);
        row.SetRemainingTime(remaining);
        // A row may be filled many times, so the old handler goes first; otherwise one click would
        // be passed on several times.
        row.onClick.Remove(this);
        // Captures this alone, because the handler outlives the locals of this call.
        row.onClick.Add(this, [this](UIOnlineReward& clicked) { onOnlineRewardClicked(clicked); });
    });
    if (refreshTime) refreshTime->StartWithDuration(static_cast<float>(chain->LastSeconds()));
}

} // namespace zelto
