#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/phases/ShowVKRLPhase.h"
#include "games/deal/topup/TopUpPhase.h"
#include "tests/games/deal/DealGame.h"
#include "tests/support/Harness.h"

namespace {

TEST(CaseClips, AClosingClipCanHideTheCaseAtItsEnd) {
    const Ref<Node> node = Build(R"(
Animator: {states: {Close: {length: 0.5, events: {0.5: CaseAnimationEventCallback.OnCaseClose}}}}
CaseAnimationEventCallback: {}
)");
    node->Get<Animator>()->Play("Close");
    RunSeconds(0.3f);
    EXPECT_TRUE(node->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(node->IsActiveSelf());
}

// The show writes on no bar that the board lacks, and a board without bars still ends it.
TEST(TopUpShow, ABoardShortOfBarsStillEndsItsShow) {
    Finish(Scenes::Load("Main"));
    RunFrames(2);
    for (const char* bars : {"[]", R"(["@Values16/Slots/Low1/Bar", "@Values16/Slots/High1/Bar"])"}) {
        const Ref<Node> node = Build(fmt::format(R"(
use: games/deal/topup/phase
TopUpPhase: {{board16: {{container: "@Values16", moneyBar: {}}}}}
)",
                                                 bars));
        int ends = 0;
        node->Get<TopUpPhase>()->ShowWithParams(Callback<>(App, [&] { ++ends; }));
        RunSeconds(4);
        EXPECT_EQ(ends, 1) << bars;
    }
}

std::vector<std::pair<float, float>> PlacesOf(const GameManager::Cases& cases) {
    std::vector<std::pair<float, float>> places;
    for (const Ref<CaseInGame>& each : cases)
        places.emplace_back(each->GetNode().Position().x, each->GetNode().Position().y);
    std::ranges::sort(places);
    return places;
}

// The reshuffle after a hint trades the closed cases' own places: the gap of a case opened on the first shelf stays
// where it was, and no closed case moves into it.
TEST(Reshuffle, TheClosedCasesTradeTheirOwnPlaces) {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    const Ref<GameManager> game = BeginGame(DealMode::p500);
    RunUntil([&] { return game->CanOpenCase(); }, 120);
    game->PickCaseToOpen(game->ClosedCases().front());
    RunUntil([&] { return game->CanOpenCase(); }, 120);

    const GameManager::Cases closed = game->ClosedCases();
    const auto before = PlacesOf(closed);
    game->isShowingHint = true;
    StartRoutine(game.Get(), game->DoShuffleAfterHint());
    RunSeconds(2.5f);
    EXPECT_FALSE(game->isShowingHint);
    const auto after = PlacesOf(closed);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].first, before[i].first, 1e-3f) << i;
        EXPECT_NEAR(after[i].second, before[i].second, 1e-3f) << i;
    }
}

// Unlike the other phases, it leaves its object as it found it.
TEST(Phases, TheQuietPhaseShowsAndHidesNothing) {
    for (const bool active : {false, true}) {
        const Ref<Node> node = Build("{}");
        node->SetActive(active);
        const Ref<ShowVKRLPhase> phase = node->Add<ShowVKRLPhase>();
        phase->Show();
        EXPECT_EQ(node->IsActiveSelf(), active);
        phase->Hide();
        EXPECT_EQ(node->IsActiveSelf(), active);
    }
}

} // namespace
