// What CoreHandler asks of the shops, the store and the purchase offers, which fill these in. It keeps the order.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace zelto {

struct ActionData;

struct StoreHooks {
    static inline Callback<> initOfferTriggers;
    // The action and its count.
    static inline Callback<const ActionData&, int64_t> onUserAction;
    // The location's id.
    static inline Callback<int> onEnterLocation;

    static inline Callback<> updateShopLogin;
    // The argument says whether the login began a new day.
    static inline Callback<bool> updateStoreLogin;
    static inline Callback<> correctSyncShops;
    static inline Callback<> correctSyncStores;

    // At each login: remember the shops whose refresh is enabled.
    static inline Callback<> takeRefreshableShops;
    // Every half second: refresh those of them that are due.
    static inline Callback<> refreshDueShops;
};

} // namespace zelto
