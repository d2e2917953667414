/*
 * Takes a ladder purchase that the store defers across a restart of the game. An earlier run
 * places the order and stays at the menu with nothing owed; the next run approves it and must end
 * up out of the menu, in play mode 2, with nothing owed. The two tests differ only in whether the
 * approval lands after the menu is up or while it is still loading.
 */
#include "app/shell/player/PaidGames.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/storage/DiskWriter.h"
#include "platform/store/LocalStore.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

using platform::LocalStore;

// The reference cast throws std::bad_cast when the current store is of another type, so a wrong
// set-up fails here.
LocalStore& Store() {
    return dynamic_cast<LocalStore&>(platform::Store::Current());
}

// Up to the mode's menu, settled; `beforeMenu` runs once the store is up, while the menu is still loading.
void OpenMenu(const std::function<void()>& beforeMenu = {}) {
    Finish(Scenes::Load("OrdoVantle"));
    platform::LocalBackend::Serve();
    Instantiate("app/shell/services");
    zelto::IAPManager::Ins()->Init();
    RunFrames(2);
    // Must come before the waits below, which end only once the menu is up.
    if (beforeMenu) beforeMenu();
    RunUntil([] { return !Resources::IsUnpacking(Constant::LevelListPath); });
    RunUntil([] { return HZManager::Ins()->State() == GameState::MENU; });
    RunSeconds(4);
}

// The ladder's order, held by the store for approval, fails its attempt; approved in the next run, it starts the run
// it bought, once.
void ApproveInTheNextRun(bool menuUp) {
    const std::string_view ladder = zelto::ShippedProducts::ScrewLadder.productId;
    EarlierRun([&] {
        OpenMenu();
        // Set before the purchase, so the payment confirmed below is already under the deferring
        // script.
        Store().script.payment = LocalStore::Payment::Defer;
        zelto::IAPManager::Ins()->DoPurchase(
            zelto::UserStore::Ins()->Find(zelto::ShippedProducts::ScrewLadder.packageId));
        RunFrames(2);
        World::FindNode("ConfirmPurchase")->Get<Button>()->Click();
        RunSeconds(2);
        EXPECT_EQ(HZManager::Ins()->State(), GameState::MENU);
        EXPECT_EQ(PaidGames::Owed(ladder), 0);
    });
    const auto approve = [] {
        Store().ApproveDeferred();
        RunFrames(3);
    };
    if (menuUp) {
        OpenMenu();
        approve();
    } else {
        OpenMenu([&] {
            approve();
            // Owed goes from 0 to 1 here and back to 0 once the menu has started the run.
            EXPECT_EQ(PaidGames::Owed(ladder), 1) << "the order was not granted before the menu was up";
        });
    }
    RunSeconds(2);
    platform::DiskWriter::Wait();
    // Checked along with the owed count, since 0 owed would also fit an order that was never
    // granted.
    EXPECT_NE(HZManager::Ins()->State(), GameState::MENU) << "the approved order started no run";
    EXPECT_EQ(HZSaveData::Ins()->PlayingModeId(), 2);
    EXPECT_EQ(PaidGames::Owed(ladder), 0);
}

TEST(LadderPurchase, ADeferredOrderApprovedAfterARestartStartsItsRun) {
    ApproveInTheNextRun(true);
}

TEST(LadderPurchase, AnOrderApprovedBeforeTheMenuIsUpStartsItsRunAsTheMenuShows) {
    ApproveInTheNextRun(false);
}

} // namespace
} // namespace HZ
