// What the boot asks of the floors above, which fill these in. The steps keep the order.
#pragma once

#include "engine/core/Callback.h"

namespace zelto {

struct BootHooks {
    // Once the cloud services are ready.
    static inline Callback<> initAds;

    // Each calls CreateRemoteUpdater on its record, when the cloud mirror is on.
    static inline Callback<> linkUserProgress;
    static inline Callback<> linkUserQuest;
    static inline Callback<> linkUserShop;
    static inline Callback<> linkUserOnlineReward;
    static inline Callback<> linkUserArena;
    static inline Callback<> linkUserStore;
    static inline Callback<> linkUserTutorial;

    // After the login.
    static inline Callback<> initPurchases;
    static inline Callback<> handleAdsRemoteConfig;

    // At the end of each boot.
    static inline Callback<> openQuestProgressDrawer;
};

} // namespace zelto
