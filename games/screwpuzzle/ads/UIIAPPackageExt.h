// The store package widget of a bought play mode: its price reads as an invitation, "@" standing for the price.
#pragma once

#include <string>

#include "framework/store/widgets/UIIAPPackage.h"

namespace HZ {

class UIIAPPackageExt : public zelto::UIIAPPackage {
public:
    void Describe(Fields& f) override;

protected:
    // The package as the store has it, then the price, and the regular price of a promotion, in `priceTextFormat`.
    void UpdateUI() override;

private:
    std::string priceTextFormat = "Press Start with @";
};

} // namespace HZ
