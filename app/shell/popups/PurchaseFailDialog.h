// Tells the player that a purchase didn't go through.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class PurchaseFailDialog : public zelto::BasePopup {
public:
    static Ref<PurchaseFailDialog> Show();

    void Describe(Fields& f) override;
};
