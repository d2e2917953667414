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
    // A handler made anew starts from the stat as it is. Enabled again, it keeps what it last saw, and the call at once
    // takes up what the stat gained while it was disabled: a token target's widget moves only by the flight, and
    // would show the gain only with the next one.
    if (std::exchange(seenStatId, statId) != statId) currentValue = lastValue = UserData::Stat(statId).AsInt();
    UserData::Ins()->Subscribe(statId.ToString(), this, &CollectStatHandler::OnStatChanged);
}

void CollectStatHandler::OnDisable() {
    CollectHandler::OnDisable();
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(statId.ToString(), this);
}

void CollectStatHandler::OnStatChanged() {
    lastValue = std::exchange(currentValue, UserData::Stat(statId).AsInt());
    diff = currentValue - lastValue;
    if (diff < 1 || !CanFly() || CollectingManager::Ins()->FindStat(statId, false)) return;

    unflown = diff;
    if (uiUserStat) uiUserStat->UpdateText(std::to_string(lastValue));
    LateExe::Executer(this).DelayExecuteByFrame(1, [request = std::make_shared<CollectStat>(statId, diff)] {
        CollectingManager::Ins()->AddRequest(request, true);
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
