// What CoreHandler asks of quests, tracks, seasons and daily rewards, which fill these in. It keeps the order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"

namespace zelto {

struct ActionData;
struct ProgressDetail;

struct ProgressionHooks {
    // The action and its count.
    static inline Callback<const ActionData&, int64_t> doQuestAction;

    static inline Callback<> updateSeason;
    // The argument says whether the login began a new day.
    static inline Callback<bool> updateOnlineRewardLogin;
    static inline Callback<> updateQuestLogin;
    // Calls its argument once the quest groups have been refreshed.
    static inline Callback<Callback<>> updateQuestNewDayLogin;
    static inline Callback<> updateGatchaNewDayLogin;

    // Each takes the track's id first.
    static inline Callback<int, const ProgressDetail&> unlockProgress;
    static inline Callback<int, const std::vector<const ProgressDetail*>&> unlockPremiumProgresses;
    // True only the first time.
    static inline std::function<bool(int)> unlockPremium = [](int) { return false; };
};

} // namespace zelto
