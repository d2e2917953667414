#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionSaveData.h"
#include "app/features/modifiers/GameplayModifierSaveData.h"
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/EndGameView.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace {

// The popup that follows covers the button, unless it has to wait in the queue; so the presses are raised directly.
TEST(EndGame, OnlyTheFirstPressOfContinuePays) {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    RunFrames(2);
    const double before = Cash::Value();
    GameManager::Ins()->DecidePrize(1'000);
    EndGameView::Show(true);
    RunUntil([] { return static_cast<bool>(World::FindNode("Continue")); });

    const Ref<Button> button = World::FindNode("Continue")->Get<Button>();
    button->onClick();
    button->onClick();

    EXPECT_EQ(Cash::Value(), before + 1'000);
}

// The collection's first-game bonus doubles the prize once a day. Whichever write a kill strikes as the end screen
// raises the prize, the raised prize is owed exactly when the day's bonus is spent.
TEST(EndGame, AKillNeverLeavesTheFirstGameBonusBothPaidAndUnspent) {
    using namespace Feature::Collection;
    Calendar::SetUtcNow({2026, 1, 5, 12});
    int raisedRuns = 0;
    for (int strike = 1; strike <= 4; ++strike) {
        zelto::LocalData::DeleteAll();
        EarlierRun([strike] {
            Finish(Scenes::Load("Main"));
            Instantiate("app/shell/services");
            RunFrames(2);
            const CollectionGroup& group = *CollectionManager::Ins()->GetGroup(2);
            ASSERT_EQ(group.completeModifier->target, ModifierTarget::FirstReward);
            for (const CollectionItem& item : group.items) {
                for (const CollectionPiece& piece : item.pieces)
                    CollectionSaveData::Ins()->AddPiece(2, item.id, piece.id);
            }
            GameManager::Ins()->DecidePrize(1'000);
            platform::DiskWriter::Drain();
            platform::DiskWriter::beforeJob = [strike, jobs = 0]() mutable {
                if (++jobs == strike) _exit(0);
            };
            EndGameView::Show(true);
            RunSeconds(1);
        });
        const bool raised = UserSaveData::Ins()->owedPrize == 2'000;
        EXPECT_TRUE(raised || UserSaveData::Ins()->owedPrize == 1'000) << UserSaveData::Ins()->owedPrize;
        EXPECT_EQ(raised, GameplayModifierSaveData::Ins()->HasUsedToday(ModifierTarget::FirstReward))
            << "killed at write " << strike;
        raisedRuns += raised;
    }
    EXPECT_GT(raisedRuns, 0) << "no kill came after the bonus";
}

} // namespace
