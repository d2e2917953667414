// The local store's record of what was bought. Every change is written at once, so that a kill loses no payment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "platform/storage/SaveFile.h"

inline namespace engine {
class Fields;
}

namespace platform {

class OrderBook {
public:
    enum class State { Deferred, Pending, Confirmed };

    struct Entry {
        void Describe(Fields& f);

        std::string transactionId;
        std::string productId;
        State state = State::Pending;
        DateTime date; // UTC
    };

    OrderBook();

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(std::string_view transactionId) const;
    // The first order of the product that has been paid for.
    const Entry* FindPaid(std::string_view productId) const;

    Entry Add(const std::string& productId, State state);
    void SetState(std::string_view transactionId, State state);
    void Remove(std::string_view transactionId);

    void Describe(Fields& f);

private:
    void Save();

    SaveFile file{"local-store.json"};
    int orderCount = 0;
    std::vector<Entry> entries;
};

} // namespace platform
