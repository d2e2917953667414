/*
 * Lights the dots on the menu while a reward can be claimed. Both components ask the player's data
 * again on each update instead of listening for changes, so a dot goes out by itself after a
 * claim. They share TrackWaiting, which AnyWaiting combines with the spin, the online gift and the
 * achievements.
 */
#include "app/features/rewards/UIRewardsButton.h"

#include "app/features/rewards/UIRewardsPopup.h"
#include "engine/scene/SceneFields.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/tracks/UserProgress.h"

namespace Feature::Rewards {
namespace {

bool TrackWaiting(int track) {
    const auto group = zelto::UserProgress::Ins()->FindGroup(track);
    // A track without a group has nothing waiting; otherwise one claimable step, free or premium,
    // is enough.
    return group && !(group->CanClaims().empty() && group->PremiumCanClaims().empty());
}

bool AnyWaiting(int goals, int career) {
    if (TrackWaiting(career)) return true;
    const auto spin = zelto::UserGatcha::Ins()->Spin();
    if (spin && spin->FreeSpin()) return true;
    const Ref<zelto::UserOnlineReward> online = zelto::UserOnlineReward::Ins();
    // The countdown alone isn't enough: there must also be a current reward for it to count
    // towards.
    if (online->CurrentReward() && online->RemainingSeconds() <= 0) return true;
    return zelto::UserAchievement::Ins()->HaveAchievementReward(goals);
}

} // namespace

REGISTER_CLASS(UIRewardsButton);
REGISTER_CLASS(UITrackDot);

void UIRewardsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("dot", dot);
    f.Required("goals", goals);
    f.Required("career", career);
    f.Action("OnClick", &UIRewardsButton::OnClick);
}

void UIRewardsButton::OnUpdate() {
    // The dot is optional on this button, unlike the one of UITrackDot.
    if (dot) dot->SetActive(AnyWaiting(goals, career));
}

void UIRewardsButton::OnClick() {
    UIRewardsPopup::Show();
}

void UITrackDot::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("dot", dot);
    f.Required("track", track);
}

void UITrackDot::OnUpdate() {
    dot->SetActive(TrackWaiting(track));
}

} // namespace Feature::Rewards
