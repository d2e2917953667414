#include "games/tilematch/shell/InstallShells.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"

void InstallTileMatchShells() {
    // Each popup keeps its own time and hides itself; what follows its hide runs then.
    for (const tilematch::ShellMode* mode : {&tilematch::kMatch3Shell, &tilematch::kZiriz2Shell}) {
        FadeLoadingController::RegisterLoadingPopup(
            mode->gameMode, {App, [mode](float duration, Callback<> onComplete) {
                                 tilematch::shell::MatchLoadingPopup::Show(*mode, duration, std::move(onComplete));
                             }});
    }
}
