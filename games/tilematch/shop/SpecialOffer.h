// The matching modes' special offer: the first package of the day's shop, opened on a return to the mode's home while
// the offer is due and the player is past the first levels, and from its home button while it is due. One
// implementation; each mode's classes name its record and its purchases.
#pragma once

#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class LayoutElement;
}

namespace tilematch::shop {

class SpecialOfferPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    // A purchase closes the open offer as its result closes.
    void OnPurchaseComplete() { Hide(); }

    void Describe(Fields& f) override;

protected:
    explicit SpecialOfferPopupBase(const ShellMode& mode) : mode(mode) {}

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const ShellMode& mode;
    Ref<Node> uiIapPackage;
};

template <class Self>
class SpecialOfferPopupOf : public SpecialOfferPopupBase {
public:
    static Ref<Self> Show() {
        ins = ShowWithParamsAndMethod<Self>("SpecialOffer", zelto::PopupShowMethod::NO_QUEUE);
        return ins;
    }
    static Ref<Self> Ins() { return ins; }

protected:
    using SpecialOfferPopupBase::SpecialOfferPopupBase;

    void OnHide() override {
        SpecialOfferPopupBase::OnHide();
        if (ins.Get() == this) ins = nullptr;
    }
    void OnDestroy() override {
        if (ins.Get() == this) ins = nullptr;
        SpecialOfferPopupBase::OnDestroy();
    }

private:
    static inline Ref<Self> ins;
};

// Opens the offer when the player comes back to the mode from the app's menu and it is due: once a visit, not on each
// return home from a level.
class OfferCheck : public Component {
public:
    // Whether a return now opens the offer.
    static bool Opens(const ShellMode& mode);

protected:
    OfferCheck(const ShellMode& mode, const char* menuEvent) : mode(mode), menuEvent(menuEvent) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMain();

    const ShellMode& mode;
    // The mode's own main-menu event, sent as the player arrives from the app's menu.
    const char* menuEvent;
};

// The home's offer button, there only while the offer is due.
class SpecialOfferButton : public Component {
public:
    void ButtonHandler();
    void CheckSpecialOffer();
    void Describe(Fields& f) override;

protected:
    explicit SpecialOfferButton(const ShellMode& mode) : mode(mode) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    const ShellMode& mode;
    Ref<Node> button;
    // Its cell, which takes no room in the row while the offer is not due.
    Ref<LayoutElement> layoutElement;
};

} // namespace tilematch::shop

namespace Match3 {

class SpecialOfferPopup
    : public tilematch::OfMode<tilematch::shop::SpecialOfferPopupOf<SpecialOfferPopup>, tilematch::kMatch3Shell> {};

class CheckOffer : public tilematch::shop::OfferCheck {
public:
    CheckOffer();
    static bool Opens();
};

class UISpecialOfferButton : public tilematch::OfMode<tilematch::shop::SpecialOfferButton, tilematch::kMatch3Shell> {};

} // namespace Match3

namespace Ziriz2 {

class SpecialOfferPopup
    : public tilematch::OfMode<tilematch::shop::SpecialOfferPopupOf<SpecialOfferPopup>, tilematch::kZiriz2Shell> {};

class CheckOffer : public tilematch::shop::OfferCheck {
public:
    CheckOffer();
    static bool Opens();
};

class UISpecialOfferButton : public tilematch::OfMode<tilematch::shop::SpecialOfferButton, tilematch::kZiriz2Shell> {};

} // namespace Ziriz2
