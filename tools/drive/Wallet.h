// The player's currencies, as the app holds them and as its saves hold them, read through the game's own code.
#pragma once

#include <optional>

#include "engine/core/Value.h"

namespace Wallet {

// Each currency's amount by its name, as the file on disk holds it now. Throws when the file can't be read.
Value::Map Saved();
// Empty until the boot has ended, since asking sooner would load the wallet ahead of the game.
std::optional<Value::Map> Held();
std::optional<double> HeldCash();

} // namespace Wallet
