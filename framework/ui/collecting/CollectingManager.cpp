/*
 * Keeps one list of requests for each CollectType, filled by events of the player's currencies and
 * inventory and by direct calls of AddRequest. Adding with notify tells the observers subscribed
 * to that type, and a handler then takes its requests out with andRemove. Init has to run before
 * the player data's events are heard, but requests can be added and found without it.
 */
#include "framework/ui/collecting/CollectingManager.h"

#include "engine/core/Enum.h"
#include "engine/core/maths/Numbers.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"

namespace zelto {

namespace {

using Requests = CollectingManager::Requests;

// Subscribing and notifying both get their scope here, so the two strings always agree.
std::string ScopeOf(CollectType type) {
    return std::string(EnumName(type));
}

template <class Request, class Id>
auto HasId(Id Request::* field, int id) {
    // The cast gives null for a request of another class, so a plain CollectRequest in the list is
    // passed over and not read as if it had the field.
    return [=](const std::shared_ptr<CollectRequest>& request) {
        const auto* typed = dynamic_cast<const Request*>(request.get());
        return typed && typed->*field == id;
    };
}

template <class Request, class Id>
std::shared_ptr<Request> FindFirst(Requests& list, Id Request::* field, int id, bool andRemove) {
    const auto matches = HasId(field, id);
    // The static cast holds because HasId has already checked the class of whatever matched.
    return std::static_pointer_cast<Request>(andRemove ? ListExt::Remove(list, matches) : ListExt::Find(list, matches));
}

} // namespace

REGISTER_CLASS(CollectingManager);

void CollectingManager::PushAllowPopup() {
    // The flags act as a nesting count: after two pushes and one pop one flag is left, and rewards
    // may still fly over popups.
    if (const Ref<CollectingManager> manager = Ins()) manager->allowFlags.push_back(true);
}

void CollectingManager::PopAllowPopup() {
    if (const Ref<CollectingManager> manager = Ins()) ListExt::Pop(manager->allowFlags);
}

void CollectingManager::Init() {
    // Sets the flag and reads its old value in one step, so a second call adds no second set of
    // listeners.
    if (std::exchange(isInitialised, true)) return;
    UserCurrency::Ins()->onCurrencyAdded.Add(this, &CollectingManager::OnCurrencyAdded);
    UserInventory::Ins()->onItemAdded.Add(this, &CollectingManager::OnItemAdded);
    UserInventory::Ins()->onChestKeyUpdated.Add(this, &CollectingManager::OnChestKeyUpdated);
}

void CollectingManager::OnCurrencyAdded(Currency& currency) {
    // Spends and ignored currencies leave no request.
    if (currency.Modifier() <= 0 || ignoreCurrencies.contains(currency.Id())) return;
    AddRequest(CollectCurrency(currency, Saturate<int64_t>(currency.Modifier())), true);
}

// Two gains of the same item wait as two requests, unlike those of a currency, and FindItems
// returns both.
void CollectingManager::OnItemAdded(Item& item, int amount) {
    const ItemDetail& detail = *item.Detail();
    AddRequest(std::make_shared<CollectItem>(detail.definitionId, amount, detail.icon, detail.UIPrefab()), true);
}

void CollectingManager::OnChestKeyUpdated(ChestKey& key, int change) {
    if (change <= 0) return;
    // A key without chest details still gets its request, with an empty sprite.
    const Sprite icon = key.ChestDetail() ? key.ChestDetail()->keyIcon : Sprite();
    AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, change, icon), true);
}

void CollectingManager::Subcribe(IObserver* observer, CollectType type) {
    provider.Subscribe(observer, {ScopeOf(type)});
    // Notifies only the new observer, so that it can take up what was recorded before it came
    // without waking the others.
    observer->OnNotify(*this, {ScopeOf(type)});
}

void CollectingManager::Notify(CollectType type) {
    provider.Notify(*this, {ScopeOf(type)});
}

void CollectingManager::NotifyAll() {
    using enum CollectType;
    // Lists the types by hand, so a new CollectType has to be added here as well.
    provider.Notify(*this, {ScopeOf(Currency), ScopeOf(Item), ScopeOf(ChestKey), ScopeOf(Stat)});
}

void CollectingManager::AddRequest(std::shared_ptr<CollectRequest> request, bool notify) {
    // Read before the move, which leaves the request pointer null.
    const CollectType type = request->type;
    requests[type].push_back(std::move(request));
    if (notify) Notify(type);
}

// A waiting gain of 30 and a new one of 20 become one request of 50, so the currency flies once.
// FindCurrency shares the stored request, and changing its amount here changes it in the store.
void CollectingManager::AddRequest(const CollectCurrency& request, bool notify) {
    const auto waiting = FindCurrency(request.currencyId, false);
    if (!waiting) return AddRequest(std::make_shared<CollectCurrency>(request), notify);
    waiting->amount += request.amount;
    if (notify) Notify(CollectType::Currency);
}

void CollectingManager::AddRequest(const ConsumedReward& reward) {
    if (reward.type != RewardType::Chest) return;
    // The request waits silently until a later signal, such as Notify or a change in the popup
    // queue, makes a handler look for it.
    AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, reward.amount, reward.icon), false);
}

Requests CollectingManager::Find(CollectType type, bool andRemove) {
    // Removing hands over the whole list and leaves an empty one. Otherwise the caller gets a copy
    // of the list, whose pointers still share the stored requests.
    return andRemove ? std::exchange(requests[type], {}) : requests[type];
}

Requests CollectingManager::FindItems(ItemDefinitionId definitionId, bool andRemove) {
    Requests& items = requests[CollectType::Item];
    const auto matches = HasId(&CollectItem::definitionId, definitionId);
    // Requests for other items keep their place in the store.
    return andRemove ? ListExt::RemoveAll(items, matches) : ListExt::FindAll(items, matches);
}

std::shared_ptr<CollectCurrency> CollectingManager::FindCurrency(CurrencyId currencyId, bool andRemove) {
    return FindFirst(requests[CollectType::Currency], &CollectCurrency::currencyId, currencyId, andRemove);
}

std::shared_ptr<CollectStat> CollectingManager::FindStat(int statId, bool andRemove) {
    return FindFirst(requests[CollectType::Stat], &CollectStat::statId, statId, andRemove);
}

// Drops every request of the stat, where FindStat with andRemove takes only the first.
void CollectingManager::RemoveStat(int statId) {
    std::erase_if(requests[CollectType::Stat], HasId(&CollectStat::statId, statId));
}

} // namespace zelto
