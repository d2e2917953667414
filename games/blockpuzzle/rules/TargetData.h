// A level's goal: a score, gems to collect, or both. Level files and the goal views speak of it.
#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

struct GoalItemEntry {
    void Describe(Fields& f) {
        f.Optional("goalItem", goalItem);
        f.Optional("count", count);
    }
    bool operator==(const GoalItemEntry&) const = default;

    // A `GoalItemType`, kept as the file's number.
    int goalItem = 0;
    int count = 0;
};

struct TargetData {
    void Describe(Fields& f) {
        f.Optional("TargetType", TargetType);
        f.Optional("score", score);
        f.Optional("goalItems", goalItems);
    }

    // A `TargetType`, kept as the file's number: a number that is none of the three wins nothing.
    int TargetType = 0;
    int score = 0;
    std::vector<GoalItemEntry> goalItems;
};

// A later entry for the same gem replaces an earlier one.
GoalTable GoalItemListToDict(const std::vector<GoalItemEntry>& entries);
std::vector<GoalItemEntry> GoalItemDictToList(const GoalTable& goals);

} // namespace tevrinquass
