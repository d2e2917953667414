// The leaderboard service's actions. None fails its task: a read answers with a code, and a write only logs.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/store/leaderboards/LeaderboardProtocol.h"

namespace zelto::LeaderboardRestAPI {

using Reply = Task<LeaderboardDataInternal>;

// Takes the base address afresh from the selected profile.
void UpdateURL();
std::string GetRequestUrl(std::string_view action);
// "GAME:BOARD". Throws when either is empty.
std::string ToServerId(const std::string& leaderboardId);

Reply LoadTopScores(const std::string& userId, const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                    LeaderboardTimeForm timeForm, int maxRow);
Reply LoadCenterScores(const std::string& userId, const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                       LeaderboardTimeForm timeForm, int maxRow);
Reply LoadMoreScore(const std::string& userId, const ScorePageToken& nextPageToken, LeaderboardTimeForm timeForm,
                    int maxRow);
Reply LoadScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow);
Reply LoadScoresByRange(const std::string& leaderboardId, uint64_t minScore, uint64_t maxScore, int fromRow,
                        int maxRow);

Task<> ReportScoreAsync(const std::string& userId, const BoardIds& boards, uint64_t score, const std::string& metadata,
                        bool isOverride);
Task<> UpdateDataAsync(const std::string& userId, const BoardIds& boards, const std::string& userName,
                       const std::string& metadata);
Task<> UpdateMetadataAsync(const std::string& userId, const BoardIds& boards, const std::string& metadata);
Task<> UpdateNameAsync(const std::string& userId, const BoardIds& boards, const std::string& userName);

Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId);
Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId,
                                                 std::string leaderboardUrl);

} // namespace zelto::LeaderboardRestAPI
