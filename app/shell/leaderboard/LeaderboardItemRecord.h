// The cash leaderboard's rows: a short score, and a medal in place of the number for the first three.
#pragma once

#include "engine/render/Image.h"
#include "framework/store/leaderboards/views/UIMyLeaderboardRecord.h"

// What anyone's row and the player's own have in common.
struct RankBadge {
    void Show(int rank) const;
    void Describe(Fields& f);

    Ref<Label> numberRank;
    Ref<Image> numberTopRankImg;
    std::array<Sprite, 3> lsRankTopImg;
};

class LeaderboardItemRecord : public zelto::UILeaderboardRecord {
public:
    void SetData(const zelto::ScoreRow& row) override;
    void Describe(Fields& f) override;

private:
    RankBadge badge;
    // Without it the row keeps its authored background.
    Ref<Image> recordBG;
    // For the first three places, then for all the others.
    std::array<Sprite, 4> lsBG;
};

class MyLeaderboardItemRecord : public zelto::UIMyLeaderboardRecord {
public:
    void SetData(const zelto::ScoreRow& row) override;
    void Describe(Fields& f) override;

private:
    RankBadge badge;
};
