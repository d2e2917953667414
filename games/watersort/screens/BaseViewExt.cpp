/*
 * Connects the view's show-finish and hide-start events to the two overridable handlers at
 * creation.
 */
#include "games/watersort/screens/BaseViewExt.h"

namespace CoreKavo {

void BaseViewExt::OnCreate() {
    BaseView::OnCreate();
    GetView().onShowFinish.Add(this, &BaseViewExt::OnShowDone);
    GetView().onHideStart.Add(this, &BaseViewExt::OnWillHide);
}

} // namespace CoreKavo
