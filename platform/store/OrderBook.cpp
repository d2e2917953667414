/*
 * Keeps the list of orders in memory and mirrors it in a JSON file, through the same Describe
 * methods for reading and writing. The constructor loads the file, and each change then rewrites
 * the whole of it.
 */
#include "platform/store/OrderBook.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"

namespace platform {

void OrderBook::Entry::Describe(Fields& f) {
    f.Optional("transactionId", transactionId);
    f.Optional("productId", productId);
    f.Optional("state", state);
    f.Optional("date", date);
}

OrderBook::OrderBook() {
    const Value stored = file.LoadOrSetAside();
    // Anything but a map leaves the book empty.
    if (!stored.IsMap()) return;
    try {
        FromValue(stored, *this);
    } catch (const std::runtime_error& error) {
        Log::Warning("Can't read {}: {}", file.Path().string(), error.what());
        file.SetAside();
        // Reading may have failed halfway, so whatever was already filled in is dropped.
        orderCount = 0;
        entries.clear();
    }
}

void OrderBook::Describe(Fields& f) {
    f.Optional("orderCount", orderCount);
    f.Optional("orders", entries);
}

const OrderBook::Entry* OrderBook::Find(std::string_view transactionId) const {
    const auto found = std::ranges::find(entries, transactionId, &Entry::transactionId);
    return found == entries.end() ? nullptr : &*found;
}

// Confirmed and pending orders both count as paid.
const OrderBook::Entry* OrderBook::FindPaid(std::string_view productId) const {
    const auto found = std::ranges::find_if(entries, [productId](const Entry& entry) {
        return entry.productId == productId && entry.state != State::Deferred;
    });
    return found == entries.end() ? nullptr : &*found;
}

OrderBook::Entry OrderBook::Add(const std::string& productId, State state) {
    // The counter is saved with the orders and never goes down, so a removed order's id isn't
    // given out again: after "3" is removed, the next is still "4".
    entries.push_back({std::to_string(++orderCount), productId, state, Calendar::UtcNow()});
    Save();
    // A copy, since a later Add may move the entries in memory.
    return entries.back();
}

void OrderBook::SetState(std::string_view transactionId, State state) {
    for (Entry& entry : entries) {
        if (entry.transactionId == transactionId) entry.state = state;
    }
    Save();
}

void OrderBook::Remove(std::string_view transactionId) {
    std::erase_if(entries, [transactionId](const Entry& entry) { return entry.transactionId == transactionId; });
    Save();
}

void OrderBook::Save() {
    file.TrySave(ToValue(*this));
}

} // namespace platform
