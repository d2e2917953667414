// The leaderboards. Ranks count from 1 and rows from 0; of two equal scores the earlier ranks higher.
#include <charconv>

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Calendar.h"
#include "platform/backend/FormKey.h"
#include "platform/backend/Routes.h"
#include "platform/backend/SampleRivals.h"

namespace platform::backend {
namespace {

// Keeps score boards in the database and answers for their pages. A read goes through Ranking,
// which picks one period of one board, fills it with sample rivals on first sight, and reads
// ranked rows from a view. A write goes through Write, which deciphers the form and applies one
// Change per board. Scores are kept per period, while names and metadata are kept per board. The
// enumerators' order is part of the protocol, because the request's "timeSpan" number is cast to
// this type: 1 is Monthly and 2 is Weekly.
enum class Span { Daily, Monthly, Weekly, AllTime };

// The most rows that one answer holds, whatever the request asks for.
constexpr int64_t LongestPage = 1000;
// Serves as the open upper end of a score filter, and as the upper limit for row numbers too.
constexpr int64_t HighestScore = std::numeric_limits<int64_t>::max();
constexpr int DaysInWeek = 7;

// In UTC; a week begins on Monday.
std::string PeriodName(Span span, int periodsAgo = 0) {
    const DateTime now = Calendar::UtcNow();
    // Counts the days since Monday, with Sunday as 0: Wednesday gives (3 + 6) % 7 = 2, and Sunday
    // gives (0 + 6) % 7 = 6, so it closes the week rather than opening it.
    const int sinceMonday = (static_cast<int>(now.Weekday()) + DaysInWeek - 1) % DaysInWeek;
    switch (span) {
        case Span::Daily:
            return "day " + now.AddDays(-periodsAgo).Format("yyyy-MM-dd");
        case Span::Weekly:
            // First back to this week's Monday, then by whole weeks: on a Wednesday with
            // periodsAgo 1 that is 2 + 7 = 9 days back. All days of a week thus share one name.
            return "week " + now.AddDays(-sinceMonday - periodsAgo * DaysInWeek).Format("yyyy-MM-dd");
        case Span::Monthly:
            return "month " + now.AddMonths(-periodsAgo).Format("yyyy-MM");
        case Span::AllTime:
            return "all";
    }
    throw Refusal("There is no such time span");
}

// Both ends are allowed, and a number outside them is refused rather than clamped.
int64_t RequireBetween(const Value& fields, std::string_view name, int64_t min, int64_t max) {
    const int64_t number = RequireInteger(fields, name);
    if (number < min || number > max) throw Refusal(fmt::format("'{}' is out of range", name));
    return number;
}

// Scores are unsigned on the wire, and signed in the database.
int64_t RequireScore(const Value& fields, std::string_view name) {
    const std::string& text = RequireText(fields, name);
    uint64_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be digits: "12a" stops early, "-5" doesn't parse as unsigned, and a
    // number beyond 64 bits sets the error.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw Refusal(fmt::format("'{}' must be a score", name));
    }
    // Scores above the signed maximum all become that maximum, so they tie instead of turning
    // negative.
    return Saturate<int64_t>(score);
}

int64_t FromRow(const Value& fields) {
    return RequireBetween(fields, "fromRow", 0, HighestScore);
}

// A longer page is cut without a refusal: 5000 gives 1000. Zero is allowed and gives no rows.
int64_t MaxRow(const Value& fields) {
    return std::min(RequireBetween(fields, "maxRow", 0, HighestScore), LongestPage);
}

// One period of one board, as a request names it.
class Ranking {
public:
    Ranking(Database& database, const Value& fields) : database(database), board(RequireText(fields, "id")) {
        // The range check must come before the cast, as it keeps the value within the four
        // enumerators. Without "timeSpan" the board is the all-time one.
        const auto span =
            fields.Find("timeSpan") ? static_cast<Span>(RequireBetween(fields, "timeSpan", 0, 3)) : Span::AllTime;
        // 0 is the current period and 1 the one before it.
        const int64_t periodsAgo = fields.Find("timeForm") ? RequireBetween(fields, "timeForm", 0, 1) : 0;
        period = PeriodName(span, static_cast<int>(periodsAgo));
        // The period's row marks that its rivals were added. The insert changes something only the
        // first time, so even a plain read may write here, and later requests skip the rivals.
        if (database.Execute("INSERT OR IGNORE INTO leaderboard_periods VALUES (?, ?)", {board, period})) AddRivals();
    }

    // Counts the whole period, regardless of a page or a score filter.
    int64_t Length() const {
        return database
            .First("SELECT COUNT(*) AS length FROM leaderboard_scores WHERE board = ? AND period = ?",
                   {board, period})["length"]
            .AsInt64();
    }

    // Null for a player without a score.
    Value RowOf(const Value& userId) const {
        return database.First(
            "SELECT userId, userName, value, rank, metadata FROM leaderboard_rows "
            "WHERE board = ? AND period = ? AND userId = ?",
            {board, period, userId});
    }

    // The offset counts within the rows that pass the score filter, while each row keeps its rank
    // in the whole period. With ranks 4 to 9 in the score range, fromRow 2 starts at rank 6.
    Value::List Rows(int64_t fromRow, int64_t maxRow, int64_t minScore = 0, int64_t maxScore = HighestScore) const {
        return database.Query(
            "SELECT userId, userName, value, rank, metadata FROM leaderboard_rows "
            "WHERE board = ? AND period = ? AND value BETWEEN ? AND ? ORDER BY rank LIMIT ? OFFSET ?",
            {board, period, minScore, maxScore, maxRow, fromRow});
    }

    // "maxRange" is the period's full length and not the number of rows sent, so a client can tell
    // how far it may page.
    HttpResponse Answer(const Value::List& rows, const Value& playerRow = {}) const {
        return JsonAnswer(
            Value::Map{{"code", 0}, {"scores", rows}, {"playerScore", playerRow}, {"maxRange", Length()}});
    }

private:
    // Their turns lie below 0: they were there before any player.
    void AddRivals() {
        const std::vector<SampleRival> rivals = SampleRivals(board, period);
        // Three rivals get the turns -3, -2 and -1, and players' turns start at 1. A rival
        // therefore wins a tie even when a player reported before the rivals were added.
        int turn = -Count(rivals);
        for (const SampleRival& rival : rivals) {
            database.Execute("INSERT OR IGNORE INTO leaderboard_scores VALUES (?, ?, ?, ?, ?)",
                             {board, period, rival.userId, rival.score, turn++});
            // The row has to exist for the rival to show, because the view joins scores with
            // players. An entry that is already there keeps its name.
            database.Execute("INSERT OR IGNORE INTO leaderboard_players VALUES (?, ?, ?, '')",
                             {board, rival.userId, rival.userName});
        }
    }

    Database& database;
    std::string board;
    std::string period;
};

// "userId" is optional here and in Page: without a match the rows still come, with a null player
// row.
HttpResponse Top(const Call& call) {
    const Value fields = call.Form();
    const Ranking ranking(call.database, fields);
    return ranking.Answer(ranking.Rows(0, MaxRow(fields)), ranking.RowOf(fields["userId"]));
}

HttpResponse Page(const Call& call) {
    const Value fields = call.Form();
    const Ranking ranking(call.database, fields);
    return ranking.Answer(ranking.Rows(FromRow(fields), MaxRow(fields)), ranking.RowOf(fields["userId"]));
}

HttpResponse Center(const Call& call) {
    const Value fields = call.Form();
    const Ranking ranking(call.database, fields);
    const int64_t maxRow = MaxRow(fields);
    const Value player = ranking.RowOf(RequireText(fields, "userId"));
    // Without a score there is no rank to centre on, so the answer has no rows but still tells the
    // board's length.
    if (player.IsNull()) return ranking.Answer({});
    // Ranks start at 1 and rows at 0, hence the 1: rank 50 with 10 rows gives 50 - 1 - 5 = 44,
    // which shows ranks 45 to 54.
    const int64_t centred = player["rank"].AsInt64() - 1 - maxRow / 2;
    // Near the end the page moves back to stay full: with 52 scores the start 44 becomes 42. The
    // outer max comes last, because a board shorter than the page would give a negative start, as
    // 6 - 10 = -4.
    const int64_t fromRow = std::max<int64_t>(std::min(centred, ranking.Length() - maxRow), 0);
    return ranking.Answer(ranking.Rows(fromRow, maxRow), player);
}

HttpResponse Range(const Call& call) {
    const Value fields = call.Form();
    const Ranking ranking(call.database, fields);
    return ranking.Answer(ranking.Rows(FromRow(fields), MaxRow(fields), RequireScore(fields, "minScore"),
                                       RequireScore(fields, "maxScore")));
}

// A player's entry on one board, and the form that is to change it.
struct Change {
    // The name belongs to the board and not to a period, so it changes in all of the board's
    // periods at once.
    void SetName(const Value& name) const {
        database.Execute("UPDATE leaderboard_players SET userName = ? WHERE board = ? AND userId = ?",
                         {name.ToString(), board, userId});
    }

    void SetMetadata(const Value& metadata) const {
        database.Execute("UPDATE leaderboard_players SET metadata = ? WHERE board = ? AND userId = ?",
                         {metadata.ToString(), board, userId});
    }

    Database& database;
    const Value& fields;
    std::string board;
    std::string userId;
};

Value RequireJson(const Value& fields, std::string_view name) {
    const std::optional<Value> parsed = Value::ParseJson(RequireText(fields, name));
    if (!parsed) throw Refusal(fmt::format("'{}' must be JSON", name));
    return *parsed;
}

// Enters one score in the four current periods, each judged by itself: a score below the all-time
// best can still be today's best.
void Report(const Change& change) {
    const int64_t score = RequireScore(change.fields, "score");
    // With the override a lower score replaces the kept one too. An equal score changes nothing
    // either way, so the player keeps the earlier turn and its place in a tie.
    const int overrides = change.fields["override"].ToString() == "true";
    for (const Span span : {Span::Daily, Span::Monthly, Span::Weekly, Span::AllTime}) {
        // The new turn is one above the highest in the period, but at least 1: an empty period
        // gives 0 + 1, and one with only rivals, whose highest is -1, also gives 0 + 1. The turn
        // moves together with the value, so an improved score ranks behind equal ones that were
        // there before.
        change.database.Execute(
            "INSERT INTO leaderboard_scores VALUES (?1, ?2, ?3, ?4, "
            "(SELECT MAX(IFNULL(MAX(turn), 0), 0) + 1 FROM leaderboard_scores WHERE board = ?1 AND period = ?2)) "
            "ON CONFLICT DO UPDATE SET value = excluded.value, turn = excluded.turn "
            "WHERE excluded.value > value OR (?5 AND excluded.value < value)",
            {change.board, PeriodName(span), change.userId, score, overrides});
    }
    // A report without metadata leaves the saved metadata as it is.
    if (!change.fields["metadata"].AsText().empty()) change.SetMetadata(change.fields["metadata"]);
}

void UpdateName(const Change& change) {
    change.SetName(change.fields["userName"]);
}

void UpdateMetadata(const Change& change) {
    change.SetMetadata(change.fields["metadata"]);
}

void UpdateData(const Change& change) {
    // Parsed before either setter runs, so text that isn't JSON changes neither name nor metadata.
    const Value data = RequireJson(change.fields, "data");
    change.SetName(data["userName"]);
    change.SetMetadata(data["metadata"]);
}

// Makes the change on the board "id", or on each of "ids".
template <void (*Apply)(const Change&)>
HttpResponse Write(const Call& call) {
    const Value fields = call.Deciphered(FormKey());
    const std::string& userId = RequireText(fields, "userId");
    // "ids" is a JSON text and wins over "id" when both are sent. A single id becomes a list of
    // one, so one loop serves both forms.
    const Value boards = fields.Find("ids") ? RequireJson(fields, "ids") : Value(Value::List{fields["id"]});
    for (const Value& board : boards.Items()) {
        if (board.AsText().empty()) throw Refusal("A board must have an id");
        // Must precede the change: the setters need a row to update, and a score without a
        // player's row would be missing from the joined view.
        call.database.Execute("INSERT OR IGNORE INTO leaderboard_players VALUES (?, ?, '', '')", {board, userId});
        Apply({call.database, fields, board.AsText(), userId});
    }
    return JsonAnswer(Value::Map{{"code", 0}});
}

// Every game is welcome here, so there is nothing to keep.
HttpResponse Register(const Call& call) {
    const Value fields = call.Deciphered(FormKey());
    RequireText(fields, "gameId");
    return JsonAnswer(Value::Map{{"code", 0}, {"appId", RequireText(fields, "appId")}});
}

// The statements go from tables to the index and the view that use them. The view's order, value
// downwards and then turn, must stay equal to the index's order. Single and plural paths share a
// handler, because Write tells them apart by the form.
const Routes routes(
    {
        "CREATE TABLE IF NOT EXISTS leaderboard_periods (board TEXT, period TEXT, PRIMARY KEY (board, period))",
        "CREATE TABLE IF NOT EXISTS leaderboard_players "
        "(board TEXT, userId TEXT, userName TEXT, metadata TEXT, PRIMARY KEY (board, userId))",
        "CREATE TABLE IF NOT EXISTS leaderboard_scores "
        "(board TEXT, period TEXT, userId TEXT, value INTEGER, turn INTEGER, PRIMARY KEY (board, period, userId))",
        // The order of the ranks, so that a page of them is read rather than sorted.
        "CREATE INDEX IF NOT EXISTS leaderboard_order ON leaderboard_scores (board, period, value DESC, turn)",
        "CREATE VIEW IF NOT EXISTS leaderboard_rows AS SELECT board, period, userId, userName, value, metadata, "
        "ROW_NUMBER() OVER (PARTITION BY board, period ORDER BY value DESC, turn) AS rank "
        "FROM leaderboard_scores JOIN leaderboard_players USING (board, userId)",
    },
    {
        {HttpMethod::Get, "/leaderboard/top", Top},
        {HttpMethod::Get, "/leaderboard/center", Center},
        {HttpMethod::Get, "/leaderboard/more", Page},
        {HttpMethod::Get, "/leaderboard/scores", Page},
        {HttpMethod::Get, "/leaderboard/range-scores", Range},
        {HttpMethod::Post, "/leaderboard/report-v3", Write<Report>},
        {HttpMethod::Post, "/leaderboard/reports-v3", Write<Report>},
        {HttpMethod::Post, "/leaderboard/update", Write<UpdateData>},
        {HttpMethod::Post, "/leaderboard/update-datas", Write<UpdateData>},
        {HttpMethod::Post, "/leaderboard/update-meta", Write<UpdateMetadata>},
        {HttpMethod::Post, "/leaderboard/update-metas", Write<UpdateMetadata>},
        {HttpMethod::Post, "/leaderboard/update-name", Write<UpdateName>},
        {HttpMethod::Post, "/leaderboard/update-names", Write<UpdateName>},
        {HttpMethod::Post, "/leaderboard/register", Register},
    });

} // namespace
} // namespace platform::backend
