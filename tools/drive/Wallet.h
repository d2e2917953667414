// The player's currencies, as the app holds them and as its saves hold them, read through the game's own code.
#pragma once

#include <optional>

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

} // namespace Wallet
