// The ads facade over the local network, with a record of what analytics and requests heard.
#pragma once

#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingEvent.h"
#include "tests/support/Harness.h"

namespace zelto::ads {

using enum AdsType;
using Answers = std::vector<bool>;
using Texts = std::vector<std::string>;

class AdsWorld : public testing::Test {
protected:
    // The main network serves each format from the unit "banner", "inter", "reward", "open" or "native". `changes`
    // replaces members of that configuration. It runs until every displayer has had time to load.
    void Start(const std::string& changes = "{}", float seconds = 7);
    // Scripts ad units: "{inter: {fill: false}}".
    static void Script(const std::string& units);
    static void SetRemote(const std::string& values);

    Callback<bool> Answer();
    static bool AdIsUp();
    static void CloseAd();
    static void LeaveAndReturn();
    static std::vector<Value> Reported(std::string_view eventName);

    Answers answers;
    LogCapture log;
};

} // namespace zelto::ads
