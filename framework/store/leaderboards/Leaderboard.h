// The way to the leaderboards: it sends the player's scores and name, and loads and caches the lists.
#pragma once

#include "framework/store/leaderboards/LeaderboardData.h"

// No task fails. The loads share the cache's rows; those that give a pointer give its very list, or null on a failure.
namespace zelto::Leaderboard {

inline constexpr int kMaxRow = 25;
inline constexpr int UnknownRank = -1;

// These empty the boards' cached lists, except the daily ones.
void SubmitScore(const std::string& board, uint64_t score, bool isOverride);
Task<> SubmitScoreAsync(const BoardIds& boards, uint64_t score, const std::string& metadata, bool isOverride);

// These change the player's cached rows at once. Empty metadata does nothing.
Task<> UpdateName(const BoardIds& boards);
Task<> UpdateMetaData(const BoardIds& boards, const std::string& metadata);
// The name and the metadata.
Task<> UpdateUserData(const BoardIds& boards, const std::string& metadata);

template <Described Metadata>
Task<> UpdateMetaData(const BoardIds& boards, Metadata metadata) {
    return UpdateMetaData(boards, ToValue(metadata).ToJson());
}

template <Described Metadata>
Task<> UpdateUserData(const BoardIds& boards, Metadata metadata) {
    return UpdateUserData(boards, ToValue(metadata).ToJson());
}

using enum LeaderboardTimeForm;

// The top of a board, as far as it has been paged.
Task<std::shared_ptr<ScoreList>> LoadTopScores(std::string board, LeaderboardTimespan timeSpan,
                                               LeaderboardTimeForm timeForm = Current);
Task<std::shared_ptr<const LeaderboardData>> GetLeaderboardAsync(std::string board, LeaderboardTimespan timeSpan);
// Only the new rows. Start one at a time for each list. A failure ends the paging.
Task<ScoreList> LoadMoreScores(std::string board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm = Current);
bool HasAllScores(const std::string& board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm);

// The rows around the player, 21 at most.
Task<ScoreList> LoadCenterScores(std::string board, LeaderboardTimespan timeSpan, int maxRow,
                                 LeaderboardTimeForm timeForm = Current);
Task<ScoreRow> LoadMyScore(std::string board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm = Current);
bool HaveMyScore(const std::string& board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm = Current);
// As last seen in a centre list, so after a submission it is the rank from before. UnknownRank without such a list.
int GetLastRank(const std::string& board, LeaderboardTimespan timeSpan);

// The rows whose score lies in a window. Empty, not null, on a failure.
Task<std::shared_ptr<ScoreList>> LoadScoresByRange(std::string board, uint64_t minScore, uint64_t maxScore);
Task<ScoreList> LoadMoreScoresByRange(std::string board, uint64_t minScore, uint64_t maxScore);
bool HasAllScoresByRange(const std::string& board, uint64_t minScore, uint64_t maxScore);

// One page, past the caches.
Task<ScoreList> LoadScores(std::string board, LeaderboardTimespan timeSpan, int fromRow, int maxRow);

} // namespace zelto::Leaderboard
