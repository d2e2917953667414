/*
 * Ties the view's show and hide events to two virtual methods, and reports the view's name on each
 * show.
 */
#include "framework/ui/popups/BaseView.h"

#include "framework/services/analytics/TrackingManager.h"

namespace zelto {

void BaseView::OnCreate() {
    GetView().onShowStart.Add(this, &BaseView::OnShow);
    GetView().onHideFinish.Add(this, &BaseView::OnHide);
}

void BaseView::OnShow() {
    tracking::TrackingManager::OnEnterView(GetView().Name());
}

} // namespace zelto
