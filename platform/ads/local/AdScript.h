// How the local ad network treats one ad unit: the settings' "ads.units.ID", laid over "ads.all".
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdSource.h"

namespace platform {

struct AdScript {
    static AdScript For(const std::string& adUnit);

    // Calls one of the two after the delay, or neither for a silent unit.
    void AnswerLoad(const Owner& owner, std::function<void()> filled, std::function<void(const AdError&)> missed) const;
    AdInfo Info(std::string format) const;

    std::string adUnit;
    bool fill = true;
    bool silent = false; // a load never answers
    bool failShow = false;
    float delay = 0.1f;     // seconds that a load takes
    double revenue = 0.004; // US dollars for one impression
};

// Runs the answer of a stand-in after that many real seconds, and never in the frame of the question.
void AnswerLater(Owner owner, float seconds, std::function<void()> answer);

} // namespace platform
