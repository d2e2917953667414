#include "framework/store/leaderboards/Leaderboard.h"

#include <map>

#include "engine/core/maths/Numbers.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/leaderboards/LeaderboardRestAPI.h"

namespace zelto::Leaderboard {
namespace {

using Entry = std::shared_ptr<LeaderboardData>;

constexpr int MaxCenterRows = 21;
constexpr int MyScoreRows = 5;

struct ListId {
    auto operator<=>(const ListId&) const = default;

    std::string board;
    LeaderboardTimespan timeSpan;
    LeaderboardTimeForm timeForm;
    // Of a centre list.
    int rows = 0;
};

struct RangeId {
    auto operator<=>(const RangeId&) const = default;

    std::string board;
    uint64_t minScore;
    uint64_t maxScore;
};

std::map<ListId, Entry> topLeaderboards;
std::map<ListId, Entry> centerLeaderboards;
std::map<RangeId, Entry> byRangeLeaderboards;
// The size of the first centre list to be cached. Lists of this size answer for the player's row and last rank.
std::optional<int> firstCenterRows;

template <class Id>
Entry Find(const std::map<Id, Entry>& cache, const Id& id) {
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second;
}

template <class Id>
Entry FindOrAdd(std::map<Id, Entry>& cache, const Id& id) {
    Entry& entry = cache[id];
    if (!entry) entry = std::make_shared<LeaderboardData>();
    return entry;
}

Entry FindFirstCenter(const std::string& board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
    return firstCenterRows ? Find(centerLeaderboards, {board, timeSpan, timeForm, *firstCenterRows}) : nullptr;
}

ScoreRow FindPlayer(const ScoreList& scores) {
    const auto found = std::ranges::find(scores, UserData::UserId(), &LeaderboardScore::userId);
    return found == scores.end() ? nullptr : *found;
}

void RemoveAllCached(const std::string& board) {
    for (const auto* cache : {&topLeaderboards, &centerLeaderboards}) {
        for (const auto& [id, entry] : *cache) {
            if (id.board == board && id.timeSpan != LeaderboardTimespan::Daily) entry->data = nullptr;
        }
    }
    byRangeLeaderboards.clear();
}

void PatchPlayerRows(std::string LeaderboardScore::* field, const std::string& text) {
    for (const auto* cache : {&topLeaderboards, &centerLeaderboards}) {
        for (const auto& [id, entry] : *cache) {
            const ScoreRow row = entry->PlayerScore();
            if (!row || id.timeForm != Current) continue;
            (*row).*field = text;
            // New metadata is read afresh.
            if (field == &LeaderboardScore::metadata) row->metaObject.reset();
        }
    }
}

// The player's row becomes the list's own, so that patching the one shows in the other.
void Store(LeaderboardData& entry, LeaderboardDataInternal reply) {
    if (reply.playerScore) reply.playerScore = FindPlayer(reply.scores);
    entry.data = std::make_shared<LeaderboardDataInternal>(std::move(reply));
}

// A short page is the last of its window.
int RangeLength(const ScoreList& page, const ScoreList& all) {
    return Count(page) == kMaxRow ? LeaderboardDataInternal::UnknownRange : Count(all);
}

Task<> RequestTop(Entry entry, ListId id) {
    const LeaderboardDataInternal reply =
        co_await LeaderboardRestAPI::LoadTopScores(UserData::UserId(), id.board, id.timeSpan, id.timeForm, kMaxRow);
    if (!reply.Succeeded()) co_return;
    Store(*entry, reply);
    entry->nextPageToken = {id.board, id.timeSpan, PageDirection::Forward, kMaxRow};
}

Task<> RequestCenter(Entry entry, ListId id) {
    LeaderboardDataInternal reply =
        co_await LeaderboardRestAPI::LoadCenterScores(UserData::UserId(), id.board, id.timeSpan, id.timeForm, id.rows);
    if (!reply.Succeeded() || reply.scores.empty()) co_return;
    reply.playerScore = FindPlayer(reply.scores);
    if (reply.playerScore) entry->lastRank = reply.playerScore->rank;
    Store(*entry, reply);
    if (!firstCenterRows) firstCenterRows = id.rows;
}

Task<> RequestRange(Entry entry, RangeId id) {
    LeaderboardDataInternal reply =
        co_await LeaderboardRestAPI::LoadScoresByRange(id.board, id.minScore, id.maxScore, 0, kMaxRow);
    if (!reply.Succeeded()) co_return;
    reply.maxRange = RangeLength(reply.scores, reply.scores);
    Store(*entry, reply);
    entry->nextPageToken = {id.board, LeaderboardTimespan::AllTime, PageDirection::Forward, kMaxRow};
}

template <class Id>
Task<Entry> Load(Entry entry, Id id, Task<> (*request)(Entry, Id)) {
    if (entry->Exist()) co_return entry;
    if (!entry->requesting.IsRunning()) entry->requesting = request(entry, id);
    co_await Task<>(entry->requesting);
    co_return entry;
}

Task<Entry> LoadTop(const ListId& id) {
    return Load(FindOrAdd(topLeaderboards, id), id, RequestTop);
}

Task<Entry> LoadCenter(const ListId& id) {
    return Load(FindOrAdd(centerLeaderboards, id), id, RequestCenter);
}

// False when the page failed, which ends the list where it stands.
bool Append(LeaderboardData& entry, const LeaderboardDataInternal& page) {
    LeaderboardDataInternal& list = *entry.data;
    if (!page.Succeeded()) {
        list.maxRange = Count(list.scores);
        return false;
    }
    list.scores.insert(list.scores.end(), page.scores.begin(), page.scores.end());
    entry.nextPageToken.markedRow += kMaxRow;
    if (page.playerScore && !list.playerScore) list.playerScore = FindPlayer(list.scores);
    return true;
}

} // namespace

void SubmitScore(const std::string& board, uint64_t score, bool isOverride) {
    SubmitScoreAsync(board, score, "", isOverride);
}

Task<> SubmitScoreAsync(const BoardIds& boards, uint64_t score, const std::string& metadata, bool isOverride) {
    for (const std::string& board : boards.ids) RemoveAllCached(board);
    if (!metadata.empty()) PatchPlayerRows(&LeaderboardScore::metadata, metadata);
    return LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), boards, score, metadata, isOverride);
}

Task<> UpdateName(const BoardIds& boards) {
    PatchPlayerRows(&LeaderboardScore::userName, UserData::UserName());
    return LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), boards, UserData::UserName());
}

Task<> UpdateMetaData(const BoardIds& boards, const std::string& metadata) {
    if (metadata.empty()) return CompletedTask();
    PatchPlayerRows(&LeaderboardScore::metadata, metadata);
    return LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), boards, metadata);
}

Task<> UpdateUserData(const BoardIds& boards, const std::string& metadata) {
    if (metadata.empty()) return CompletedTask();
    PatchPlayerRows(&LeaderboardScore::metadata, metadata);
    PatchPlayerRows(&LeaderboardScore::userName, UserData::UserName());
    return LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), boards, UserData::UserName(), metadata);
}

Task<std::shared_ptr<ScoreList>> LoadTopScores(std::string board, LeaderboardTimespan timeSpan,
                                               LeaderboardTimeForm timeForm) {
    const Entry entry = co_await LoadTop({board, timeSpan, timeForm});
    co_return entry->Scores();
}

Task<std::shared_ptr<const LeaderboardData>> GetLeaderboardAsync(std::string board, LeaderboardTimespan timeSpan) {
    co_return co_await LoadTop({board, timeSpan, Current});
}

Task<ScoreList> LoadMoreScores(std::string board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
    const Entry entry = Find(topLeaderboards, {board, timeSpan, timeForm});
    if (!entry || !entry->Exist() || HasAllScores(board, timeSpan, timeForm)) co_return {};
    const auto list = entry->data;
    const LeaderboardDataInternal page =
        co_await LeaderboardRestAPI::LoadMoreScore(UserData::UserId(), entry->nextPageToken, timeForm, kMaxRow);
    const bool wasEmptied = entry->data != list;
    if (wasEmptied || !Append(*entry, page)) co_return {};
    list->maxRange = page.maxRange;
    co_return page.scores;
}

bool HasAllScores(const std::string& board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
    const Entry entry = Find(topLeaderboards, {board, timeSpan, timeForm});
    return entry && entry->Exist() && Count(*entry->Scores()) >= entry->MaxRange();
}

Task<ScoreList> LoadCenterScores(std::string board, LeaderboardTimespan timeSpan, int maxRow,
                                 LeaderboardTimeForm timeForm) {
    const Entry entry = co_await LoadCenter({board, timeSpan, timeForm, std::min(maxRow, MaxCenterRows)});
    co_return entry->Exist() ? *entry->Scores() : ScoreList{};
}

Task<ScoreRow> LoadMyScore(std::string board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
    const Entry entry = co_await LoadCenter({board, timeSpan, timeForm, MyScoreRows});
    co_return entry->PlayerScore();
}

bool HaveMyScore(const std::string& board, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
    const Entry entry = FindFirstCenter(board, timeSpan, timeForm);
    return entry && entry->PlayerScore();
}

int GetLastRank(const std::string& board, LeaderboardTimespan timeSpan) {
    const Entry entry = FindFirstCenter(board, timeSpan, Current);
    return entry ? entry->lastRank : UnknownRank;
}

Task<std::shared_ptr<ScoreList>> LoadScoresByRange(std::string board, uint64_t minScore, uint64_t maxScore) {
    const RangeId id{board, minScore, maxScore};
    const Entry entry = co_await Load(FindOrAdd(byRangeLeaderboards, id), id, RequestRange);
    co_return entry->Exist() ? entry->Scores() : std::make_shared<ScoreList>();
}

Task<ScoreList> LoadMoreScoresByRange(std::string board, uint64_t minScore, uint64_t maxScore) {
    const Entry entry = Find(byRangeLeaderboards, {board, minScore, maxScore});
    if (!entry || !entry->Exist() || HasAllScoresByRange(board, minScore, maxScore)) co_return {};
    const LeaderboardDataInternal page = co_await LeaderboardRestAPI::LoadScoresByRange(
        board, minScore, maxScore, entry->nextPageToken.markedRow, kMaxRow);
    if (!Append(*entry, page)) co_return {};
    entry->data->maxRange = RangeLength(page.scores, entry->data->scores);
    co_return page.scores;
}

bool HasAllScoresByRange(const std::string& board, uint64_t minScore, uint64_t maxScore) {
    const Entry entry = Find(byRangeLeaderboards, {board, minScore, maxScore});
    return entry && entry->MaxRange() > 0 && Count(*entry->Scores()) >= entry->MaxRange();
}

Task<ScoreList> LoadScores(std::string board, LeaderboardTimespan timeSpan, int fromRow, int maxRow) {
    const LeaderboardDataInternal reply = co_await LeaderboardRestAPI::LoadScores(board, timeSpan, fromRow, maxRow);
    co_return reply.Succeeded() ? reply.scores : ScoreList{};
}

} // namespace zelto::Leaderboard
