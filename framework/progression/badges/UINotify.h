// A red dot that shows itself while something of its kind waits to be claimed.
#pragma once

#include "engine/scene/Component.h"
#include "framework/progression/achievements/AchievementIds.h"
#include "framework/progression/quests/QuestIds.h"
#include "framework/store/shop/ShopId.h"

namespace zelto {

class BaseUserData;

enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };

// Author it active: it subscribes as it starts, and goes on listening while it is hidden.
class UINotify : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Watch(BaseUserData& data, const std::string& scope, std::function<bool()> isWaiting);

    NotifyType notify = NotifyType::Achievement;
    // Only the id of its kind is read.
    AchievementGroupId achievementGroupId = NoId;
    QuestGroupId questGroupId = NoId;
    ShopId shopId = NoId;
    IAPGroupId iapGroupId = NoId;
    QuestId questId;
};

} // namespace zelto
