// Counts the loaded ads of one format, and their revenue, into the player's stats.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AdsECPM : public Component {
public:
    // The price of a thousand ads so far, and its band from 0 to 4.
    float CalculateECPMValue() const;
    int DeterminateECPMGroup() const;
    float GetTotalRevenue() const;
    // Those that count towards the price.
    float GetImpressionCount() const;
    // Adds to the stored count and revenue.
    void AddValueImpressionCount(int count) const;
    void AddValueImpressionRevenue(float revenue) const;

    void OnImpressionDataReady(const std::string& format, float revenue) {
        OnAdStateChanged(format, revenue, "TestAds");
    }

protected:
    struct Rules;
    virtual const Rules& GetRules() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAdStateChanged(const std::string& format, float revenue, std::string_view context);
};

class BannerAdsECPM : public AdsECPM {
    const Rules& GetRules() const override;
};

class InterstitialAdsECPM : public AdsECPM {
    const Rules& GetRules() const override;
};

class RewardAdsECPM : public AdsECPM {
    const Rules& GetRules() const override;
};

// Lists the trackers of its node.
class AdsECPMManager : public Component {
public:
    static inline std::vector<Ref<AdsECPM>> trackers;

private:
    void OnCreate() override;
};
