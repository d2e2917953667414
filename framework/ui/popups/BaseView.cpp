#include "framework/ui/popups/BaseView.h"

namespace zelto {

void BaseView::OnCreate() {
    GetView().onShowStart.Add(this, &BaseView::OnShow);
    GetView().onHideFinish.Add(this, &BaseView::OnHide);
}

void BaseView::OnShow() {}

} // namespace zelto
