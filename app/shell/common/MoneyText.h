// How the app writes an amount of cash, in any language.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/text/Strings.h"

// "$1,500,000"
inline std::string MoneyText(int64_t dollars) {
    return "$" + GroupThousands(dollars);
}
