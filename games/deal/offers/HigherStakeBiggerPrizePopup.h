// Offers the $1M and $10M tables for one number of cases, and starts the game that is chosen or bought.
#pragma once

#include "framework/ui/popups/BasePopup.h"
#include "games/deal/rules/DealTypes.h"

class HigherStakeBiggerPrizePopup : public zelto::BasePopup {
public:
    static Ref<HigherStakeBiggerPrizePopup> Show(DealModeType mode);
    void SetParams(DealModeType mode);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;

    void PlayMode(DealMode mode);
    // At the table that was played last.
    void Continue();
    void PurchaseCompleted();

    Ref<Node> mode16ButtonGroup, mode24ButtonGroup;

    DealModeType currentMode = DealModeType::case16;
    bool hasPressPlay = false;
};
