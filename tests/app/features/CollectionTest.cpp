/*
 * Checks how collection pieces are bought, saved and turned into bonuses, and how the effect lays
 * out and reuses its pictures. The purchase tests pay through Cash, buy through CollectionManager
 * and then read back the manager, the save data or the log. Where a kill matters, the purchase is
 * made inside EarlierRun and the checks after it see only what that run left on the disk. Tests
 * about days set the Calendar before they buy, since the date of a purchase counts.
 */
#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionSaveData.h"
#include "app/features/collection/EffectPositions.h"
#include "app/features/collection/UICollectionEffectController.h"
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace Feature::Collection {
namespace {

using testing::ElementsAre;

// The whole cost is added before the first piece is bought, so no purchase fails for want of cash.
// No piece of the item may be owned yet, or Success would not come back.
void BuyItem(int groupId, const CollectionItem& item) {
    Cash::AddValue(static_cast<double>(item.TotalCost()));
    for (const CollectionPiece& piece : item.pieces) {
        EXPECT_EQ(CollectionManager::Ins()->BuyPiece(groupId, item.id, piece.id), PurchaseResult::Success);
    }
}

const CollectionGroup& BuyGroup(int groupId) {
    const CollectionGroup& group = *CollectionManager::Ins()->GetGroup(groupId);
    for (const CollectionItem& item : group.items) BuyItem(groupId, item);
    return group;
}

TEST(Collection, APieceIsPaidForOnceAndOutlivesAKill) {
    EarlierRun([] {
        CollectionManager& collection = *CollectionManager::Ins();
        const int price = collection.GetPiece(0, 0, 1)->value;
        // One short of the price. The unknown piece 9 must be refused as invalid although the cash
        // is short as well, and the real piece for the cash alone. Adding 1 then makes the price
        // exact, so a successful purchase leaves 0.
        Cash::AddValue(price - 1);
        EXPECT_EQ(collection.BuyPiece(0, 0, 9), PurchaseResult::InvalidPiece);
        EXPECT_EQ(collection.BuyPiece(0, 0, 1), PurchaseResult::NotEnoughMoney);
        Cash::AddValue(1);
        EXPECT_EQ(collection.BuyPiece(0, 0, 1), PurchaseResult::Success);
    });
    EXPECT_EQ(Cash::Value(), 0);
    // With no cash left, this answer also shows that ownership is looked at before the price.
    EXPECT_EQ(CollectionManager::Ins()->BuyPiece(0, 0, 1), PurchaseResult::AlreadyOwned);
    EXPECT_EQ(CollectionManager::Ins()->GetBoughtPieceCount(0, 0), 1);
}

TEST(Collection, AKillInsideAPurchaseTakesThePriceOnlyWithThePiece) {
    EarlierRun([] {
        Cash::AddValue(CollectionManager::Ins()->GetPiece(0, 0, 1)->value);
        // The price is saved and the queue emptied before the hook is set, so that the hook's
        // count starts with the purchase's own writes.
        CollectionSaveData::Ins()->Save();
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the purchase makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            // The first write goes through and the process ends before the second. _exit skips
            // destructors and exit handlers, so nothing can be written on the way out.
            if (++jobs == 2) _exit(0);
        };
        CollectionManager::Ins()->BuyPiece(0, 0, 1);
    });
    const double price = CollectionManager::Ins()->GetPiece(0, 0, 1)->value;
    const int pieces = CollectionManager::Ins()->GetBoughtPieceCount(0, 0);
    // Two outcomes are right: one piece and no cash, or no piece and the full price. A price taken
    // without the piece, or a piece with the price still there, fails.
    EXPECT_EQ(Cash::Value(), pieces == 1 ? 0 : price) << pieces << " pieces";
}

TEST(Collection, TheLatestItemsComeFirstAndThoseThatLeftTheCatalogueAreSkipped) {
    CollectionManager& collection = *CollectionManager::Ins();
    const CollectionItem* older = collection.GetItem(1, 3);
    const CollectionItem* newer = collection.GetItem(0, 2);
    BuyItem(1, *older);
    // Written straight into the save data, since ids without a catalogue item can't be bought.
    // They stand between the two real items in the order of unlocking.
    CollectionSaveData::Ins()->AddUnlockedItem(7, 7);
    CollectionSaveData::Ins()->AddUnlockedItem(-1, 0);
    BuyItem(0, *newer);

    // Asking for 3 finds only two items that still exist, and the rest is filled with null. A
    // count below zero gives an empty list.
    EXPECT_THAT(collection.GetLastUnlockedItems(3), ElementsAre(newer, older, nullptr));
    EXPECT_THAT(collection.GetLastUnlockedItems(1), ElementsAre(newer));
    EXPECT_THAT(collection.GetLastUnlockedItems(-1), ElementsAre());
    // One item from each of two groups completes neither group, so there is no modifier yet.
    EXPECT_THAT(collection.GetModifiers(), ElementsAre());
}

TEST(Collection, EachGroupRaisesItsOwnTargetAndTheLastPieceIsReported) {
    const LogCapture log;
    Calendar::SetUtcNow({2026, 1, 5, 12});
    const char* targets[] = {ModifierTarget::BankOffer, ModifierTarget::ExtraMoney, ModifierTarget::FirstReward};
    for (int groupId = 0; const char* target : targets) {
        EXPECT_EQ(CollectionManager::Ins()->GetActiveBoostGroup(target), nullptr);
        const CollectionGroup& group = BuyGroup(groupId++);
        EXPECT_EQ(CollectionManager::Ins()->GetActiveBoostGroup(target), &group);
        EXPECT_GT(GameplayModifierService::Ins()->Apply(target, 1000), 1000);
        // The groups are bought 0, 1.3 and 2.6 days after the start. The last purchase falls on 8
        // January at 02:24, three dates later but only two full days, hence the 2 expected below.
        Calendar::SetUtcNow(Calendar::UtcNow().AddDays(1.3));
    }
    // The space and bar after the name keep the royal_item_complete_all line out of this count.
    EXPECT_EQ(log.Count("royal_item_complete |"), 9);
    EXPECT_EQ(log.Count("royal_item_complete_all | completed_item_count: 9 | total_piece_count: 36"), 1);
    EXPECT_TRUE(log.Has("days_since_first_piece_purchase: 2"));
}

TEST(Collection, TheFirstGameBonusComesOnceADay) {
    Calendar::SetUtcNow({2026, 1, 5, 12});
    const CollectionGroup& group = BuyGroup(2);
    GameplayModifierService::Consume(*group.completeModifier);
    // The bonus is used up for 5 January only. The group stays complete, so the next date brings
    // it back without another purchase.
    EXPECT_EQ(CollectionManager::Ins()->GetActiveBoostGroup(ModifierTarget::FirstReward), nullptr);
    Calendar::SetUtcNow({2026, 1, 6, 12});
    EXPECT_EQ(CollectionManager::Ins()->GetActiveBoostGroup(ModifierTarget::FirstReward), &group);
}

TEST(CollectionEffect, PicturesTakeACellEachAndStayInsideTheMargins) {
    const Rect screen = Rect::FromCentre(Vec2(0), {1000, 2000});
    // The area is 600 wide around x = 490 and would reach 790. The screen ends at 500, less the
    // margin of 80, so the area moves left to span -180 to 420. Six places then make three columns
    // and two rows of 200 by 200 cells.
    const std::vector<Vec2> positions = GenerateEvenRandomPositions(6, {490, 0}, screen, {600, 400}, 80);
    for (const float x : {-80, 120, 320}) {
        for (const float y : {-100, 100}) {
            // The square reaches 60.5 to each side of a cell's centre. Centres are 200 apart, so
            // no two squares overlap and each must hold exactly one picture.
            const Rect reach = Rect::FromCentre({x, y}, Vec2(121));
            EXPECT_EQ(std::ranges::count_if(positions, [&](Vec2 place) { return reach.Contains(place); }), 1);
        }
    }
}

TEST(CollectionEffect, EndsAFadeAfterTheLastPictureAndReusesItsPictures) {
    const Ref<Node> overlay = Instantiate("app/features/collection/overlay");
    const Ref<Node> flight = overlay->FindDescendant("Flight");
    int ended = 0;
    for (int run = 0; run < 2; ++run) {
        UICollectionEffectController::Ins()->PlayEffect(CollectionManager::Ins()->GetGroup(0), *flight,
                                                        {App, [&] { ++ended; }});
        // The end must come between 2.35 and 2.5 seconds after the start, in the second run as in
        // the first.
        RunSeconds(2.35f);
        EXPECT_EQ(ended, run);
        RunSeconds(0.15f);
        EXPECT_EQ(ended, run + 1);
    }
    // Two runs of three pictures leave three children, not six, as the second run takes those of
    // the first.
    EXPECT_EQ(flight->ChildCount(), 3);
    EXPECT_FALSE(overlay->FindDescendant("Shade")->IsActive());
}

TEST(CollectionEffect, PicturesLaidOutWithItJoinThePool) {
    const Ref<Node> boost = Build(R"(
Feature.Collection.UICollectionEffectController: {effectContainer: "@Flight", itemEffectPrefab: app/features/collection/effect-item}
children:
  - name: Flight
    size: [1080, 1920]
    children: [{name: Laid, use: app/features/collection/effect-item, active: false}]
)");
    const Ref<Node> flight = boost->FindChild("Flight");
    UICollectionEffectController::Ins()->PlayEffect(CollectionManager::Ins()->GetGroup(0), *flight, {});
    // One picture was laid out and two are added. Had the pool missed the first, there would be
    // four.
    EXPECT_EQ(flight->ChildCount(), 3) << "the group's three pictures, the one laid out among them";
    EXPECT_TRUE(flight->FindChild("Laid")->IsActiveSelf());
}

} // namespace
} // namespace Feature::Collection
