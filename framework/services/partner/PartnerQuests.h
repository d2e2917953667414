// The partner service's records of its quests and of a player's progress in them, for reading its replies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/time/DateTime.h"

// Fields is only taken by reference here, so a declaration is enough and users of these records
// needn't include its header. The inline namespace has to match the one it is defined in.
inline namespace engine {
class Fields;
}

namespace pocket_offer {

struct QuestCondition {
    void Describe(Fields& f);

    std::string key;
    // The numbers start at zero, so a zero can't be told from a field that was never filled in.
    int target = 0;
    std::string unit;
    std::string description;
};

struct QuestAction {
    void Describe(Fields& f);

    std::string typeId;
    std::string intentUrl;
    std::string credentialType;
};

struct Quest {
    void Describe(Fields& f);

    std::string id;
    std::string name;
    std::string description;
    std::string gameId;
    std::string campaignId;
    std::string questType;
    std::vector<QuestCondition> conditions;
    std::vector<QuestAction> actions;
    // Kept as plain text, like status below, so a word this code doesn't know is held as it came.
    std::string lifecycleStatus;
};

struct ConditionProgress {
    void Describe(Fields& f);

    std::string conditionKey;
    int currentValue = 0;
    int targetValue = 0;
    bool completed = false;
    // Optional, so that "not completed yet" stays apart from any real time.
    std::optional<DateTime> completedAt;
};

struct ActionProgress {
    void Describe(Fields& f);

    std::string actionTypeId;
    bool completed = false;
    std::optional<DateTime> completedAt;
};

struct QuestUserTracking {
    void Describe(Fields& f);

    std::string id;
    std::string userId;
    std::string gameId;
    std::string campaignId;
    std::string questId;
    std::string status;
    bool verified = false;
    std::vector<ConditionProgress> conditionProgress;
    std::vector<ActionProgress> actionProgress;
    // Unlike completedAt, these two have a value even when none was read, so a default DateTime
    // may mean that the field was absent.
    DateTime createdAt;
    DateTime updatedAt;
};

// The paging of a list: items holds one page, and these numbers place it in the whole.
struct QuestMeta {
    void Describe(Fields& f);

    int total = 0;
    int page = 0;
    int limit = 0;
    int totalPages = 0;
};

struct QuestUserTrackingListData {
    void Describe(Fields& f);

    std::vector<QuestUserTracking> items;
    QuestMeta meta;
};

struct QuestUserTrackingListResponse {
    void Describe(Fields& f);

    int code = 0;
    QuestUserTrackingListData data;
    std::string message;
};

struct UpdateQuestProgressRequest {
    void Describe(Fields& f);

    std::string questId;
    std::string conditionKey;
    int value = 0;
};

struct UpdateQuestProgressResponse {
    void Describe(Fields& f);

    int code = 0;
    // Left as a raw Value, so a reply of any shape can be held without a record for it.
    Value data;
    std::string message;
};

// Wraps a payload carried as a single string. Its contents have to be deciphered and parsed before
// one of the records above can be read from them.
struct EncryptedQuestData {
    void Describe(Fields& f);

    std::string data;
};

} // namespace pocket_offer
