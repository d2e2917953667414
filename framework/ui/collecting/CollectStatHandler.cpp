#include "framework/ui/collecting/CollectStatHandler.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/playerdata/widgets/UIUserStat.h"
#include "framework/core/timing/Executer.h"
#include "framework/ui/collecting/AnimConfig.h"

namespace zelto {

REGISTER_CLASS(CollectStatHandler);

void CollectStatHandler::Describe(Fields& f) {
    CollectHandler::Describe(f);
    f.Optional("uiUserStat", uiUserStat);
    f.Optional("statId", statId);
}

void CollectStatHandler::OnEnable() {
    if (uiUserStat && uiUserStat->StatId() != NoId) statId = uiUserStat->StatId();
    CollectHandler::OnEnable();
    if (statId == NoId) return;
    currentValue = lastValue = CollectingManager::Ins()->SeenStat(statId).value_or(UserData::Stat(statId).AsInt());
    // Called at once, which takes up what the stat gained since it was last seen.
    UserData::Ins()->Subscribe(statId.ToString(), this, &CollectStatHandler::OnStatChanged);
}

void CollectStatHandler::OnDisable() {
    CollectHandler::OnDisable();
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(statId.ToString(), this);
}

void CollectStatHandler::OnStatChanged() {
    lastValue = std::exchange(currentValue, UserData::Stat(statId).AsInt());
    diff = currentValue - lastValue;
    CollectingManager& manager = *CollectingManager::Ins();
    if (diff < 1 || !CanFly() || manager.FindStat(statId, false)) return manager.SetSeenStat(statId, currentValue);

    // Seen once it waits in the store: hidden before then, this takes the gain up again when it is enabled again.
    unflown = diff;
    if (uiUserStat) uiUserStat->UpdateText(std::to_string(lastValue));
    LateExe::Executer(this).DelayExecuteByFrame(
        1, [id = statId, seen = currentValue, request = std::make_shared<CollectStat>(statId, diff)] {
            CollectingManager::Ins()->AddRequest(request, true);
            CollectingManager::Ins()->SetSeenStat(id, seen);
        });
}

// Its own enabling may come first, as it is enabled before the children below it.
bool CollectStatHandler::CanFly() const {
    return animConfig && animConfig->IsEnabled() && animConfig->GetNode().IsActive();
}

void CollectStatHandler::PlayAnim() {
    const auto request = CollectingManager::Ins()->FindStat(statId, true);
    if (!request) return;
    unflown = 0;
    DoPlay(*request);
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
    CollectHandler::OnAnimDone(count, percent);
    if (!uiUserStat) return;
    const float shown = static_cast<float>(diff) * percent + static_cast<float>(lastValue);
    uiUserStat->UpdateText(percent >= 1 ? std::to_string(currentValue) : fmt::format("{:.7g}", shown));
}

} // namespace zelto
