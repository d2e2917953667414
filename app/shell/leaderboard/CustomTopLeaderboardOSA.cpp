/*
 * Splits the leaderboard between a podium for ranks 1 to 3 and a scrolling list from rank 4 on.
 * Ranks absent from the data are made up, so that neither part shows gaps.
 */
#include "app/shell/leaderboard/CustomTopLeaderboardOSA.h"

#include "app/shell/leaderboard/MissingRanks.h"
#include "engine/scene/SceneFields.h"

using namespace zelto;

namespace {

constexpr int FirstListedRank = 4;

// Both bounds are inclusive. The rows are taken by value, so the caller's page keeps all of its
// own.
ScoreList WithRanks(ScoreList rows, int first, int last = std::numeric_limits<int>::max()) {
    std::erase_if(rows, [&](const ScoreRow& row) { return row->rank < first || row->rank > last; });
    return rows;
}

} // namespace

REGISTER_CLASS(CustomTopLeaderboardOSA);
REGISTER_CLASS(ModUITopLeaderboard);

void CustomTopLeaderboardOSA::Describe(Fields& f) {
    UITopLeaderboardOSA::Describe(f);
    f.Required("podium", podium);
}

void CustomTopLeaderboardOSA::ShowFirstPage(ScoreList& page) {
    std::ranges::copy(MakeUpMissingRanks(page, 1), std::back_inserter(page));
    // The made-up rows were appended at the end, and the podium below relies on rank order to
    // match winners to places.
    std::ranges::stable_sort(page, {}, &LeaderboardScore::rank);

    const ScoreList winners = WithRanks(page, 1, FirstListedRank - 1);
    for (size_t place = 0; place < podium.size(); ++place) {
        // Places without a winner are switched off.
        podium[place]->SetActive(place < winners.size());
        if (place < winners.size()) podium[place]->SetData(winners[place]);
    }
    ResetRows(WithRanks(page, FirstListedRank));
}

void CustomTopLeaderboardOSA::ShowNextPage(const ScoreList& page) {
    UITopLeaderboardOSA::ShowNextPage(WithRanks(page, FirstListedRank));
    for (const ScoreRow& filler : MakeUpMissingRanks(Scores(), FirstListedRank)) {
        // The place is looked up afresh for each filler, since every insertion shifts the rows
        // after it. Among ranks 4, 5 and 7, a filler of rank 6 goes in at index 2; if no rank is
        // higher, it goes at the end.
        const auto below =
            std::ranges::find_if(Scores(), [&](const ScoreRow& row) { return row->rank > filler->rank; });
        InsertRows(static_cast<int>(below - Scores().begin()), {filler});
    }
}
