#include "framework/ui/popups/BaseNotice.h"

#include <stdexcept>

namespace zelto {

Popup& BaseNotice::Require(const Ref<Popup>& popup, std::string_view kind, std::string_view name) {
    if (!popup) throw std::runtime_error(fmt::format("{} {} does not exist!", kind, name));
    return *popup;
}

void BaseNotice::OnCreate() {
    Popup& popup = GetPopup();
    popup.onShowStart.Add(this, &BaseNotice::OnShow);
    popup.onShowFinish.Add(this, &BaseNotice::OnShowFinish);
    popup.onHideStart.Add(this, &BaseNotice::OnHideStart);
    popup.onHideFinish.Add(this, &BaseNotice::OnHide);
}

void BaseNotice::OnShow() {
    showing = true;
    // A kept popup shown again is no longer hiding; set once, the flag would say so for good.
    hiding = false;
}

} // namespace zelto
