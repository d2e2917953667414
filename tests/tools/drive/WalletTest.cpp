#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/store/packages/UserStore.h"
#include "platform/storage/DiskWriter.h"
#include "platform/store/OrderBook.h"
#include "tests/support/Harness.h"
#include "tools/drive/Wallet.h"

namespace {

using State = platform::OrderBook::State;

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

} // namespace
