// Blocks the app while there is no connection.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class InternetPopup : public zelto::BasePopup {
public:
    // The open one, if there is one.
    static Ref<InternetPopup> Show();
    static void Dismiss();
    // The open one, if there is one, without showing it.
    static Ref<InternetPopup> Current() { return instance; }

    void Describe(Fields& f) override;

    static inline Event<InternetPopup&> popupShown;

private:
    void OnHide() override;
    void OnCloseButtonTap();

    static inline Ref<InternetPopup> instance;
};
