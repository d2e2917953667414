/*
 * Fills a container with rows for one group's quests and keeps them current through two UserQuest
 * scopes: the refresh scope rebuilds the rows and the countdown, the group's own scope updates the
 * point bar and the order. A claimed row reports to OnQuestClaimed, which remembers it. When the
 * group then reports more points, OnPointUpdated sends one image per point from that row to
 * pointImage.
 */
#include "framework/progression/quests/widgets/UIQuestGroup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/pools/PoolSystem.h"
#include "framework/core/timing/TickInterval.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/progression/quests/widgets/UIQuestPointProgress.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {
namespace {

constexpr float PointFlightSeconds = 0.6f;
constexpr float PointGapSeconds = 0.1f;
constexpr float FlyingPointScale = 0.5f;

// The order of these values is the order of the rows, as RankOf puts the status first in its pair.
enum class Status { AwaitsClaim, InProgress, Claimed };

// By status, and within one the quest that is furthest along first.
std::pair<Status, float> RankOf(const Ref<UIQuest>& row) {
    const Quest& quest = *row->Quest();
    const Status status = quest.Claimed()    ? Status::Claimed
                          : quest.CanClaim() ? Status::AwaitsClaim
                                             : Status::InProgress;
    // A goal of zero counts as 1, which keeps the division below defined.
    const int64_t goal = std::max<int64_t>(quest.RequireValue(), 1);
    // The share is negated because the sort ascends: 3 of 4 gives -0.75 and so stands before 1 of
    // 4 with -0.25.
    return {status, -static_cast<float>(quest.Progress().value) / static_cast<float>(goal)};
}

} // namespace

REGISTER_CLASS(UIQuestGroup);

void UIQuestGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("questContainer", questContainer);
    f.Optional("refeshTimeText", refeshTimeText);
    f.Optional("statusSorting", statusSorting);
    f.Optional("autoConsumeReward", autoConsumeReward);
    f.Optional("pointProgress", pointProgress);
    f.Optional("pointImage", pointImage);
    f.Optional("pointSfx", pointSfx);
    f.Optional("destroyRedundant", rows.destroyRedundant);
}

void UIQuestGroup::OnEnable() {
    if (groupId == NoId) return;
    group = UserQuest::Ins()->FindGroup(groupId);
    if (!group) return;
    group->onPointUpdated = {this, &UIQuestGroup::OnPointUpdated};
    UserQuest::Ins()->Subscribe(group->RefreshScope(), this, &UIQuestGroup::OnGroupRefeshed);
    UserQuest::Ins()->Subscribe(group->Scope(), this, &UIQuestGroup::OnGroupUpdated);
}

void UIQuestGroup::OnDisable() {
    // UserQuest may already be gone when this is disabled, and then there is nothing to
    // unsubscribe from.
    if (!group || !UserQuest::Ins()) return;
    UserQuest::Ins()->Unsubscribe(group->RefreshScope(), this, &UIQuestGroup::OnGroupRefeshed);
    UserQuest::Ins()->Unsubscribe(group->Scope(), this, &UIQuestGroup::OnGroupUpdated);
}

void UIQuestGroup::OnGroupRefeshed() {
    if (!questContainer) return;
    rows.SetList(questContainer, UserQuest::Ins()->FindByGroup(groupId), [this](UIQuest& row) {
        row.autoConsumeReward = autoConsumeReward;
        row.onQuestClaimed = {this, &UIQuestGroup::OnQuestClaimed};
    });
    // A refill notifies the group's scope with this one, and whichever is heard last, the rows must stand sorted.
    if (statusSorting) SortRows();
    if (!refeshTimeText) return;
    refeshTimeText->SetActive(group->IsRefreshOnTime());
    refeshTimeText->StartWithDuration(static_cast<float>(group->LastSeconds()));
}

void UIQuestGroup::OnGroupUpdated() {
    if (pointProgress) {
        pointProgress->SetQuestGroup(group);
        pointProgress->SetValue(group->Point());
    }
    if (statusSorting) SortRows();
}

void UIQuestGroup::SortRows() {
    // The list can hold more rows than there are quests. Spare ones are cut off here, since RankOf
    // reads the quest of each row it is given.
    std::vector<Ref<UIQuest>> shown = ListExt::SubList(rows.UIList(), 0, Count(rows.List()));
    ListExt::SortAsc(shown, RankOf);
    int place = 0;
    for (const Ref<UIQuest>& row : shown) row->GetNode().SetSiblingIndex(place++);
}

void UIQuestGroup::OnQuestClaimed(UIQuest& uiQuest) {
    onQuestClaimed(uiQuest);
    // The row calls this before it passes the claim to UserQuest, so the starting place is known
    // when OnPointUpdated runs.
    questClaimed = &uiQuest;
}

void UIQuestGroup::OnPointUpdated(int lastPoint, int currentPoint) {
    if (!pointProgress || !pointImage || !questClaimed || !questClaimed->PointRewardText()) return;
    const Vec3 from = questClaimed->PointRewardText()->GetNode().Position();
    // Going from 10 to 13 points launches three images, after 0, 0.1 and 0.2 seconds, and the last
    // lands at 0.8. A fall in points launches none.
    for (int i = 0; i < currentPoint - lastPoint; ++i) FlyPoint(from, PointGapSeconds * static_cast<float>(i));
}

void UIQuestGroup::FlyPoint(Vec3 from, float delay) {
    const Node& goal = pointImage->GetNode();
    const Ref<Node> point = &PoolSystem::RequireObject(pointImage)->GetNode();
    point->SetParent(this, Keep::LocalPose);
    point->SetLocalScale(goal.LocalScale() * FlyingPointScale);
    // Set after SetParent, which keeps the local pose and would otherwise move the image away from
    // the claimed row.
    point->SetPosition(from);
    Tween::Move(point, goal.Position(), PointFlightSeconds).Delay(delay).OnComplete(this, [this, point] {
        // The image goes back to the pool on landing, and the sound plays once for each image.
        PoolSystem::ReturnObject(point);
        if (pointSfx) pointSfx->Play();
    });
}

TickInterval& UIQuestGroup::GetTickInterval() const {
    return *GetNode().GetOrAdd<TickInterval>();
}

} // namespace zelto
