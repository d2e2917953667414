// A currency widget with a second countdown to the next refill.
#pragma once

#include "framework/core/playerdata/widgets/UICurrency.h"

namespace zelto {

class UICountDownTimeV2;

class UICurrencyExt : public UICurrency {
public:
    void Describe(Fields& f) override;

protected:
    void UpdateUI() override;

private:
    Ref<UICountDownTimeV2> growCountdown2;
};

} // namespace zelto
