#include "app/features/streak/StreakGameSession.h"
#include "engine/scene/Scenes.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/store/packages/UserStore.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/PaidTables.h"
#include "platform/storage/DiskWriter.h"
#include "platform/store/OrderBook.h"
#include "tests/support/Harness.h"
#include "tools/drive/Wallet.h"

namespace {

using State = platform::OrderBook::State;
using testing::ElementsAre;
using testing::IsEmpty;

void BootToDeal() {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    RunFrames(10);
}

TEST(Wallet, OwesTheCashOfTheOrdersPaidForThatNoGrantHasNoted) {
    (void)zelto::UserCurrency::Ins();
    platform::OrderBook book;
    book.Add("com.zeltos.tarnowvale.pair_cash_60k", State::Pending);
    // Granted, and its confirmation cut off by a kill: it is not paid again.
    const std::string granted = book.Add("com.zeltos.tarnowvale.pair_cash_25k", State::Pending).transactionId;
    zelto::UserStore::Ins()->NoteGranted(granted);
    book.Add("com.zeltos.tarnowvale.pair_cash_140k", State::Deferred);
    book.Add("com.zeltos.tarnowvale.pair_cash_325k", State::Confirmed);
    book.Add("com.zeltos.tarnowvale.coins_500", State::Pending);
    book.Add("com.zeltos.tarnowvale.pair_cash_60k", State::Pending);
    platform::DiskWriter::Wait();
    EXPECT_EQ(Wallet::OwedCash(), 120000);
}

TEST(Wallet, OwesTheCashOfTheWheelsSpinsPaidForAndNotPlayed) {
    using zelto::CurrencyDefinition;
    (void)zelto::UserCurrency::Ins();
    // A multi-spin of five at $20,000 each, killed after its first prize had been saved: the four left are refunded.
    const Ref<zelto::UserGatcha> wheel = zelto::UserGatcha::Ins();
    wheel->PayOwed(wheel->Owe(CurrencyDefinition::kCash, 100000, 5));
    wheel->Owe(CurrencyDefinition::kCash, 25000, 1);
    wheel->Owe(CurrencyDefinition::kCoin, 300, 1);
    wheel->Save();
    platform::DiskWriter::Wait();
    EXPECT_EQ(Wallet::OwedCash(), 80000 + 25000);
}

// A $1M table is held from its start to its end screen, as a $10M one is, and a $10M table begun is held through its
// end screen until the player has left it.
TEST(Wallet, HoldsADealTableFromItsStartToItsEnd) {
    BootToDeal();
    GameManager& game = *GameManager::Ins();
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty());
    game.currentMode = DealMode::p1000;
    game.currentPhase = Phase::PickACasePhase;
    EXPECT_THAT(Wallet::HeldEntries(), ElementsAre("deal p1000"));
    game.currentPhase = Phase::EndGamePhase;
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty());
    game.currentMode = DealMode::p500;
    game.currentPhase = Phase::PickACasePhase;
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty()) << "the free table is no paid entry";

    PaidTables::Begin(DealMode::p24_10Mil, true);
    game.currentPhase = Phase::MainMenuPhase;
    EXPECT_THAT(Wallet::HeldEntries(), ElementsAre("deal p24_10Mil")) << "a $10M table begun and not ended is held";
    PaidTables::End(DealMode::p24_10Mil);
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty());
}

// The ladder run of the game being played is held by its tier when an ad or a purchase unlocked it, and a ladder of
// another game than the one being played is not read; the heartbeat's bits give the same entries back.
TEST(Wallet, HoldsThePaidLadderOfTheGameBeingPlayed) {
    namespace Session = Feature::Streak;
    BootToDeal();
    struct Case {
        const char* mode;
        std::function<void()> run;
        std::vector<std::string> held;
    };
    const std::vector<Case> cases{
        {"WaterSort", [] { Session::StreakGameSession::StartMode(1); }, {"water 1"}},
        {"WaterSort", [] { Session::StreakGameSession::StartMode(0); }, {}},
        {"Match3", [] { Session::StreakGameSession::StartMode(3); }, {"triples 3"}},
        {"Deal", [] { Session::StreakGameSession::StartMode(2); }, {}},
        {"ZMR", [] { ZMR::StreakGameSession::SelectedMode = 2; }, {"chains 2"}},
        {"TevrinQuass", [] { tevrinquass::StreakProperty::MoneyModeEnum = MoneyModeEnum::M1M; }, {"blocks 1"}},
        {"TevrinQuass", [] { tevrinquass::StreakProperty::MoneyModeEnum = MoneyModeEnum::M500K; }, {}},
    };
    for (const Case& played : cases) {
        const Ref<Node> controller = Build(fmt::format("GameModeController: {{mode: {}}}", played.mode));
        played.run();
        const std::vector<std::string> held = Wallet::HeldEntries();
        EXPECT_EQ(held, played.held) << played.mode;
        EXPECT_EQ(Wallet::EntriesOf(Wallet::EntryBits(held)), held) << played.mode;
        controller->Destroy();
        RunFrames(1);
    }
}

} // namespace
