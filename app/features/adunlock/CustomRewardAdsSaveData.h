// How many ads are still to be watched for each unlock.
#pragma once

#include <string>
#include <vector>

#include "framework/core/playerdata/BaseUserData.h"

struct AdsEntry {
    void Describe(Fields& f);

    std::string key;
    int count = 0;
};

class CustomRewardAdsSaveData : public zelto::BaseUserData {
public:
    static Ref<CustomRewardAdsSaveData> Ins();

    int GetCount(const std::string& key, int defaultCount) const;
    // Saves at once.
    void SetCount(const std::string& key, int count);

    void Describe(Fields& f) override;

private:
    std::vector<AdsEntry> adsEntries;
};
