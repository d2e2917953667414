/*
 * Fills both kinds of row the same way: the base class takes the row first, then the short score
 * and the badge go on top. RankBadge switches between picture and number, and only
 * LeaderboardItemRecord also changes its background.
 */
#include "app/shell/leaderboard/LeaderboardItemRecord.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/texts/NumberExt.h"

namespace {

bool HasMedal(int rank) {
    return rank >= 1 && rank <= 3;
}

void ShowShortScore(const Ref<Label>& label, double score) {
    if (label) label->SetText(NumberExt::ToShortString(score, 3, 1));
}

} // namespace

REGISTER_CLASS(LeaderboardItemRecord);
REGISTER_CLASS(MyLeaderboardItemRecord);

// Exactly one of the two is active after each call, so a row can be reused for another rank. Rank
// 3 takes picture 2, while rank 4, or 0, shows as text.
void RankBadge::Show(int rank) const {
    numberTopRankImg->SetActive(HasMedal(rank));
    numberRank->SetActive(!HasMedal(rank));
    if (HasMedal(rank)) {
        numberTopRankImg->SetSprite(lsRankTopImg[static_cast<size_t>(rank - 1)]);
    } else {
        numberRank->SetText(std::to_string(rank));
    }
}

void RankBadge::Describe(Fields& f) {
    f.Required("numberRank", numberRank);
    f.Required("numberTopRankImg", numberTopRankImg);
    f.Required("lsRankTopImg", lsRankTopImg);
}

// The base goes first, so that the short score is the last text written to scoreText.
void LeaderboardItemRecord::SetData(const zelto::ScoreRow& row) {
    UILeaderboardRecord::SetData(row);
    ShowShortScore(scoreText, row->value);
    badge.Show(row->rank);
    if (recordBG) recordBG->SetSprite(HasMedal(row->rank) ? lsBG[static_cast<size_t>(row->rank - 1)] : lsBG.back());
}

void LeaderboardItemRecord::Describe(Fields& f) {
    UILeaderboardRecord::Describe(f);
    badge.Describe(f);
    f.Optional("recordBG", recordBG);
    f.Optional("lsBG", lsBG);
}

void MyLeaderboardItemRecord::SetData(const zelto::ScoreRow& row) {
    UIMyLeaderboardRecord::SetData(row);
    ShowShortScore(scoreText, row->value);
    badge.Show(row->rank);
}

void MyLeaderboardItemRecord::Describe(Fields& f) {
    UIMyLeaderboardRecord::Describe(f);
    badge.Describe(f);
}
