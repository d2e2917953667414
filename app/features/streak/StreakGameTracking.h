// Reports the cash streak to analytics. Every event begins with the run's mode and tier, its rung and its level.
#pragma once

#include <string_view>

#include "framework/core/singletons/SingletonMono.h"

namespace zelto::ads {
struct AdRevenue;
}

namespace Feature::Streak {

// The instance is there to report every paid ad impression, in a run or not.
class StreakGameTracking : public zelto::SingletonMono<StreakGameTracking> {
public:
    static void SendStartMilestone(int attemptNum);
    static void SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause, int attemptNum,
                                      int continueNum);
    static void SendEndMilestone(int attemptNum, int useItemNum, int playTime, int actionNum, int continueNum,
                                 std::string_view loseCause, bool win);
    static void SendUseBooster(std::string_view itemUsed);
    static void SendAdsImpression(const zelto::ads::AdRevenue& revenue);

private:
    void OnCreate() override;
    void OnAdRevenuePaid(const zelto::ads::AdRevenue& revenue) { SendAdsImpression(revenue); }
};

} // namespace Feature::Streak
