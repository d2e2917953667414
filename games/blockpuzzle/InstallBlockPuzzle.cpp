#include "games/blockpuzzle/InstallBlockPuzzle.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/popups/PopupFakeLoading.h"

void InstallBlockPuzzle() {
    // The popup keeps its own time and hides itself; what follows its hide runs then.
    FadeLoadingController::RegisterLoadingPopup(GameModeEnum::TevrinQuass,
                                                {App, [](float, Callback<> onComplete) {
                                                     const Ref<tevrinquass::PopupFakeLoading> popup =
                                                         tevrinquass::PopupFakeLoading::Show();
                                                     popup->onHide = std::move(onComplete);
                                                 }});
}
