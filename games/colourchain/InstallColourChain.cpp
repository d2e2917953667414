#include "games/colourchain/InstallColourChain.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/screens/LoadingPopup_ZMR.h"

void InstallColourChain() {
    // The popup keeps its own time and hides itself; what follows its hide runs then.
    FadeLoadingController::RegisterLoadingPopup(GameModeEnum::ZMR, {App, [](float duration, Callback<> onComplete) {
                                                                        ZMR::LoadingPopup_ZMR::Show(
                                                                            true, duration, std::move(onComplete));
                                                                    }});
    ZMR::GameBroker::ListenToDealPurchases();
}
