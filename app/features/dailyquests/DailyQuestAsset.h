// The daily quests' settings: their switch, and which groups stand in for one whose game is off.
#pragma once

#include <vector>

#include "framework/core/singletons/SingletonScriptObject.h"

namespace Feature::DailyQuest {

struct DailyQuestGroupConfig {
    void Describe(Fields& f);

    int groupId = 0;
    bool isFallback = false;
};

class DailyQuestAsset : public zelto::SingletonScriptObject<DailyQuestAsset> {
public:
    bool IsFallbackGroup(int groupId) const;
    void SetFallbackGroup(int groupId, bool isFallback);
    void Describe(Fields& f) override;

    // Off, the button hides. Results are recorded either way.
    bool enable = false;

private:
    std::vector<DailyQuestGroupConfig> groups;
};

} // namespace Feature::DailyQuest
