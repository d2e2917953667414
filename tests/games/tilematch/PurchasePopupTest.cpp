// The triple mode's purchase results: a good purchase holds the reward flights until its "Thank you" closes, a failed
// one lets them go at once, and a restore answers with its own result popup.
#include "app/shell/player/Currencies.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/purchases/IPurchaseListener.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// In the open result popup: the app's purchase-failed popup beside it has labels of the same names.
std::string Text(const char* name) {
    const Ref<PurchasePopup> popup = PurchasePopup::Ins();
    const Ref<Node> node = popup ? popup->GetNode().FindDescendant(name) : Ref<Node>{};
    const Ref<Label> label = node ? node->Get<Label>() : Ref<Label>{};
    return label ? label->Text() : "";
}

bool Shown(const char* name) {
    const Ref<PurchasePopup> popup = PurchasePopup::Ins();
    const Ref<Node> node = popup ? popup->GetNode().FindDescendant(name) : Ref<Node>{};
    return node && node->IsActive();
}

TEST(TileMatchPurchasePopup, AGoodPurchaseHoldsTheFlightsUntilItsThanksClosesAndAFailedOneLetsThemGo) {
    const Ref<Node> home = Build("{name: Home, Match3.UIPurchase: {}}");
    zelto::IPurchaseListener& listener = *home->Get<UIPurchase>();
    zelto::CollectingManager& collecting = *zelto::CollectingManager::Ins();
    zelto::Product product;
    product.definition.storeSpecificId = "com.zeltos.tarnowvale.16_10m";

    listener.OnPurchaseBegin();
    EXPECT_FALSE(collecting.AllowCollect());
    listener.OnPurchaseCompleted(product);
    RunSeconds(1);
    ASSERT_TRUE(PurchasePopup::Ins());
    EXPECT_EQ(Text("Heading"), "Thank you");
    EXPECT_EQ(Text("Message"), "Item was successfully purchased.");
    EXPECT_FALSE(Shown("Cross"));
    EXPECT_FALSE(collecting.AllowCollect());
    PurchasePopup::Ins()->Hide();
    RunSeconds(1);
    EXPECT_TRUE(collecting.AllowCollect());
    EXPECT_FALSE(PurchasePopup::Ins());

    listener.OnPurchaseBegin();
    listener.OnPurchaseFailed(&product, zelto::PurchaseFailureReason::Unknown);
    RunSeconds(1);
    EXPECT_TRUE(collecting.AllowCollect());
    ASSERT_TRUE(PurchasePopup::Ins());
    EXPECT_EQ(Text("Heading"), "Purchase failed");
    EXPECT_TRUE(Shown("Cross"));
}

TEST(TileMatchPurchasePopup, ARestoreShowsItsMarkWhileItRunsThenItsResult) {
    const Ref<Node> shop = Build(R"(
name: Shop
Match3.UIRestorePurchase: {loadingNode: "@Restoring"}
children: [{name: Restoring, active: false}]
)");
    zelto::IPurchaseListener& listener = *shop->Get<UIRestorePurchase>();
    const std::tuple<bool, const char*, const char*, bool> results[] = {
        {true, "Restore success", "Process is done for all restorable items.", false},
        {false, "Restore failed", "Something went wrong. \nPlease try again later.", true},
    };
    for (const auto& [success, title, message, cross] : results) {
        listener.OnRestorePurchaseBegin();
        EXPECT_TRUE(shop->FindChild("Restoring")->IsActive());
        if (success) {
            listener.OnRestorePurchaseSuccess(2);
        } else {
            listener.OnRestorePurchaseFailed();
        }
        RunSeconds(1);
        EXPECT_FALSE(shop->FindChild("Restoring")->IsActive());
        ASSERT_TRUE(PurchasePopup::Ins()) << title;
        EXPECT_EQ(Text("Heading"), title);
        EXPECT_EQ(Text("Message"), message);
        EXPECT_EQ(Shown("Cross"), cross);
        PurchasePopup::Ins()->Hide();
        RunSeconds(1);
    }
}

TEST(TileMatchPurchasePopup, OnlyTheRemovalOfAdsPaysTheVipBonus) {
    const zelto::IAPPackage* noAds = zelto::IAPPackageAsset::Ins()->Find(7001);
    ASSERT_TRUE(noAds);
    int bonus = 0;
    for (const BonusConfig& config : Match3GameConfig::Ins()->bonusConfigs) {
        // A fixed amount in the settings.
        if (config.name == "vip" && !config.rewardDetail.currencies.empty())
            bonus = static_cast<int>(config.rewardDetail.currencies.front().amount.min);
    }
    ASSERT_GT(bonus, 0);
    Coin::SetValue(0);
    UIPurchase::CheckNoAdsPackage("com.zeltos.tarnowvale.16_10m");
    UIPurchase::CheckNoAdsPackage("");
    EXPECT_EQ(Coin::Value(), 0);
    UIPurchase::CheckNoAdsPackage(noAds->productId);
    EXPECT_EQ(Coin::Value(), bonus);
}

} // namespace
} // namespace Match3
