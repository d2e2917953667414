// Holds the screen while the store works on a purchase or a restore.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class LoadingBuyPopup : public zelto::BasePopup {
public:
    // Empty when one is open already.
    static Ref<LoadingBuyPopup> Show();
    static void Dismiss();

private:
    void OnHide() override;

    static inline Ref<LoadingBuyPopup> instance;
};
