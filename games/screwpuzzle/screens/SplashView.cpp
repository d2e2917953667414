/*
 * Calls MC::OnLoadGame each time the view shows, after BaseView's own OnShow.
 */
#include "games/screwpuzzle/screens/SplashView.h"

#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/audio/MC.h"

namespace HZ {

REGISTER_CLASS(SplashView);

void SplashView::OnShow() {
    BaseView::OnShow();
    MC::OnLoadGame();
}

} // namespace HZ
