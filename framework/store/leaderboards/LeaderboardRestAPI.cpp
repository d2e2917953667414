#include "framework/store/leaderboards/LeaderboardRestAPI.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/services/net/RestAPI.h"
#include "platform/backend/FormKey.h"
#include "platform/backend/LocalBackend.h"

namespace zelto::LeaderboardRestAPI {
namespace {

constexpr const char* kLoadTopScores = "top";
constexpr const char* kLoadCenterScores = "center";
constexpr const char* kLoadMoreScores = "more";
constexpr const char* kLoadScores = "scores";
constexpr const char* kLoadRangeScores = "range-scores";
constexpr const char* kRegister = "register";

struct WriteAction {
    const char* oneBoard;
    const char* severalBoards;
};
constexpr WriteAction kReportScoreV3{"report-v3", "reports-v3"};
constexpr WriteAction kUpdateData{"update", "update-datas"};
constexpr WriteAction kUpdateMeta{"update-meta", "update-metas"};
constexpr WriteAction kUpdateName{"update-name", "update-names"};

constexpr const char* ServicePath = "/leaderboard/";

std::string ServiceUrl() {
    return platform::ServiceAddress("leaderboard", GlobalConfig::Ins()->LeaderboardURL());
}

std::string& Url() {
    static std::string url = GlobalConfig::Ins()->SelectedProfile() ? ServiceUrl() + ServicePath : "";
    return url;
}

// The service is free in the case of its keys.
Value Member(const Value& record, std::string_view name) {
    for (const auto& [key, member] : record.Members()) {
        if (EqualsIgnoringCase(key, name)) return member;
    }
    return {};
}

ScoreRow ParseRow(const Value& row) {
    if (!row.IsMap()) return nullptr;
    return std::make_shared<LeaderboardScore>(LeaderboardScore{
        .userId = Member(row, "userId").ToString(),
        .userName = Member(row, "userName").ToString(),
        .value = ParseDouble(Member(row, "value").ToString()).value_or(0),
        .rank = Member(row, "rank").AsInt(),
        .metadata = Member(row, "metadata").ToString(),
    });
}

LeaderboardDataInternal ParseReply(const Value& body) {
    if (!body.IsMap()) throw std::runtime_error("The answer is no leaderboard");
    LeaderboardDataInternal reply{
        .code = Member(body, "code").AsInt(),
        .playerScore = ParseRow(Member(body, "playerScore")),
        .maxRange = Member(body, "maxRange").AsInt(LeaderboardDataInternal::UnknownRange),
        .errorMessage = Member(body, "errorMessage").ToString(),
    };
    const Value rows = Member(body, "scores");
    for (const Value& row : rows.Items()) {
        if (const ScoreRow score = ParseRow(row)) reply.scores.push_back(score);
    }
    return reply;
}

Reply Read(const char* action, std::string leaderboardId, KeyValues fields) {
    try {
        fields.emplace(fields.begin(), "id", ToServerId(leaderboardId));
        co_return ParseReply(RestAPI::ParseBody(co_await RestAPI::GET(GetRequestUrl(action), fields)));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return LeaderboardDataInternal{.code = LeaderboardDataInternal::ClientFailure, .errorMessage = error.what()};
    }
}

KeyValues::value_type BoardField(const BoardIds& boards) {
    Value::List serverIds;
    for (const std::string& id : boards.ids) serverIds.emplace_back(ToServerId(id));
    if (boards.isList) return {"ids", serverIds};
    return {"id", serverIds.front()};
}

platform::FormFields Encipher(const KeyValues& fields) {
    return WebRequestBuilder::BuilFormWithEncryptByKey(platform::FormKey(), fields);
}

Task<> Write(WriteAction action, BoardIds boards, KeyValues fields) {
    try {
        fields.insert(fields.begin(), BoardField(boards));
        co_await RestAPI::POST(GetRequestUrl(boards.isList ? action.severalBoards : action.oneBoard), Encipher(fields));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

KeyValues PeriodFields(const std::string& userId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                       const KeyValues& rows) {
    KeyValues fields{
        {"userId", userId}, {"timeSpan", static_cast<int>(timeSpan)}, {"timeForm", static_cast<int>(timeForm)}};
    fields.insert(fields.end(), rows.begin(), rows.end());
    return fields;
}

} // namespace

void UpdateURL() {
    Url() = ServiceUrl() + ServicePath;
}

std::string GetRequestUrl(std::string_view action) {
    return Url() + std::string(action);
}

std::string ToServerId(const std::string& leaderboardId) {
    const std::string& gameId = GlobalConfig::Ins()->gameId;
    if (gameId.empty() || leaderboardId.empty()) {
        throw std::invalid_argument("GameId and LeaderboardId can not be empty");
    }
    return gameId + ':' + leaderboardId;
}

Reply LoadTopScores(const std::string& userId, const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                    LeaderboardTimeForm timeForm, int maxRow) {
    return Read(kLoadTopScores, leaderboardId, PeriodFields(userId, timeSpan, timeForm, {{"maxRow", maxRow}}));
}

Reply LoadCenterScores(const std::string& userId, const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                       LeaderboardTimeForm timeForm, int maxRow) {
    return Read(kLoadCenterScores, leaderboardId, PeriodFields(userId, timeSpan, timeForm, {{"maxRow", maxRow}}));
}

Reply LoadMoreScore(const std::string& userId, const ScorePageToken& nextPageToken, LeaderboardTimeForm timeForm,
                    int maxRow) {
    const KeyValues rows{{"fromRow", nextPageToken.markedRow}, {"maxRow", maxRow}};
    return Read(kLoadMoreScores, nextPageToken.leaderboardId,
                PeriodFields(userId, nextPageToken.timespan, timeForm, rows));
}

Reply LoadScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow) {
    return Read(kLoadScores, leaderboardId,
                {{"timeSpan", static_cast<int>(timeSpan)}, {"fromRow", fromRow}, {"maxRow", maxRow}});
}

Reply LoadScoresByRange(const std::string& leaderboardId, uint64_t minScore, uint64_t maxScore, int fromRow,
                        int maxRow) {
    return Read(kLoadRangeScores, leaderboardId,
                {{"minScore", std::to_string(minScore)},
                 {"maxScore", std::to_string(maxScore)},
                 {"fromRow", fromRow},
                 {"maxRow", maxRow}});
}

Task<> ReportScoreAsync(const std::string& userId, const BoardIds& boards, uint64_t score, const std::string& metadata,
                        bool isOverride) {
    return Write(
        kReportScoreV3, boards,
        {{"score", std::to_string(score)}, {"userId", userId}, {"metadata", metadata}, {"override", isOverride}});
}

Task<> UpdateDataAsync(const std::string& userId, const BoardIds& boards, const std::string& userName,
                       const std::string& metadata) {
    const LeaderboardUserData userData{userId, userName, metadata};
    return Write(kUpdateData, boards, {{"userId", userId}, {"data", userData.ToValue()}});
}

Task<> UpdateMetadataAsync(const std::string& userId, const BoardIds& boards, const std::string& metadata) {
    return Write(kUpdateMeta, boards, {{"userId", userId}, {"metadata", metadata}});
}

Task<> UpdateNameAsync(const std::string& userId, const BoardIds& boards, const std::string& userName) {
    return Write(kUpdateName, boards, {{"userId", userId}, {"userName", userName}});
}

Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId) {
    return RegisterGameID(std::move(gameId), std::move(applicationId), ServiceUrl());
}

Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId,
                                                 std::string leaderboardUrl) {
    try {
        const platform::FormFields form = Encipher({{"gameId", gameId}, {"appId", applicationId}});
        co_return co_await RestAPI::POST<GameIdResult>(leaderboardUrl + ServicePath + kRegister, form);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

} // namespace zelto::LeaderboardRestAPI
