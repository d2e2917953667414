// The screw puzzle's money texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace HZ {

// "$1,234,567"; "$0".
std::string ToCommaCash(int64_t num);
// "999", "1K", "999K", "1M", "2B": the fraction is cut.
std::string ToShortenNum(int64_t num);
// The ladder popup's amount: the money icon, then ToCommaCash.
std::string MoneyLabelText(int64_t amount);
// The amount a label of MoneyLabelText shows; 0 when it reads as none.
int64_t ReadMoneyLabel(std::string_view text);

} // namespace HZ
