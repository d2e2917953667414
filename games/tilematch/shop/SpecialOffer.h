// The triple mode's special offer: the first package of the day's shop, opened on a return to the home while the
// offer is due and the player is past the first levels, and from its home button while it is due.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class LayoutElement;
}

namespace Match3 {

class SpecialOfferPopup : public zelto::BasePopup {
public:
    static Ref<SpecialOfferPopup> Show();
    void SetParams() {}
    // A purchase closes the open offer as its result closes.
    void OnPurchaseComplete() { Hide(); }

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHide() override;
    void OnDestroy() override;

    static inline Ref<SpecialOfferPopup> ins;
    Ref<Node> uiIapPackage;
};

// Opens the offer on each return to the mode's home, when it is due.
class CheckOffer : public Component {
public:
    static bool Opens();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMain();
};

// The home's offer button, there only while the offer is due.
class UISpecialOfferButton : public Component {
public:
    void ButtonHandler() { SpecialOfferPopup::Show(); }
    void CheckSpecialOffer();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> button;
    // Its cell, which takes no room in the row while the offer is not due.
    Ref<LayoutElement> layoutElement;
};

} // namespace Match3
