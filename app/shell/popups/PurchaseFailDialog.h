// Tells the player that a purchase or a restore didn't go through.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class PurchaseFailDialog : public zelto::BasePopup {
public:
    // Opens nothing for a purchase that failed through no fault (a cancel, say), and no second popup while one is
    // open or waiting: every listener that hears of a failure may call it. Null when it opens nothing.
    static Ref<PurchaseFailDialog> Show();

    void Describe(Fields& f) override;

protected:
    void OnHide() override;

private:
    static inline Ref<PurchaseFailDialog> open;
};
