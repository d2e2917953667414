// Made-up player nicknames.
#pragma once

#include <string>

namespace FakeName {

// Each call draws afresh, so a name may repeat.
std::string RandomName();

} // namespace FakeName
