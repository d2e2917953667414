// Turns the player's gains into requests, and holds them until a CollectHandler plays them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/ui/collecting/CollectRequest.h"

struct ConsumedReward;

namespace zelto {

class ChestKey;
class Item;

class CollectingManager : public SingletonMono<CollectingManager>, public IObservable {
public:
    using Requests = std::vector<std::shared_ptr<CollectRequest>>;

    // While pushed, rewards fly although the popup queue isn't empty. A pop without a push throws.
    static void PushAllowPopup();
    static void PopAllowPopup();
    bool AllowPopupCollect() const { return !allowFlags.empty(); }

    // Off while a screen runs its own animation. Requests are recorded all the same.
    bool AllowCollect() const { return allowCollect; }
    void SetAllowCollect(bool allow) { allowCollect = allow; }

    // Starts listening to the player data.
    void Init();
    void AddIgnoredCurrency(int currencyId) { ignoreCurrencies.insert(currencyId); }
    void RemoveIgnoredCurrency(int currencyId) { ignoreCurrencies.erase(currencyId); }
    bool IsIgnoredCurrency(int currencyId) const { return ignoreCurrencies.contains(currencyId); }

    // The observer is notified at once.
    void Subcribe(IObserver* observer, CollectType type);
    void Unsubcribe(const IObserver* observer) { provider.Unsubscribe(observer); }
    void Notify(CollectType type);
    void NotifyAll();

    void AddRequest(std::shared_ptr<CollectRequest> request, bool notify);
    // Joins a waiting request of the same currency.
    void AddRequest(const CollectCurrency& request, bool notify);
    // Takes chests only, and notifies nobody.
    void AddRequest(const ConsumedReward& reward);

    // These give nothing when no request matches.
    Requests Find(CollectType type, bool andRemove);
    Requests FindItems(ItemDefinitionId definitionId, bool andRemove);
    std::shared_ptr<CollectCurrency> FindCurrency(CurrencyId currencyId, bool andRemove);
    std::shared_ptr<CollectStat> FindStat(int statId, bool andRemove);

    void RemoveCurrency(CurrencyId currencyId) { FindCurrency(currencyId, true); }
    void RemoveItems(ItemDefinitionId definitionId) { FindItems(definitionId, true); }
    void RemoveStat(int statId);

private:
    void OnCurrencyAdded(Currency& currency);
    void OnItemAdded(Item& item, int amount);
    void OnChestKeyUpdated(ChestKey& key, int change);

    std::map<CollectType, Requests> requests;
    std::vector<bool> allowFlags;
    std::set<int> ignoreCurrencies;
    bool allowCollect = true;
    bool isInitialised = false;
    ObserverProvider<CollectingManager> provider;
};

} // namespace zelto
