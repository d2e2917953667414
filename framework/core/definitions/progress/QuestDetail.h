// A quest, and the group that it is handed out in.
#pragma once

#include "framework/core/definitions/actions/ActionRequire.h"
#include "framework/core/definitions/actions/StatRequireDetail.h"
#include "framework/core/definitions/records/PeriodConfig.h"
#include "framework/core/definitions/rewards/PointReward.h"

namespace zelto {

enum class QuestGroupType { List, Slot };
enum class QuestRefeshType { None, OnTime, OnCompleted };
enum class DrawMethod { Table, Tab };

// It asks for `anyOf` when `useMultiActions` is set, else for `statRequire` when that names a stat, else for `require`.
struct QuestDetail : BaseData {
    QuestDetail() = default;
    QuestDetail(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

    void Describe(Fields& f) override;

    int groupId = 0;
    std::string displayName;
    std::string description;
    Sprite icon;
    bool activeOnLoad = true;
    bool removeOnClaimed = false;
    bool showAlways = false;
    int serverId = 0;
    ActionRequire require;
    ActionRequires anyOf; // "requires" in content
    bool useMultiActions = false;
    StatRequireDetail statRequire;
    RewardDetail reward;
    std::vector<int> activeOnCompleteds; // the quests that its claim activates
    int slot = 0;
    int point = 0;
    bool pointEnabled = false;
    bool silent = false; // its progress is not announced
    bool isNavigation = false;
    int navigationId = 0;
};

struct QuestGroupDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    int period = -1;
};

struct QuestRefreshConfig {
    void Describe(Fields& f);
    bool Enabled() const { return type != QuestRefeshType::None; }

    QuestRefeshType type = QuestRefeshType::None;
    PeriodConfig period;
    int maxQuest = -1; // how many a renewal of a List group picks; below 1 is all
};

struct QuestGroupDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    QuestRefreshConfig refreshConfig;
    bool activeOnLoad = true;
    bool removeOnCompleted = false;
    bool layerEnabled = false;
    int serverId = 0;
    QuestGroupType type = QuestGroupType::List;
    Sprite pointIcon;
    bool pointEnabled = false;
    bool pointRewardOnly = false; // a claim gives points instead of the quest's reward
    bool pointAutoClaimed = false;
    std::vector<PointReward> pointRewards;
    std::vector<int> activeOnCompleteds; // the groups that its completion activates
    DrawMethod drawMethod = DrawMethod::Tab;
    bool silent = false;
};

} // namespace zelto
