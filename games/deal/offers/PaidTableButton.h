// The menu's button of a $10M table: it buys the table, or plays it at once when it is already paid for.
#pragma once

#include "framework/store/widgets/UIIAPButton.h"
#include "games/deal/rules/DealTypes.h"

class PaidTableButton : public zelto::UIIAPButton {
public:
    void UpdateUI() override;
    void OnPurchaseClicked() override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    DealMode mode = DealMode::p10Mil;
};
