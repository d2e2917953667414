#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "games/deal/GameManager.h"
#include "games/deal/InstallDeal.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/helps/MarketManipulationHelp.h"
#include "games/deal/screens/MainView.h"
#include "tests/support/Harness.h"

namespace {

// The swap trades the places of the two cases, each keeping its amount: the player's case becomes the tapped one, with
// the tapped one's amount, and the old one goes back on the table with its own.
TEST(Helps, AfterTheSwapThePlayersCaseIsTheTappedOneWithItsAmount) {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    InstallDeal();
    const Ref<GameManager> game = GameManager::Ins();
    MainView::Show();
    RunSeconds(3);
    MainView::Ins()->PlayMode(DealMode::p500);
    RunUntil([&] { return game->CanPickOwnCase(); }, 120);
    game->PickOwnCase(game->CurrentCaseList().back());
    RunUntil([&] { return game->CanOpenCase(); }, 120);

    const Ref<CaseInGame> own = game->pickUPCase;
    const Ref<CaseInGame> tapped = game->ClosedCases().front();
    const int ownAmount = own->money;
    const int tappedAmount = tapped->money;
    // As the help's button does once the ad has paid for it.
    ASSERT_TRUE(World::Find<MarketManipulationHelp>()->Activate());
    HelpSystemManager::Ins()->onHelpUsed(HelpType::MarketManipulation);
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

} // namespace
