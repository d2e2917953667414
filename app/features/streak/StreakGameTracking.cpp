/*
 * Builds each analytics event from the run's shared state and the caller's details, logs it and
 * sends it. The public methods only pack their arguments and go through Send, which reads
 * StreakGameSession at that moment, so an event has to be sent before the session is reset or
 * moves on. The instance listens for ad revenue and forwards it as one more event.
 */
#include "app/features/streak/StreakGameTracking.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakTrackingDefine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"

namespace Feature::Streak {

using namespace StreakTrackingDefine;

namespace {

// Only the log line spells booleans this way; the event keeps the Value itself.
std::string LogText(const Value& value) {
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.ToString();
}

void Send(const char* eventName, const Value::Map& details) {
    // A gameMode of "abc" with tier 2 gives "abc_2". With no tier chosen the suffix is
    // NoChallenge, as in "abc_-1".
    Value::Map contents{
        {kMilestoneMode, fmt::format("{}_{}", StreakGameSession::gameMode, StreakGameSession::selectedMode)},
        {kMilestoneIndex, StreakGameSession::currentStreak},
        {kLevel, StreakGameSession::level},
    };
    // Laid over the shared entries, so a detail with the same name replaces the shared value.
    for (const auto& [name, value] : details) contents[name] = value;

    std::string parameters;
    for (const auto& [name, value] : contents) parameters += fmt::format(" | {}: {}", name, LogText(value));
    Log::Info("[Tracking] {}{}", eventName, parameters);

    // The contents are moved away here, so the log text has to be built first.
    zelto::TrackingManager::SendEvent(eventName, std::move(contents));
}

} // namespace

REGISTER_CLASS(StreakGameTracking);

void StreakGameTracking::OnCreate() {
    // Impressions are reported only once this has run, so the singleton must exist before the
    // first ad pays.
    zelto::ads::Ads::onAdRevenuePaid.Add(this, &StreakGameTracking::OnAdRevenuePaid);
}

void StreakGameTracking::SendStartMilestone(int attemptNum) {
    Send(kStartMilestone, {{kAttemptNum, attemptNum}});
}

void StreakGameTracking::SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause,
                                               int attemptNum, int continueNum) {
    Send(kContinueMilestone, {{kPhase, phase},
                              {kItemUsed, itemUsed},
                              {kLoseCause, loseCause},
                              {kAttemptNum, attemptNum},
                              {kContinueNum, continueNum}});
}

void StreakGameTracking::SendEndMilestone(int attemptNum, int useItemNum, int playTime, int actionNum, int continueNum,
                                          std::string_view loseCause, bool win) {
    // Every detail goes out whatever the outcome, loseCause included when win is true.
    Send(kEndMilestone, {{kAttemptNum, attemptNum},
                         {kUseItemNum, useItemNum},
                         {kPlayTime, playTime},
                         {kActionNum, actionNum},
                         {kContinueNum, continueNum},
                         {kLoseCause, loseCause},
                         {kWin, win}});
}

void StreakGameTracking::SendUseBooster(std::string_view itemUsed) {
    Send(kUseBooster, {{kItemUsed, itemUsed}});
}

void StreakGameTracking::SendAdsImpression(const zelto::ads::AdRevenue& revenue) {
    // The ad type is sent by its enumerator's name, so renaming one changes what analytics
    // receives.
    Send(kAdsImpression, {{kAdPlatform, EnumName(revenue.adsType)},
                          {kMedium, revenue.adNetwork},
                          {kAdSource, revenue.adsSourceName},
                          {kAdUnitName, revenue.adUnit},
                          {kAdFormat, revenue.adsFormat},
                          {kCurrency, revenue.currencyCode},
                          {kValue, revenue.value}});
}

} // namespace Feature::Streak
