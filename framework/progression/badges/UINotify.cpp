/*
 * Turns a badge's kind into two things: the player data to listen to, and a test for whether
 * something can be claimed. OnStart picks them once from the kind, and Watch subscribes to that
 * data under the kind's id, so that each callback shows or hides the node by the test's result.
 * The tests ask the player data afresh at every call, so no answer is kept here.
 */
#include "framework/progression/badges/UINotify.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/shop/UserShop.h"

namespace zelto {
namespace {

bool AchievementWaits(int groupId) {
    return UserAchievement::Ins()->HaveAchievementReward(groupId);
}

// Either reward is enough: a group with no quest reward left still counts while a point reward is
// open.
bool QuestGroupWaits(int groupId) {
    return UserQuest::Ins()->HaveReward(groupId) || UserQuest::Ins()->HavePointReward(groupId);
}

// An id that isn't found gives false, which hides the badge. A quest that was claimed doesn't
// count, even if CanClaim still holds for it.
bool QuestWaits(int questId) {
    const auto quest = UserQuest::Ins()->Find(questId);
    return quest && quest->CanClaim() && !quest->Claimed();
}

// The store's look-up fails for a group that it doesn't hold yet, such as one made on demand.
bool PackageWaits(int groupId) {
    return UserStore::Ins()->FindGroup(groupId) && UserStore::Ins()->HaveFreePackage(groupId);
}

bool ShopItemWaits(int shopId) {
    const auto shop = UserShop::Ins()->Find(shopId);
    return shop && shop->HaveFreeItem();
}

} // namespace

REGISTER_CLASS(UINotify);

void UINotify::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("notify", notify);
    f.Optional("achievementGroupId", achievementGroupId);
    f.Optional("questGroupId", questGroupId);
    f.Optional("shopId", shopId);
    f.Optional("iapGroupId", iapGroupId);
    f.Optional("questId", questId);
}

void UINotify::OnStart() {
    switch (notify) {
        case NotifyType::Achievement:
            // The lambda captures this and not the id, so the test reads the field as it is at
            // that moment, while the scope is fixed when subscribing.
            return Watch(*UserAchievement::Ins(), achievementGroupId.ToString(),
                         [this] { return AchievementWaits(achievementGroupId); });
        case NotifyType::QuestGroup:
            return Watch(*UserQuest::Ins(), questGroupId.ToString(), [this] { return QuestGroupWaits(questGroupId); });
        case NotifyType::BattlePass:
            return Watch(*UserArena::Ins(), "", [] { return UserArena::Ins()->HaveRewardCanClaim(); });
        case NotifyType::IAP:
            return Watch(*UserStore::Ins(), iapGroupId.ToString(), [this] { return PackageWaits(iapGroupId); });
        case NotifyType::Shop:
            return Watch(*UserShop::Ins(), shopId.ToString(), [this] { return ShopItemWaits(shopId); });
        case NotifyType::Quest:
            return Watch(*UserQuest::Ins(), questId.ToString(), [this] { return QuestWaits(questId); });
    }
}

// The test is copied into the callback, since the parameter is gone by the time a notification
// comes.
void UINotify::Watch(BaseUserData& data, const std::string& scope, std::function<bool()> isWaiting) {
    data.Subscribe(scope, this, [this, isWaiting] { SetActive(isWaiting()); });
}

} // namespace zelto
