// A store package whose price has a colour of its own.
#pragma once

#include "framework/store/widgets/UIIAPPackage.h"

class UIIAPPackageExt : public zelto::UIIAPPackage {
public:
    void Describe(Fields& f) override;

private:
    void UpdateUI() override;

    // Without the "#".
    std::string colorPriceTextHex;
};
