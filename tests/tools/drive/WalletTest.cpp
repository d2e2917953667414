#include "framework/core/playerdata/currencies/Currency.h"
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

} // namespace
