/*
 * Builds a layer's override records from catalogue records and lists their fields. Each
 * constructor keeps the original's id or level, which ties the override to what it replaces, and
 * takes its own copy of the contents, so later edits to the catalogue don't reach the snapshot.
 * The group and shop constructors get their members as a separate list of pointers, which they
 * read but don't keep.
 */
#include "framework/core/definitions/layers/LayerOverrides.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/BattlePassSeason.h"
#include "framework/core/definitions/progress/QuestDetail.h"
#include "framework/core/definitions/rewards/OnlineRewardAsset.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"

namespace zelto {

// The content is copied as it stands, without Clone.
ChestLayer::ChestLayer(const ChestDetail& chest) : chestId(chest.id), content(chest.content) {}

// The reward is cloned and not just copied, so that the layer's reward has an id of its own.
QuestLayer::QuestLayer(const QuestDetail& quest) : name(quest.name), questId(quest.id), reward(Clone(quest.reward)) {}

QuestGroupLayer::QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& originals)
    : name(group.name), groupId(group.id) {
    // Each quest goes through QuestLayer's constructor, which clones its reward. No pointer in the
    // list may be null; an empty list gives a group without quests.
    for (const QuestDetail* quest : originals) quests.emplace_back(*quest);
}

ShopLayer::ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& originals)
    : name(shop.name), shopId(shop.id) {
    // Unlike quests, shop items are kept as whole records, cloned one by one in the given order.
    for (const ShopItemDetail* item : originals) shopItems.push_back(Clone(*item));
}

IAPPackageLayer::IAPPackageLayer(const zelto::IAPPackage& package) : name(package.name), iapPackageId(package.id) {
    for (const RewardDetail& reward : package.rewards) rewards.push_back(Clone(reward));
}

// Looked up by id on each call, so it gives the catalogue's present package, whose rewards can
// differ from the ones held here.
const IAPPackage* IAPPackageLayer::IAPPackage() const {
    return IAPPackageAsset::Ins()->Find(iapPackageId);
}

IAPPackageGroupLayer::IAPPackageGroupLayer(const IAPPackageGroup& group,
                                           const std::vector<const IAPPackage*>& originals)
    : name(group.name), groupId(group.id) {
    // iapLinkedLayer stays at NoId, so a new snapshot stands for its own packages until a link is
    // set.
    for (const IAPPackage* package : originals) packages.emplace_back(*package);
}

// requireValue isn't taken over: a layer changes a level's rewards, not the value needed to reach
// it.
BattlePassLevelLayer::BattlePassLevelLayer(const BattlePassLevel& original)
    : level(original.level), reward(Clone(original.reward)), premiumReward(Clone(original.premiumReward)) {}

OnlineRewardLayer::OnlineRewardLayer(const OnlineRewardDetail& step) : onlineRewardId(step.id) {
    for (const RewardDetail& reward : step.rewards) rewards.push_back(Clone(reward));
}

void ChestLayer::Describe(Fields& f) {
    f.Optional("chestId", chestId);
    f.Optional("content", content);
}

void QuestLayer::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("questId", questId);
    f.Optional("reward", reward);
}

void QuestGroupLayer::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("groupId", groupId);
    f.Optional("quests", quests);
}

void ShopLayer::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("shopId", shopId);
    f.Optional("shopItems", shopItems);
}

void IAPPackageLayer::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("iapPackageId", iapPackageId);
    f.Optional("rewards", rewards);
}

void IAPPackageGroupLayer::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("groupId", groupId);
    f.Optional("iapLinkedLayer", iapLinkedLayer);
    f.Optional("packages", packages);
}

void BattlePassLevelLayer::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("reward", reward);
    f.Optional("premiumReward", premiumReward);
}

void OnlineRewardLayer::Describe(Fields& f) {
    f.Optional("onlineRewardId", onlineRewardId);
    f.Optional("rewards", rewards);
}

void LayerRewardDetail::Describe(Fields& f) {
    // The base part comes first, so the record reads as an ordinary reward with a layerId added.
    RewardDetail::Describe(f);
    f.Optional("layerId", layerId);
}

void LayerRewardList::Describe(Fields& f) {
    f.Optional("layerId", layerId);
    f.Optional("rewards", rewards);
}

} // namespace zelto
