/*
 * Holds a group's points, its claimed thresholds and the layer that decides its quests' rewards.
 * Claims go through DoClaim, which saves and notifies by itself. AddPoint and Reset only change
 * the state, and are left to UserQuest and QuestMirror, which are friends.
 */
#include "framework/progression/quests/QuestGroup.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/layers/LayerOverrides.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {

void QuestGroup::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("layerId", layerId);
    f.Optional("refreshTime", refreshTime);
    f.Optional("point", point);
    f.Optional("completed", completed);
    f.Optional("removed", removed);
    f.Optional("pointClaimeds", pointClaimeds);
    f.Optional("removedQuests", removedQuests);
}

bool QuestGroup::CanClaim(int threshold) const {
    return !ListExt::Contains(pointClaimeds, threshold);
}

void QuestGroup::DoClaim(int threshold) {
    // A second claim of the same threshold ends here, with nothing saved or announced.
    if (!CanClaim(threshold)) return;
    // Recorded before the save and the notification, so both already see the claim.
    pointClaimeds.push_back(threshold);
    UserQuest::Ins()->SaveAndNotify({Scope()});
    UserQuest::Ins()->onGroupUpdated(*this);
}

const RewardDetail& QuestGroup::GetReward(const Quest& quest) const {
    const QuestGroupLayer* layer = layerId == NoId ? nullptr : QuestAsset::Ins()->GetQuestGroupLayer(layerId, Id());
    const QuestLayer* entry = layer ? FindBy(layer->quests, &QuestLayer::questId, quest.DetailId()) : nullptr;
    // The quest's own reward stands in when the group has no layer, the layer isn't found, or it
    // doesn't list the quest.
    return entry ? entry->reward : quest.Detail()->reward;
}

void QuestGroup::Notify() const {
    UserQuest::Ins()->Notify({Scope()});
}

const QuestGroupDetail* QuestGroup::GetDetail() const {
    return QuestCatalogue::FindGroup(Id());
}

void QuestGroup::AddPoint(int value) {
    // The total never falls below 0: at 30 points, adding -50 leaves 0, and the listener gets 30
    // and 0.
    const int lastPoint = std::exchange(point, std::max(0, point + value));
    onPointUpdated(lastPoint, point);
}

void QuestGroup::Reset() {
    // Until a layer is set again, GetReward gives each quest's own reward.
    layerId = NoId;
    completed = false;
    point = 0;
    pointClaimeds.clear();
}

} // namespace zelto
