// What a layer puts in place of a catalogue's records. Each can start as a snapshot of the record that it replaces.
#pragma once

#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/definitions/shop/ShopDetail.h"

namespace zelto {

// Declaring these is enough, since they are used here only by reference or pointer; the .cpp file
// includes their full definitions.
struct BattlePassLevel;
struct IAPPackage;
struct IAPPackageGroup;
struct OnlineRewardDetail;
struct QuestDetail;
struct QuestGroupDetail;

// Keeps no name, so chestId is the one link back to the chest.
struct ChestLayer : Cloneable {
    ChestLayer() = default;
    explicit ChestLayer(const ChestDetail& chest);
    void Describe(Fields& f);

    int chestId = 0;
    ChestContent content;
};

// Of a quest, a layer can change only the reward. The name is a copy from when the snapshot was
// made and doesn't follow a later rename.
struct QuestLayer : Cloneable {
    QuestLayer() = default;
    explicit QuestLayer(const QuestDetail& quest);
    void Describe(Fields& f);

    std::string name;
    int questId = 0;
    RewardDetail reward;
};

struct QuestGroupLayer : Cloneable {
    QuestGroupLayer() = default;
    QuestGroupLayer(const QuestGroupDetail& group, const std::vector<const QuestDetail*>& originals);
    void Describe(Fields& f);

    std::string name;
    int groupId = 0;
    std::vector<QuestLayer> quests;
};

struct ShopLayer : Cloneable {
    ShopLayer() = default;
    ShopLayer(const ShopDetail& shop, const std::vector<const ShopItemDetail*>& originals);
    void Describe(Fields& f);

    std::string name;
    int shopId = 0;
    // Whole records, so any field of a shop item can differ in a layer.
    std::vector<ShopItemDetail> shopItems;
};

struct IAPPackageLayer : Cloneable {
    IAPPackageLayer() = default;
    explicit IAPPackageLayer(const zelto::IAPPackage& package);
    void Describe(Fields& f);
    // This method hides the struct of the same name inside the class, so the struct has to be
    // written zelto::IAPPackage here.
    const zelto::IAPPackage* IAPPackage() const;

    std::string name;
    int iapPackageId = 0;
    std::vector<RewardDetail> rewards;
};

struct IAPPackageGroupLayer : Cloneable {
    IAPPackageGroupLayer() = default;
    IAPPackageGroupLayer(const IAPPackageGroup& group, const std::vector<const IAPPackage*>& originals);
    void Describe(Fields& f);

    std::string name;
    int groupId = 0;
    int iapLinkedLayer = NoId; // another layer, whose override applies instead
    std::vector<IAPPackageLayer> packages;
};

// Keyed by the level's number and not by an id; ArenaAsset::GetLevelLayer searches by it.
struct BattlePassLevelLayer : Cloneable {
    BattlePassLevelLayer() = default;
    explicit BattlePassLevelLayer(const BattlePassLevel& original);
    void Describe(Fields& f);

    int level = 0;
    RewardDetail reward;
    RewardDetail premiumReward;
};

struct OnlineRewardLayer : Cloneable {
    OnlineRewardLayer() = default;
    explicit OnlineRewardLayer(const OnlineRewardDetail& step);
    void Describe(Fields& f);

    // The id of the step that these rewards replace; it stays 0 unless made from a step or set.
    int onlineRewardId = 0;
    std::vector<RewardDetail> rewards;
};

// Carries a layerId for a single reward, where LayerRewardList gives one layerId to a whole list.
struct LayerRewardDetail : RewardDetail {
    using RewardDetail::RewardDetail;
    void Describe(Fields& f) override;

    int layerId = 0;
};

// LayerHelper::GetRewards picks one of these by layerId. It returns null when no list has the id,
// which differs from a list that is there but holds no rewards.
struct LayerRewardList {
    void Describe(Fields& f);

    int layerId = 0;
    std::vector<RewardDetail> rewards;
};

} // namespace zelto
