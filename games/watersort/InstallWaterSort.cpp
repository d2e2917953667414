/*
 * Registers water sort's loading popup as its cover with the shell's fade loading.
 */
#include "games/watersort/InstallWaterSort.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "games/watersort/popups/LoadingPopup.h"

void InstallWaterSort() {
    FadeLoadingController::RegisterLoadingPopup(GameModeEnum::WaterSort,
                                                {App, [](float seconds, Callback<> onComplete) {
                                                     // Show takes the callback before the seconds, the
                                                     // reverse of the lambda.
                                                     CoreKavo::LoadingPopup::Show({}, std::move(onComplete), seconds);
                                                 }});
}
