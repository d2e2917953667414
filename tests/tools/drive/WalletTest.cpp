#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/Scenes.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/store/packages/UserStore.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/PaidTables.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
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

// A paid table is held from its start to its end screen by the record that both save, whatever phase the board shows
// as it goes back to the menu on the table's mode; a $10M product bought and not yet spent is held by its own name, for
// whichever mode spends it, until a table or a ladder does.
TEST(Wallet, HoldsADealTableFromItsStartToItsEndAndABoughtGameUntilItIsSpent) {
    BootToDeal();
    GameManager& game = *GameManager::Ins();
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty());
    PaidTables::Begin(DealMode::p1000, true);
    game.currentMode = DealMode::p1000;
    game.currentPhase = Phase::PickACasePhase;
    EXPECT_THAT(Wallet::HeldEntries(), ElementsAre("deal p1000"));
    PaidTables::End(DealMode::p1000);
    game.currentPhase = Phase::CaseTransitionPhase;
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty()) << "the table ended at its end screen";
    game.currentMode = DealMode::p500;
    game.currentPhase = Phase::PickACasePhase;
    PaidTables::Begin(DealMode::p500, true);
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty()) << "the free table is no paid entry";

    UserProperty::PaidGames16_10M.Set(1);
    EXPECT_THAT(Wallet::HeldEntries(), ElementsAre("bought 16_10m"));
    PaidTables::Begin(DealMode::p10Mil, false);
    const std::vector<std::string> held = Wallet::HeldEntries();
    EXPECT_THAT(held, ElementsAre("deal p10Mil")) << "the purchase is spent on the table";
    EXPECT_EQ(Wallet::EntriesOf(Wallet::EntryBits({"bought 24_10m", "deal p10Mil"})),
              (std::vector<std::string>{"deal p10Mil", "bought 24_10m"}));
    PaidTables::End(DealMode::p10Mil);
    EXPECT_THAT(Wallet::HeldEntries(), IsEmpty());
}

// The ladder run of the game being played is held by its tier in the game's own record when an ad or a purchase
// unlocked it, not by the session that the games share, which keeps a tier after its run was paid out and until the
// next game copies its own in; a ladder of another game than the one being played is not read, and the heartbeat's bits
// give the same entries back.
TEST(Wallet, HoldsThePaidLadderOfTheGameBeingPlayed) {
    namespace Session = Feature::Streak;
    BootToDeal();
    struct Case {
        const char* mode;
        std::function<void()> run;
        std::vector<std::string> held;
    };
    const std::vector<Case> cases{
        {"WaterSort", [] { CoreKavo::WaterSortStreakSaveData::Ins()->StartMode(1); }, {"water 1"}},
        {"WaterSort", [] { CoreKavo::WaterSortStreakSaveData::Ins()->StartMode(0); }, {}},
        {"WaterSort",
         [] {
             Session::StreakGameSession::StartMode(3);
             CoreKavo::WaterSortStreakSaveData::Ins()->StartMode(3);
             CoreKavo::WaterSortStreakSaveData::Ins()->ResetStreak();
         },
         {}},
        {"Match3", [] { Match3::Match3StreakSaveData::Ins()->SelectedMode = 3; }, {"triples 3"}},
        {"Match", [] { Session::StreakGameSession::StartMode(2); }, {}},
        {"Match", [] { Ziriz2::MatchStreakSaveData::Ins()->SelectedMode = 2; }, {"pairs 2"}},
        {"Deal", [] { Session::StreakGameSession::StartMode(2); }, {}},
        {"ZMR", [] { ZMR::ZMR_UserSaveData::Ins()->SaveStreakContinueData(2, 3, 3, -1, 0); }, {"chains 2"}},
        {"ZMR",
         [] {
             ZMR::ZMR_UserSaveData::Ins()->ClearStreakContinueData();
             ZMR::StreakGameSession::SelectedMode = 2;
         },
         {}},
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
