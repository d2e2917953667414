/*
 * Keeps one package's stock, purchase count, promotion and picked rewards. Activation, done once,
 * can start the promotion and copy a reward variant into the package's own rewards, where random
 * items can be settled in advance. Until something is picked, the first variant answers instead.
 * The group is looked up through UserStore, so a package whose group isn't held takes the variants
 * of its own definition.
 */
#include "framework/store/packages/InStorePackage.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/packages/UserStore.h"

namespace zelto {
namespace {

constexpr double SecondsInMinute = 60;

// A table that yields nothing leaves the reward random, to be drawn when it is paid.
void Resolve(ItemReward& reward) {
    // A settled item becomes Specific, so a second pass leaves it as it is.
    if (reward.type != ItemRewardType::Random) return;
    const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(reward.contentId);
    const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
    if (!drawn) return;
    reward.contentId = drawn->contentId;
    reward.type = ItemRewardType::Specific;
}

} // namespace

// The end time starts in the past, so no promotion runs until Activate sets one.
InStorePackage::InStorePackage(const IAPPackage& definition)
    : DataObject(definition), promotionEndTime(Calendar::Today().AddDays(-1)), quantity(definition.quantity) {
    if (definition.activeOnLoad) Activate();
}

void InStorePackage::Describe(Fields& f) {
    DataObject::Describe(f);
    f.Optional("rewardId", rewardId);
    f.Optional("active", active);
    f.Optional("promotionEndTime", promotionEndTime);
    f.Optional("quantity", quantity);
    f.Optional("purchaseCount", purchaseCount);
    f.Optional("rewards", rewards);
}

const IAPPackage* InStorePackage::GetDetail() const {
    return IAPPackageAsset::Ins()->Find(detailId);
}

std::shared_ptr<InStorePackageGroup> InStorePackage::Group() const {
    return UserStore::Ins()->FindGroup(GroupId());
}

// Ask before UpdateBuy, which raises the count. A rotation makes the package anew with a count of
// 0, so its next purchase can double again.
bool InStorePackage::PaysDouble() const {
    const std::shared_ptr<InStorePackageGroup> group = Group();
    return group && group->Detail()->x2FirstBuy && purchaseCount == 0;
}

double InStorePackage::PromotionLastSeconds() const {
    return promotionEndTime.SecondsSince(Calendar::Now());
}

const std::string& InStorePackage::AvailableProductId() const {
    return InPromotion() ? Detail()->promotionProductId : OriginProductId();
}

bool InStorePackage::Activate() {
    // The flag is set and tested in one step, so a second call neither restarts the promotion nor
    // draws again.
    if (std::exchange(active, true)) return false;
    if (Detail()->promotedOnActive) {
        // A duration of 30 gives 30 * 60 = 1800 seconds from now.
        promotionEndTime = Calendar::Now().AddSeconds(Detail()->promotionDuration * SecondsInMinute);
    }
    // The variant comes first, as the next step settles the items inside it.
    PickVariant();
    PickRandomItems();
    return true;
}

void InStorePackage::UpdateBuy() {
    ++purchaseCount;
    // A stock of 0 or below stays as it is, so -1 remains unlimited.
    if (quantity > 0) --quantity;
}

const ::RewardDetail& InStorePackage::RewardDetail() const {
    return rewards ? *rewards : FirstVariant();
}

void InStorePackage::SetRewardId(int variant) {
    rewardId = std::max(0, variant);
    PickVariant();
    Announce();
}

void InStorePackage::RefreshRewards() {
    PickVariant();
    PickRandomItems();
    Announce();
}

const std::vector<::RewardDetail>& InStorePackage::Variants() const {
    const std::shared_ptr<InStorePackageGroup> group = Group();
    return group ? group->GetRewards(*Detail()) : Detail()->rewards;
}

const ::RewardDetail& InStorePackage::FirstVariant() const {
    // Static, so that the reference returned for an empty list stays valid.
    static const ::RewardDetail nothing;
    return Variants().empty() ? nothing : Variants().front();
}

void InStorePackage::PickVariant() {
    const std::vector<::RewardDetail>& variants = Variants();
    if (!Detail()->useMultiRewards || variants.empty()) return;
    if (Detail()->randomMultiRewards) {
        rewards = variants[Random::Rules().Index(variants.size())];
        return;
    }
    // Ids run from 0, so 3 is out of range for three variants; a negative one becomes huge in the
    // cast and is caught too.
    if (static_cast<size_t>(rewardId) >= variants.size()) {
        Log::Warning("Reward Id {} is out of range for package {}, reset to 0", rewardId, Detail()->name);
        rewardId = 0;
    }
    rewards = variants[static_cast<size_t>(rewardId)];
}

void InStorePackage::PickRandomItems() {
    if (!Detail()->specifyRandomItem) return;
    // Starts from a fresh copy, since items that an earlier pass made Specific would not be drawn
    // anew. With useMultiRewards, PickVariant makes that copy.
    if (!Detail()->useMultiRewards || !rewards) rewards = FirstVariant();
    for (ItemReward& item : rewards->items) Resolve(item);
}

void InStorePackage::Announce() const {
    UserStore::Ins()->DirtyAndNotify({std::to_string(detailId)});
}

} // namespace zelto
