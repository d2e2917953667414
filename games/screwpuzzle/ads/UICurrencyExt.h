// The mode's cash widget: every amount in the full money text ("$1,234,567"), never the short form.
#pragma once

#include <cstdint>

#include "framework/core/playerdata/widgets/UICurrency.h"

namespace HZ {

class UICurrencyExt : public zelto::UICurrency {
public:
    // The widget as the wallet stands, then the value text showing `amount`.
    void UpdateUIManually(int64_t amount);

protected:
    void ShowAmount(double amount) override;
};

} // namespace HZ
