#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/helps/MarketManipulationHelp.h"
#include "games/deal/helps/RiskAssessmentHelp.h"
#include "tests/games/deal/DealGame.h"
#include "tests/support/Harness.h"

namespace {

// A game of the smallest table, its own case chosen and the first case still to open.
Ref<GameManager> StartGame() {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    const Ref<GameManager> game = BeginGame(DealMode::p500);
    RunUntil([&] { return game->CanOpenCase(); }, 120);
    return game;
}

// As a help's button does once the ad has paid for it.
void Use(HelpFeature& help, HelpType type) {
    ASSERT_TRUE(help.Activate());
    HelpSystemManager::Ins()->onHelpUsed(type);
}

bool Glows(const Ref<CaseInGame>& shown) {
    return shown->GetNode().FindDescendant("Glow")->IsActiveSelf();
}

// The swap trades the places of the two cases, each keeping its amount: the player's case becomes the tapped one, with
// the tapped one's amount, and the old one goes back on the table with its own.
TEST(Helps, AfterTheSwapThePlayersCaseIsTheTappedOneWithItsAmount) {
    const Ref<GameManager> game = StartGame();
    const Ref<CaseInGame> own = game->pickUPCase;
    const Ref<CaseInGame> tapped = game->ClosedCases().front();
    const int ownAmount = own->money;
    const int tappedAmount = tapped->money;
    Use(*World::Find<MarketManipulationHelp>(), HelpType::MarketManipulation);
    game->onPickACase(own);
    RunSeconds(1.5f);
    EXPECT_EQ(game->pickUPCase, own) << "a tap on the player's own case is ignored";

    game->onPickACase(tapped);
    RunSeconds(1.5f);
    EXPECT_EQ(game->pickUPCase, tapped);
    EXPECT_EQ(tapped->money, tappedAmount);
    EXPECT_EQ(own->money, ownAmount);
    EXPECT_FALSE(own->hasPickUp) << "the old case is back on the table";
}

// The two cheapest cases still on the table are marked, whatever the player's own holds, and only for three seconds.
TEST(Helps, TheRiskAssessmentMarksTheTwoCheapestClosedCasesForThreeSeconds) {
    const Ref<GameManager> game = StartGame();
    GameManager::Cases closed = game->ClosedCases();
    // The cases are dealt in the table's order. Reversed, the cheapest stand last; and where the two dearer of the
    // three cheapest are equal, the one first in the list is marked.
    std::vector<int> amounts;
    for (const Ref<CaseInGame>& each : closed) amounts.push_back(each->money);
    std::ranges::sort(amounts, std::greater{});
    amounts[amounts.size() - 3] = amounts[amounts.size() - 2];
    for (size_t i = 0; i < closed.size(); ++i) closed[i]->SetMoney(amounts[i], false);
    std::ranges::stable_sort(closed, {}, &CaseInGame::money);
    const Ref<RiskAssessmentHelp> help = World::Find<RiskAssessmentHelp>();

    Use(*help, HelpType::RiskAssessment);
    RunFrames(2);
    for (const Ref<CaseInGame>& each : game->CurrentCaseList()) {
        const bool isMarked = each == closed[0] || each == closed[1];
        EXPECT_EQ(Glows(each), isMarked) << each->caseIndex << " holding " << each->money;
    }
    RunSeconds(3);
    EXPECT_FALSE(help->IsActive());
    EXPECT_TRUE(std::ranges::none_of(game->CurrentCaseList(), Glows));
}

} // namespace
