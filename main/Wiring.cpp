/*
 * Runs the installers in sequence, the framework's first, then the shell and the features, then
 * the games. StartApp calls it after choosing the profile and before loading the boot scene.
 */
#include "main/Wiring.h"

#include "app/features/InstallFeatures.h"
#include "app/shell/InstallShell.h"
#include "framework/ads/InstallAds.h"
#include "framework/progression/InstallProgression.h"
#include "framework/services/InstallServices.h"
#include "framework/store/InstallStore.h"
#include "framework/ui/InstallUI.h"
#include "games/blockpuzzle/InstallBlockPuzzle.h"
#include "games/colourchain/InstallColourChain.h"
#include "games/deal/InstallDeal.h"
#include "games/tilematch/shell/InstallShells.h"
#include "games/watersort/InstallWaterSort.h"

// An installer that throws a standard exception stops the rest, and main then returns 1 before a
// window opens.
void InstallFloors() {
    zelto::InstallServices();
    zelto::InstallUI();
    zelto::ads::InstallAds();
    zelto::InstallStore();
    zelto::InstallProgression();
    InstallShell();
    InstallFeatures();
    InstallDeal();
    InstallBlockPuzzle();
    InstallTileMatchShells();
    InstallWaterSort();
    InstallColourChain();
}
