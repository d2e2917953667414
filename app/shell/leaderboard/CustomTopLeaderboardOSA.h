// The cash leaderboard's top list: a podium of three, the rest in rows, and no holes in the ranks.
#pragma once

#include "framework/store/leaderboards/views/UITopLeaderboardOSA.h"

class CustomTopLeaderboardOSA : public zelto::UITopLeaderboardOSA {
public:
    void Describe(Fields& f) override;

private:
    void ShowFirstPage(zelto::ScoreList& page) override;
    void ShowNextPage(const zelto::ScoreList& page) override;

    std::array<Ref<zelto::UILeaderboardRecord>, 3> podium;
};

class ModUITopLeaderboard : public CustomTopLeaderboardOSA {};
