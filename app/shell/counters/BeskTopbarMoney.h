// The top bar's money, shortened: "$ 12M".
#pragma once

#include "framework/core/playerdata/widgets/UICurrency.h"

class BeskTopbarMoney : public zelto::UICurrency {
private:
    void UpdateUI() override;
};
