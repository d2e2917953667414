// The blockers' figures on the workbench board: keys and chains with their looks and the flight of the key copies,
// the cover's lift, the ice lock, and the whole-millisecond waits of the chain's opening.
#include <memory>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/tubes/TubeBlockers.h"
#include "games/watersort/tubes/TubeController.h"
#include "tests/games/watersort/Boards.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Plays the level it is told, as a player whose saved level it is.
class LevelShell : public Object, public WaterSortShell {
public:
    void SetLevel(int level) { userLevel = level; }
    // Counts the losses instead of showing a popup, so a test can ask afterwards whether the board
    // was given up as lost.
    void ShowFailedLevelPopup() override { ++losses; }

    int losses = 0;
};

// Runs its tests on the workbench scene with a shell of its own. The shell goes in after the scene
// has loaded and comes out in TearDown under the same pointer it was installed with. The tests
// build their boards with Play, then read both sides: the models through Manager().Board() and the
// views through Tube.
class WaterSortBlockers : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("WaterSortBench"));
        RunFrames(2);
        shell = std::make_shared<LevelShell>();
        WaterSortShell::Install(shell.get(), shell);
    }
    void TearDown() override { WaterSortShell::Uninstall(shell.get()); }

    static WaterSortManager& Manager() { return *WaterSortManager::Ins(); }
    static Ref<TubeController> Tube(int id) { return Manager().FindTubeController(id); }

    // Plays the tubes written as in Boards.h, as the next level of the configuration.
    void Play(const std::vector<std::string>& tubes, int keyLook = 0) {
        WaterSortConfig& config = *WaterSortConfig::Ins();
        auto level = std::make_shared<LevelDetailConfig>(LevelOf(tubes));
        // The id has to be free, since a lookup takes the first level of an id and would find an
        // older one otherwise. TotalLevels counts distinct ids, so the next number is free as long
        // as the configured ids run from 1 without a gap.
        level->id = config.TotalLevels() + 1;
        // TubeOf gives keys and chains look 0. Both get the same look here, so a key matches the
        // chains it opens.
        for (TubeData& tube : level->tubes) {
            if (tube.hasKey) tube.keyId = keyLook;
            if (tube.isChainLocked) tube.keyUnlockChainId = keyLook;
        }
        config.levelConfigs.push_back(level);
        // The level just pushed can't be found by its id until the dictionary is built again, so
        // this has to come before PlayGame.
        config.RebuildLevelDictionary();
        shell->SetLevel(level->id);
        Manager().PlayGame(level->id, 0, false);
        RunFrames(2);
    }

    // The key copies in flight: shown key objects that stand on the board itself, not on a tube.
    static int FlyingKeys() {
        int count = 0;
        for (const Ref<TubeKeyController>& key : World::FindAll<TubeKeyController>()) {
            // A copy in flight hangs directly under the node with the TubeLayout, while a tube's
            // own key has a node of the tube above it. A key without a parent is not counted.
            const Ref<Node> parent = key->GetNode().Parent();
            if (parent && parent->Get<TubeLayout>()) ++count;
        }
        return count;
    }

    static std::string Playing(const Ref<SkeletonAnimation>& skeleton) {
        // A missing skeleton and an empty track 0 both end as an empty name, so a comparison with
        // a clip's name fails as an ordinary expectation and not on a null.
        const TrackEntry entry = skeleton ? skeleton->GetCurrent(0) : TrackEntry{};
        return entry ? entry.Name() : "";
    }

    std::shared_ptr<LevelShell> shell;
};

// Half a millisecond goes to 0, one and a half to 2, two and a half to 2. Rounding halves up would
// give 1, 2 and 3, so the first and third cases tell the two rules apart.
TEST(WaterSortKeyWaits, WholeMillisecondsWithHalvesToEven) {
    EXPECT_EQ(WaitMilliseconds(0.0005f), 0);
    EXPECT_EQ(WaitMilliseconds(0.0015f), 2);
    EXPECT_EQ(WaitMilliseconds(0.0025f), 2);
    EXPECT_EQ(WaitMilliseconds(0.5f), 500);
    EXPECT_EQ(WaitMilliseconds(1.0f), 1000);
}

// One key and one chain stand for all figures: the looks named by any level of the configuration
// are checked against their skeletons. The level that Play adds is among those walked, with look 0
// for its key and chain.
TEST_F(WaterSortBlockers, EveryLookUsedHasItsFiveClipsOnTheFigures) {
    Play({"ABC|K2:1", "AB|X", "."});
    const WaterSortConfig& config = *WaterSortConfig::Ins();
    const Ref<TubeKeyController> key = Tube(0)->GetObjectKey(2);
    const Ref<TubeChainController> chain = Tube(1)->chainControl;
    ASSERT_TRUE(key && key->Skeleton() && chain && chain->SkeletonChain() && chain->SkeletonLock());
    ASSERT_FALSE(config.keyConfig.data.empty());
    for (const std::shared_ptr<LevelDetailConfig>& level : config.levelConfigs) {
        if (!level) continue;
        for (const TubeData& tube : level->tubes) {
            // A tube without a key or chain puts -1 in its place, which the next line skips, so an
            // id left over on such a tube is not looked up.
            for (const int id : {tube.hasKey ? tube.keyId : -1, tube.isChainLocked ? tube.keyUnlockChainId : -1}) {
                if (id < 0) continue;
                const TubeKeyAsset* look = config.keyConfig.Find(id);
                ASSERT_TRUE(look) << "level " << level->id << " names key look " << id;
                EXPECT_TRUE(key->Skeleton()->HasAnimation(look->spineKey.spine)) << look->name;
                EXPECT_TRUE(chain->SkeletonLock()->HasAnimation(look->spineLock.spine)) << look->name;
                EXPECT_TRUE(chain->SkeletonLock()->HasAnimation(look->spineUnock.spine)) << look->name;
                EXPECT_TRUE(chain->SkeletonChain()->HasAnimation(look->spineChain.spine)) << look->name;
                EXPECT_TRUE(chain->SkeletonChain()->HasAnimation(look->spineOpenChain.spine)) << look->name;
            }
        }
    }
}

TEST_F(WaterSortBlockers, AKeyFliesToEachChainItOpensAndBothAreGoneTwoSecondsLater) {
    // The key rides layer 2 of the first tube and opens the chains of tubes 1 and 2, in the second look.
    Play({"ABC|K2:1,2", "AB|X", "BA|X", "."}, 1);
    const Ref<TubeController> releasing = Tube(0);
    // A tube has a key object for each of its four positions. The three filled layers carry the
    // look, but the one at layer 2 alone is shown.
    for (int position = 0; position < 4; ++position) {
        const Ref<TubeKeyController> key = releasing->GetObjectKey(position);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->GetNode().IsActiveSelf(), position == 2) << position;
        if (position < 3) EXPECT_EQ(key->KeyId(), 1) << "the hidden ones carry the look too";
    }
    EXPECT_EQ(Playing(releasing->GetObjectKey(2)->Skeleton()), "key-silver");
    for (const int chained : {1, 2}) {
        EXPECT_TRUE(Tube(chained)->chainControl->GetNode().IsActiveSelf());
        EXPECT_EQ(Playing(Tube(chained)->chainControl->SkeletonChain()), "chain-silver");
        EXPECT_EQ(Playing(Tube(chained)->chainControl->SkeletonLock()), "lock-silver");
    }
    EXPECT_FALSE(Tube(3)->chainControl->GetNode().IsActiveSelf());

    // Pours the top C of tube 0 into the empty tube 3. C is layer 2, the one the key rides, so its
    // leaving releases the key.
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(3);
    RunUntil([] { return Manager().Board().Find(1)->state == TubeState::OpenChain; }, 5);
    EXPECT_EQ(Manager().Board().Find(2)->state, TubeState::OpenChain);
    EXPECT_EQ(FlyingKeys(), 2) << "one copy for each chain, from the key's place";
    EXPECT_FALSE(releasing->GetObjectKey(2)->GetNode().IsActiveSelf());
    // Flight, the turn in the lock, then the opening clips.
    RunSeconds(1.1f);
    EXPECT_EQ(FlyingKeys(), 0);
    EXPECT_EQ(Playing(Tube(1)->chainControl->SkeletonChain()), "chain-silver-open");
    EXPECT_EQ(Playing(Tube(1)->chainControl->SkeletonLock()), "lock-silver-open");
    EXPECT_TRUE(Tube(1)->chainControl->GetNode().IsActiveSelf());
    EXPECT_FALSE(Manager().Board().Find(1)->CanBeSelectedAsSource()) << "while its chain opens";
    // With the 1.1 s above this makes 2.05 s since the release, just past the two seconds that the
    // opening takes.
    RunSeconds(0.95f);
    for (const int chained : {1, 2}) {
        EXPECT_FALSE(Tube(chained)->chainControl->GetNode().IsActiveSelf()) << chained;
        EXPECT_EQ(Manager().Board().Find(chained)->state, TubeState::Idle) << chained;
    }
    EXPECT_FALSE(releasing->GetObjectKey(2)->GetNode().IsActiveSelf());
}

TEST_F(WaterSortBlockers, ABoardWhoseOnlyMoveIsIntoAnOpeningChainIsNotLost) {
    // The pour into tube 3 releases the key; then only tube 3's blue into the chained tube 1 is left. Its chain takes
    // 2 s to go, and the lost test counts the tube as open from the release on.
    Play({"AAAB|K3:1", "BB|X", "CCC", "DB"});
    // Leaves AAA, the chained BB, CCC and DBB. No two open tubes share a top colour, so without
    // the opening tube the board would count as lost.
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(3);
    RunUntil([] { return Manager().Board().Find(1)->state == TubeState::OpenChain; }, 5);
    // Twice the length of the opening, so a loss called during it or just after it would have been
    // counted.
    RunSeconds(4);
    EXPECT_EQ(shell->losses, 0);
    EXPECT_EQ(Manager().Board().Find(1)->state, TubeState::Idle);
    // The two B of tube 3 join the two in tube 1, which makes four of one colour and completes it.
    // The tube must be Idle by now to take the pour.
    Manager().HandleTubeClick(3);
    Manager().HandleTubeClick(1);
    RunSeconds(2);
    EXPECT_TRUE(Manager().Board().Find(1)->IsTubeCompleted());
}

TEST_F(WaterSortBlockers, KeyCopiesEndWithTheBoard) {
    Play({"ABC|K2:1", "AB|X", "."});
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(2);
    RunUntil([] { return Manager().Board().Find(1)->state == TubeState::OpenChain; }, 5);
    // The copy has to be seen in flight before the board is cleared, or the zero counted
    // afterwards would prove nothing.
    ASSERT_EQ(FlyingKeys(), 1);
    Manager().ClearLevel();
    RunFrames(2);
    EXPECT_EQ(FlyingKeys(), 0);
    // The opening's task ended with its chain: nothing comes back.
    RunSeconds(2.5f);
    EXPECT_EQ(FlyingKeys(), 0);
    EXPECT_TRUE(Manager().Board().Tubes().empty());
}

TEST_F(WaterSortBlockers, TheCoverRestsLiftsInTwoSecondsOrRestsAgain) {
    // The cover of tube 2 is lifted by completing colour A in tube 1.
    Play({"A", "AAA", "BB|CA"});
    const Ref<TubeController> covered = Tube(2);
    // The cover's nodes are checked with ASSERT because the lines below use them directly; a
    // missing one ends the test here.
    ASSERT_TRUE(covered->objCover && covered->objTick && covered->srCover);
    EXPECT_TRUE(covered->objCover->IsActiveSelf());
    EXPECT_FALSE(covered->objTick->IsActiveSelf());
    EXPECT_EQ(Playing(covered->skeletonCover), "idle");
    const ColorLiquidConfig* colourA = WaterSortConfig::Ins()->FindColor(0, 0);
    ASSERT_TRUE(colourA);
    EXPECT_EQ(covered->srCover->GetColor(), colourA->color);
    EXPECT_FALSE(Tube(0)->objCover->IsActiveSelf()) << "a tube not covered shows none";

    // Asked back to rest, a lift never calls its end.
    bool ended = false;
    // The second call comes 0.2 s into the lift. The 2.5 s after it outlast a full lift, so an end
    // still pending from either call would have set the flag.
    covered->DoUncoverTube(true, [&ended] { ended = true; });
    RunSeconds(0.2f);
    covered->DoUncoverTube(false, [&ended] { ended = true; });
    RunSeconds(2.5f);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(covered->objCover->IsActiveSelf());
    EXPECT_EQ(Playing(covered->skeletonCover), "idle");

    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(1);
    // Tube 0's A makes four in tube 1, and completing that colour starts the lift. The flag marks
    // its start, from which the waits below count: 0.8 s is inside the lift, and 0.8 + 1.3 = 2.1 s
    // is past its end.
    RunUntil([] { return Manager().Board().Find(2)->isDoingUncover; }, 5);
    EXPECT_TRUE(covered->objTick->IsActiveSelf());
    RunSeconds(0.8f);
    EXPECT_EQ(Playing(covered->skeletonCover), "move");
    EXPECT_TRUE(Manager().Board().Find(2)->isCovered) << "until the lift has ended";
    RunSeconds(1.3f);
    EXPECT_FALSE(Manager().Board().Find(2)->isCovered);
    EXPECT_FALSE(covered->objCover->IsActiveSelf());
}

// The target drops the pour, its stream going, while the source still turns back.
TEST_F(WaterSortBlockers, TheTargetEndsItsPourAsTheSourceTurnsBack) {
    Play({"A", "AAA", "B"});
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(1);
    const WaterSortBoard& board = Manager().Board();
    // Read with no frame run since the click: the target is Receiving as soon as the pour is
    // accepted.
    EXPECT_EQ(board.Find(1)->state, TubeState::Receiving);
    RunUntil([&] { return board.Find(1)->state == TubeState::Idle; }, 5);
    // Holds at the moment the wait above ends. Run further first and the source would be Idle too,
    // and the overlap of the two would go unseen.
    EXPECT_EQ(board.Find(0)->state, TubeState::PouringOut);
    EXPECT_FALSE(Tube(1)->ModelHandler()->pourline->sprite->GetNode().IsActiveSelf());
    RunUntil([&] { return board.Find(0)->state == TubeState::Idle; }, 2);
    EXPECT_EQ(Manager().Board().PoursInFlight(), 0);
}

TEST_F(WaterSortBlockers, TheIceLockBreaksWhenItsTubeCompletesAndItsColoursCoversLiftAfterItsWait) {
    Play({"A", "AAA|P", "BB|CA"});
    const Ref<TubeController> locked = Tube(1);
    ASSERT_TRUE(locked->objIceLock);
    EXPECT_TRUE(locked->objIceLock->IsActiveSelf());
    EXPECT_FALSE(Tube(0)->objIceLock->IsActiveSelf());
    std::vector<int> told;
    // The listener writes to a local vector, so it must be removed before the test returns. An
    // ASSERT that failed after this line would return early and skip the removal.
    WSEvent::OnCompleteColorId.Add(shell.get(), [&told](int colorId) { told.push_back(colorId); });
    Manager().HandleTubeClick(0);
    Manager().HandleTubeClick(1);
    // Waits for both, the full tube and the broken lock, since the colour's announcement is timed
    // from the break and not from the pour.
    RunUntil([] { return Manager().Board().Find(1)->IsTubeCompleted() && !Manager().Board().Find(1)->isPlaceLocked; },
             5);
    RunSeconds(0.1f);
    EXPECT_FALSE(locked->objIceLock->IsActiveSelf());
    EXPECT_TRUE(told.empty()) << "the colour is told once the broken lock has had its wait";
    EXPECT_FALSE(Tube(2)->objTick->IsActiveSelf()) << "nor does its cover lift before";
    EXPECT_TRUE(Manager().Board().Find(2)->isCovered);
    // The wait is in milliseconds, and the cast keeps the fraction that an integer division would
    // drop. The 0.1 s already run puts the check that much past the end of the wait.
    RunSeconds(static_cast<float>(locked->VFX()->delayUnlockFxMiliSec) / 1000);
    // Comparing the whole list also shows that the colour was told once; a second call would make
    // it longer.
    EXPECT_EQ(told, std::vector<int>{Manager().Board().Find(1)->GetTopColorId()});
    EXPECT_TRUE(Tube(2)->objTick->IsActiveSelf());
    WSEvent::OnCompleteColorId.Remove(shell.get());
}

} // namespace
} // namespace CoreKavo
