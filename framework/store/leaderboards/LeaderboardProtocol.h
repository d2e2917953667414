// What selects a leaderboard's list, and what the service answers.
#pragma once

#include "engine/core/Value.h"
#include "framework/store/leaderboards/LeaderboardScore.h"

namespace zelto {

// These travel as their numbers.
enum class LeaderboardTimespan { Daily, Monthly, Weekly, AllTime };
enum class LeaderboardTimeForm { Current, Last };
enum class PageDirection { Forward = 1, Backward };

struct ScorePageToken {
    std::string leaderboardId;
    LeaderboardTimespan timespan = LeaderboardTimespan::AllTime;
    PageDirection direction = PageDirection::Forward;
    // The first row of the next page, from 0.
    int markedRow = 0;
};

// The reply to every request for a list.
struct LeaderboardDataInternal {
    static constexpr int ClientFailure = -1;
    static constexpr int UnknownRange = -1;

    bool Succeeded() const { return code == 0; }

    int code = 0;
    ScoreList scores;
    ScoreRow playerScore;
    // How many rows the whole list has.
    int maxRange = UnknownRange;
    std::string errorMessage;
};

// The "data" of the actions that update a player's row, written in this order under these names.
struct LeaderboardUserData {
    Value ToValue() const { return Value::Map{{"userId", userId}, {"userName", userName}, {"metadata", metadata}}; }
    std::string ToString() const { return userId + ":" + userName; }

    std::string userId;
    std::string userName;
    std::string metadata;
};

struct GameIdResult {
    void Describe(Fields& f) {
        f.Optional("code", code);
        f.Optional("appId", appId);
    }

    int code = 0;
    std::string appId;
};

// The board, or the list of boards, that a write goes to. The service has an action for each of the two.
struct BoardIds {
    BoardIds(const char* id) : ids{id} {}
    BoardIds(std::string id) : ids{std::move(id)} {}
    BoardIds(std::vector<std::string> ids) : ids(std::move(ids)), isList(true) {}

    std::vector<std::string> ids;
    bool isList = false;
};

} // namespace zelto
