// The app's purchase-failed popup: every game's listener may ask for it, and the player is told once, of a fault only.
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "framework/store/purchases/IAPManager.h"
#include "platform/store/LocalStore.h"
#include "tests/support/Harness.h"

namespace {

// As each game's listener does.
class Teller : public zelto::BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override {}
    void OnPurchaseCompleted(const zelto::Product&) override {}
    void OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) override { PurchaseFailDialog::Show(); }
    void OnRestorePurchaseFailed() override { PurchaseFailDialog::Show(); }
};

int FailPopups() {
    int count = 0;
    for (const Ref<Popup>& popup : Popups::Visible()) count += popup->Get<PurchaseFailDialog>() ? 1 : 0;
    return count;
}

void Buy(std::string_view button) {
    zelto::IAPManager::Ins()->DoPurchase(zelto::UserStore::Ins()->Find(7002));
    RunFrames(2);
    World::FindNode(button)->Get<Button>()->Click();
    RunSeconds(2);
}

TEST(PurchaseFail, ACancelTellsNothingAndAFaultOpensOnePopupHoweverManyListenersHearIt) {
    Node::Create("One")->Add<Teller>();
    Node::Create("Two")->Add<Teller>();
    zelto::IAPManager::Ins()->Init();
    RunFrames(10);
    auto& store = dynamic_cast<platform::LocalStore&>(platform::Store::Current());

    Buy("CancelPurchase");
    EXPECT_EQ(FailPopups(), 0) << "the player cancelled: nothing went wrong";
    EXPECT_EQ(Popups::QueueCount(), 0);

    store.script.payment = platform::LocalStore::Payment::Decline;
    Buy("ConfirmPurchase");
    EXPECT_EQ(FailPopups(), 1);
    EXPECT_EQ(Popups::QueueCount(), 1) << "no second copy waits behind it";

    // Once closed, the next fault is told again; a failed restore, which has no reason, too.
    Popups::HideAll(Pace::Instant);
    RunSeconds(1);
    Buy("ConfirmPurchase");
    EXPECT_EQ(FailPopups(), 1);
    Popups::HideAll(Pace::Instant);
    RunSeconds(1);
    store.script.restores = false;
    zelto::IAPManager::Ins()->RestoreTransaction();
    RunSeconds(2);
    EXPECT_EQ(FailPopups(), 1);
}

} // namespace
