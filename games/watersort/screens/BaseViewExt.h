// The base of the water-sort views: the view's show and hide phases as handlers to override, and each entry
// reported to analytics. Overrides call the base's first.
#pragma once

#include "framework/ui/popups/BaseView.h"

namespace CoreKavo {

class BaseViewExt : public zelto::BaseView {
protected:
    void OnCreate() override;
    // When the show animation has finished.
    virtual void OnShowDone() {}
    // As the hide animation begins.
    virtual void OnWillHide() {}
};

} // namespace CoreKavo
