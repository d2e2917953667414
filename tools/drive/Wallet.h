// The player's currencies, as the app holds them and as its saves hold them, read through the game's own code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace platform {
class SaveGroup;
}

namespace Wallet {

// Each currency's amount by its name, as the file on disk holds it now. Throws when the file can't be read.
Value::Map Saved();
// Empty until the boot has ended, since asking sooner would load the wallet ahead of the game.
std::optional<Value::Map> Held();
std::optional<double> HeldCash();
// The cash that the store's orders on disk, paid for and not granted yet, bring once the app is up: what a restart
// rightly adds to the cash saved. An order granted whose confirmation a kill cut off brings nothing again. With them,
// the deal game's prize owed on disk, and the Cash paid for the wheel's spins whose prizes a kill kept from the disk,
// which the restart refunds.
double OwedCash();

// The cash, and the deals played to their payout, that the disk holds, or will once the group has been written.
struct Books {
    double cash = 0;
    int64_t deals = 0;
};
Books SavedBooks();
Books BooksAfter(const platform::SaveGroup& group);

// The entries paid for that the app holds open now, by name: a deal table behind an ad or a purchase from its start
// to its end screen, and a $10M table bought and not begun ("deal p1000"); a ladder run behind an ad or a purchase in
// the game being played, while the game holds it ("triples 1", by the ladder's tier). A ladder is read from what the
// game being played holds, which it loads as it is entered. Not to be asked before the boot has ended, which it would
// load the deal's records ahead of.
std::vector<std::string> HeldEntries();
// The entries as bits, each by its place among every entry that HeldEntries can name, and back.
uint64_t EntryBits(const std::vector<std::string>& entries);
std::vector<std::string> EntriesOf(uint64_t bits);

} // namespace Wallet
