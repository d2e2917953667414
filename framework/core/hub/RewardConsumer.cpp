/*
 * Pays rewards into the player data and records what was given. A Grant applies the rewards one by
 * one, multiplies their amounts and lists them in a ConsumedRewards; Finish then saves what was
 * touched and hands the record on to listeners and caller. A reward whose id isn't found is logged
 * and left out of the record, while the rest is still paid. The ConsumeReward that takes such a
 * record pays from it again.
 */
#include "framework/core/hub/RewardConsumer.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

// Names the source for the currency reports only; the record itself keeps its empty source.
std::string SourceOf(const ConsumedRewards& result) {
    return result.source.empty() ? "reward" : result.source;
}

// Logged on every path, the lone chest's too: a chest that the catalogue has lost would otherwise pay nothing unseen.
const ChestDetail* FindChest(const ChestReward& reward) {
    const ChestDetail* chest = ChestAsset::Ins()->Find(reward.contentId);
    if (!chest) Log::Error("Can not apply Chest Reward with id {}", reward.contentId);
    return chest;
}

// As one, so that a kill never keeps a grant's currencies and loses its items or stats.
void SaveTouched(bool currencies, bool inventory, bool profile) {
    const LocalData::Together together;
    if (currencies) UserCurrency::Ins()->Save();
    if (inventory) UserInventory::Ins()->Save();
    if (profile) UserData::Ins()->Save();
}

// Such a chest is opened as a chest, with its own action and event. A chest beside 100 coins isn't
// alone, and one with useKey pays keys instead of its content.
bool IsLoneChest(const RewardDetail& bundle) {
    return bundle.chests.size() == 1 && bundle.Rewards().size() == 1 && !bundle.chests.front().useKey;
}

// One grant under way. Another may run in the middle of it, when a quest that it completes pays out.
class Grant {
public:
    Grant(int multiply, const std::string& source, const std::string& sourceContent) : multiply(multiply) {
        result->source = source;
        result->sourceContent = sourceContent;
    }

    // This order is also the order of the entries in the record.
    void Apply(const RewardDetail& bundle) {
        ApplyEach(bundle.chests);
        ApplyEach(bundle.currencies);
        ApplyEach(bundle.items);
        ApplyEach(bundle.stats);
    }

    // Adds the chest's content, not the chest, to the record: what it held appears as plain
    // currencies and items.
    void Apply(const ChestDetail& chest) {
        const ChestContent& content = ChestAsset::Ins()->GetActualChestContent(chest);
        ApplyEach(content.currencies);
        ApplyEach(content.items);
    }

    RewardConsumer::Result Finish(std::string_view title) const {
        // A Chest entry stands for keys, which the inventory holds, so it calls for the same save
        // as an item.
        SaveTouched(result->Contains(RewardType::Currency),
                    result->Contains(RewardType::Item) || result->Contains(RewardType::Chest),
                    result->Contains(RewardType::Stat));
        if (GlobalConfig::Ins()->VerboseLog()) {
            Log::Info("{}", title);
            for (const auto& entry : result->list) Log::Info("\t{}", entry->ToString());
        }
        return result;
    }

private:
    template <class Reward>
    void ApplyEach(const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards) Apply(reward);
    }

    // Widened before the product: 2,000,000,000 times 2 would overflow an int, but here becomes
    // 4,000,000,000 and is then held to 2,147,483,647.
    int Multiplied(int amount) const { return Saturate<int>(int64_t{amount} * multiply); }

    void Apply(const ChestReward& reward) {
        const ChestDetail* chest = FindChest(reward);
        if (!chest) return;
        // The content joins this grant's record and multiplier. Unlike OpenChest, this reports no
        // action and raises no onChestOpened.
        if (!reward.useKey) return Apply(*chest);
        // The amount is drawn once and then multiplied: a draw of 3 with a multiplier of 2 gives 6
        // keys, not the sum of two draws.
        const int keys = Multiplied(reward.amount.RandomInt());
        UserInventory::FindOrCreateChestKey(chest->id)->AddAmount(keys);
        result->list.push_back(std::make_shared<ChestKeyConsumedReward>(reward.Icon(), *chest, keys));
    }

    void Apply(const CurrencyReward& reward) {
        const Ref<Currency> currency = UserCurrency::Get(reward.contentId);
        if (!currency) return Log::Error("Can not apply Currency Reward with id {}", reward.contentId);
        const int amount = Multiplied(reward.amount.RandomInt());
        currency->AddValue(amount, false, SourceOf(*result), result->sourceContent);
        result->list.push_back(std::make_shared<CurrencyConsumedReward>(reward.Icon(), currency, amount));
    }

    void Apply(const ItemReward& reward) {
        // False is an ordinary outcome here, so nothing is given, recorded or logged.
        if (!reward.RandomAbilityAdd()) return;
        const int amount = Multiplied(reward.amount.RandomInt());
        if (reward.type == ItemRewardType::Specific) return GiveItem(reward.contentId, reward.stats, amount);

        const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(reward.contentId);
        // A missing table and a draw without a result both end as null, and share the error below.
        // The draw settles which item and stats are given, while the amount stays the reward's
        // own.
        const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
        if (!drawn) return Log::Error("Can not draw a Random Item Reward from table {}", reward.contentId);
        GiveItem(drawn->contentId, drawn->stats, amount);
    }

    void GiveItem(int detailId, const std::vector<DistinctStat>& stats, int amount) {
        const ItemDetail* detail = ItemAsset::Ins()->Find(detailId);
        // FindOrCreate needs a real detail, so an unknown id skips it and ends in the same error
        // as an item that couldn't be made.
        const Ref<Item> item = detail ? UserInventory::FindOrCreate(*detail, stats) : nullptr;
        if (!item) return Log::Error("Can not apply Random Item Reward with Item Id {}", detailId);
        item->AddAmount(amount);
        result->list.push_back(std::make_shared<ItemConsumedReward>(item, amount));
    }

    void Apply(const StatReward& reward) {
        const int value = Multiplied(reward.value);
        // The multiplier applies to both kinds: a value of 5 with a multiplier of 2 sets the stat
        // to 10 under Override, and otherwise adds 10.
        const auto change = reward.applyType == ApplyType::Override ? UserData::SetStat : UserData::AddStat;
        if (!change(reward.contentId, value))
            return Log::Error("Can not apply Stat Reward with id {}", reward.contentId);
        result->list.push_back(
            std::make_shared<StatConsumedReward>(reward.contentId, value, reward.displayName, reward.Icon()));
    }

    int multiply;
    // A record of its own for each grant, not one cleared at every grant: a screen that shows a grant later, as the
    // rewards popup does, would otherwise show the next one's.
    RewardConsumer::Result result = std::make_shared<ConsumedRewards>();
};

} // namespace

RewardConsumer::Result RewardConsumer::ConsumeReward(const RewardDetail& reward, int multiply,
                                                     const std::string& source, const std::string& sourceContent) {
    // Nothing is paid and no event is raised, so callers must expect null.
    if (multiply < 1) return nullptr;
    // OpenChest raises its own event in place of onRewardConsumed, and its record names the chest
    // as source, not the caller's. An unknown chest gives an empty record rather than null.
    if (IsLoneChest(reward)) {
        const ChestDetail* chest = FindChest(reward.chests.front());
        return chest ? OpenChest(*chest, multiply)
                     : std::make_shared<ConsumedRewards>(ConsumedRewards{source, sourceContent, {}});
    }

    Grant grant(multiply, source, sourceContent);
    grant.Apply(reward);
    const Result result = grant.Finish("Consume Reward");
    onRewardConsumed(result);
    return result;
}

RewardConsumer::Result RewardConsumer::ConsumeIAPPackage(const std::string& productId, const IAPPackage& package,
                                                         const RewardDetail& reward, int multiply) {
    // The product id travels as the source's content, so the currencies paid can be traced to the
    // product.
    Grant grant(multiply, "iap", productId);
    grant.Apply(reward);
    const Result result = grant.Finish("Consume IAP Package");
    onIAPPackageConsumed(package, result);
    return result;
}

RewardConsumer::Result RewardConsumer::OpenChest(const ChestDetail& chest, int multiply, const OnDone& onCompleted) {
    // Reported before the content is paid. A quest that this completes may pay out first, in a
    // Grant and record of its own.
    CoreHandler::DoAction(ActionDefinition::OpenChestAction(chest.id));
    Grant grant(multiply, "chest", chest.name);
    grant.Apply(chest);
    const Result result = grant.Finish("Open Chest");
    // A listener takes over the duty to call onCompleted. Without one it is called here, or the
    // caller would wait for nothing.
    onChestOpened.HasHandlers() ? onChestOpened(chest, result, onCompleted) : onCompleted(result);
    return result;
}

RewardConsumer::Result RewardConsumer::OpenChest(const ChestDetail& chest, const OnDone& onCompleted) {
    return OpenChest(chest, 1, onCompleted);
}

// Pays a finished record once more, without a new record or event. The recorded amounts already
// hold the first grant's multiplier, so an entry of 50 adds 50 and makes 100 in all.
void RewardConsumer::ConsumeReward(const ConsumedRewards& consumedRewards) {
    const std::string source = SourceOf(consumedRewards) + "_x2";
    bool currencies = false;
    bool inventory = false;
    bool profile = false;
    for (const std::shared_ptr<ConsumedReward>& entry : consumedRewards.list) {
        if (const auto* money = dynamic_cast<const CurrencyConsumedReward*>(entry.get())) {
            money->currency->AddValue(money->amount, false, source, consumedRewards.sourceContent);
            currencies = true;
        } else if (const auto* goods = dynamic_cast<const ItemConsumedReward*>(entry.get())) {
            // An entry whose item reference is empty is skipped, and doesn't by itself cause a
            // save of the inventory.
            if (goods->item) goods->item->AddAmount(goods->amount);
            inventory = inventory || goods->item;
        } else if (const auto* stat = dynamic_cast<const StatConsumedReward*>(entry.get())) {
            // AddStat must stand to the left of ||. The other way round, the first success would
            // keep the later stats from being added.
            profile = UserData::AddStat(stat->statId, stat->value) || profile;
        }
    }
    // The second grant was paid for, with an ad: its items and stats are kept at once, as its currencies are.
    SaveTouched(currencies, inventory, profile);
}

} // namespace zelto
