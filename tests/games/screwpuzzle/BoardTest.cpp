// The board on the real physics: the tap rule, the pins, the fall-out and the undo.
#include <fmt/format.h>

#include "engine/physics/Physics2D.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "games/screwpuzzle/board/BoardLook.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

// A bar of 3 by 0.8 at `at` with holes 1.1 either side of its middle, a screw in each, and board holes: 0 and 1 under
// the bar's holes, 2 high above, 3 under the bar's middle, 4 high to the left.
ChildLevelConfig BarStage(Vec2 at, bool secondScrew = true) {
    ChildLevelConfig stage;
    stage.cameraSize = 9.6f;
    stage.holes = {{at + Vec2(-1.1f, 0), 0, true, false, {}},
                   {at + Vec2(1.1f, 0), 0, secondScrew, false, {}},
                   {{0, 5}, 0, false, false, {}},
                   {at, 0, false, false, {}},
                   {{-3, 5}, 0, !secondScrew, false, {}}};
    LevelBlockConfig bar;
    bar.blockId = 1;
    bar.pos = at;
    bar.size = {3, 0.8f};
    bar.holes = {{-1.1f, 0}, {1.1f, 0}};
    stage.blocks = {bar};
    return stage;
}

struct Board {
    explicit Board(const ChildLevelConfig& stage, float falloutY = -9.6f) {
        // On a bare scene: a mode left running by an earlier test would hold its views to its own state.
        if (HZManager::Ins()) {
            Finish(Scenes::Load("Empty"));
            RunFrames();
        }
        root = Node::Create("Stage");
        board = root->Add<StageBoard>();
        board->Build(stage, *HZConfig::Ins());
        board->SetFalloutY(falloutY);
        board->SetPlaying(true);
    }
    ~Board() {
        root->Destroy();
        RunFrames();
    }
    Ref<Rigidbody2D> Body() const { return board->PlateNode(0)->Get<Rigidbody2D>(); }
    StageBoard* operator->() const { return board.Get(); }

    Ref<Node> root;
    Ref<StageBoard> board;
};

TEST(Board, ACoveredHoleRefusesTheLiftedScrew) {
    const Board board(BarStage({0, 0}));
    EXPECT_TRUE(board->IsCoveredByBlocks(3));
    EXPECT_FALSE(board->IsCoveredByBlocks(2));
    EXPECT_EQ(board->TapHole(0), StageBoard::Tap::Lifted);
    EXPECT_EQ(board->TapHole(3), StageBoard::Tap::Refused);
    EXPECT_EQ(board->LiftedHole(), -1);
    EXPECT_TRUE(board->HasScrew(0));
    EXPECT_EQ(board->NActions(), 1);
    EXPECT_EQ(board->UndoCount(), 0);
    // An empty hole with nothing lifted does nothing.
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Nothing);
}

TEST(Board, LiftingASecondScrewPutsTheFirstDown) {
    const Board board(BarStage({0, 0}));
    EXPECT_EQ(board->TapHole(0), StageBoard::Tap::Lifted);
    EXPECT_EQ(board->TapHole(1), StageBoard::Tap::Lifted);
    EXPECT_EQ(board->LiftedHole(), 1);
    EXPECT_EQ(board->NActions(), 2);
    EXPECT_EQ(board->LoosenedNotices(), 1);
    EXPECT_EQ(board->TapHole(1), StageBoard::Tap::PutDown);
    EXPECT_EQ(board->LiftedHole(), -1);
    EXPECT_EQ(board->PinsOfPlate(0), 2);
}

// With its views, a screw going in is seated at once for the rules but takes no lift until its clip's "in"; only a
// drop after a put-down or a move is heard as assembled, never the one after a refusal.
TEST(Board, AScrewGoingInTakesNoTapUntilItsDropEnds) {
    const Board board(BarStage({0, 0}));
    const ChildLevelConfig stage = BarStage({0, 0});
    DressBoard(*board.board, stage, *HZConfig::Ins());
    board->OnHolesStageStarted();
    board->OnBlocksStageStarted();
    board->OnScrewsStageStarted();
    int assembled = 0, refused = 0;
    board->Screws().OnScrewAssembledAction.Add(board.root, [&] { ++assembled; });
    board->Screws().OnAssembledIncorrectAction.Add(board.root, [&] { ++refused; });
    const Ref<Screw> screw = board->GetScrew(0);
    RunSeconds(0.5f);

    EXPECT_EQ(board->TapHole(0), StageBoard::Tap::Lifted);
    RunSeconds(0.3f);
    EXPECT_EQ(board->TapHole(3), StageBoard::Tap::Refused);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(screw->canInteract);
    EXPECT_EQ(board->TapHole(0), StageBoard::Tap::Nothing) << "still going in";
    RunUntil([&] { return screw->canInteract; }, 2);
    EXPECT_EQ(assembled, 0) << "a refused move's drop is not an assembly";

    EXPECT_EQ(board->TapHole(0), StageBoard::Tap::Lifted);
    RunSeconds(0.3f);
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Moved);
    EXPECT_EQ(board->ScrewIn(2), 0);
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Nothing) << "still flying";
    RunUntil([&] { return screw->canInteract; }, 2);
    EXPECT_EQ(assembled, 1);
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Lifted);
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::PutDown);
    RunUntil([&] { return screw->canInteract; }, 2);
    EXPECT_EQ(assembled, 2);
}

// A plate recorded without a material is drawn in the default one, and the record's fault is logged.
TEST(Board, APlateWithoutAMaterialTakesTheDefaultOne) {
    const ChildLevelConfig stage = BarStage({0, 0});
    ASSERT_FALSE(stage.blocks[0].materialTexture);
    const Board board(stage);
    LogCapture log;
    DressBoard(*board.board, stage, *HZConfig::Ins());
    EXPECT_TRUE(log.Has("Initialize block FAILED! Block Material Texture for a block named"));
    EXPECT_TRUE(log.Has("at idx 0 is empty."));
    const Sprite fill =
        board->PlateNode(0)->FindChild("Picture")->Get<Image>()->SharedMaterial()->GetTexture("_FillTex");
    EXPECT_TRUE(fill);
    EXPECT_EQ(fill, HZConfig::Ins()->GetDefaultBlockMaterial());
}

TEST(Board, ALetGoPlateIsPushedAwayFromTheMiddle) {
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        const Board board(BarStage({x, 0}));
        EXPECT_EQ(board.Body()->BodyType(), RigidbodyType2D::Kinematic);
        board->TapHole(0);
        EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Moved);
        EXPECT_EQ(board->PinsOfPlate(0), 1);
        EXPECT_EQ(board.Body()->BodyType(), RigidbodyType2D::Dynamic);
        EXPECT_EQ(board.Body()->Velocity().x > 0, x >= 0) << x;
        EXPECT_NE(board.Body()->Velocity().x, 0) << x;
    }
}

TEST(Board, ASecondScrewStopsAndSnapsAHangingPlate) {
    // One screw on the bar; the screw in hole 4 pins nothing until it goes into hole 1, under the bar's other hole.
    const Board board(BarStage({0, 0}, false));
    EXPECT_EQ(board.Body()->BodyType(), RigidbodyType2D::Dynamic);
    RunFrames(3);
    board->TapHole(4);
    ASSERT_EQ(board->TapHole(1), StageBoard::Tap::Moved);
    EXPECT_EQ(board->PinsOfPlate(0), 2);
    EXPECT_EQ(board.Body()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(board.Body()->Velocity(), Vec2(0));
    // Its first pinned hole sits on its screw, turned toward the second.
    const Vec3 first = board->PlateNode(0)->LocalToWorld(Vec3(-1.1f, 0, 0));
    const Vec3 second = board->PlateNode(0)->LocalToWorld(Vec3(1.1f, 0, 0));
    EXPECT_NEAR(glm::distance(Vec2(first), board->HolePosition(0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Vec2(second), board->HolePosition(1)), 0, 1e-3f);
}

TEST(Board, APinnedPlateBelowTheScreenStaysUntilItsLastScrewGoes) {
    // The screen's bottom above the plate.
    const Board board(BarStage({0, -2}), 0);
    RunSeconds(1);
    EXPECT_EQ(board->LivePlates(), 1);
    board->TapHole(0);
    board->TapHole(2);
    RunSeconds(0.5f);
    EXPECT_EQ(board->LivePlates(), 1);
    board->TapHole(1);
    board->TapHole(4);
    RunUntil([&] { return board->Cleared(); }, 2);
}

TEST(Board, ALoosePlateBalancedOnAScrewSlidesOffAndFalls) {
    // No screw in the bar's holes; one right under its middle, where it lands balanced.
    ChildLevelConfig stage = BarStage({0, 0}, false);
    stage.holes[0].haveScrew = false;
    stage.holes[4] = {{0, -2}, 0, true, false, {}};
    const Board board(stage);
    EXPECT_EQ(board->PinsOfPlate(0), 0);
    RunUntil([&] { return board->Cleared(); }, 20);
}

// A plate hanging still on one screw through its middle falls asleep; its last screw taken out, by a move or by the
// unscrew booster, it falls at once, though nothing woke it.
TEST(Board, APlateAsleepOnItsLastScrewFallsWhenTheScrewGoes) {
    for (const bool unscrew : {false, true}) {
        SCOPED_TRACE(unscrew);
        ChildLevelConfig stage = BarStage({0, 0}, false);
        stage.holes[0].haveScrew = false;
        stage.holes[3].haveScrew = true;
        stage.blocks[0].holes.push_back({0, 0});
        const Board board(stage);
        ASSERT_EQ(board->PinsOfPlate(0), 1);
        RunUntil([&] { return board.Body()->IsSleeping(); }, 5);
        if (unscrew) {
            ASSERT_TRUE(board->DestroyScrew(3));
        } else {
            board->TapHole(3);
            ASSERT_EQ(board->TapHole(2), StageBoard::Tap::Moved);
        }
        EXPECT_EQ(board->PinsOfPlate(0), 0);
        RunUntil([&] { return board->Cleared(); }, 3);
    }
}

TEST(Board, AdHolesAreLockedAndCountForNothingUntilUnlocked) {
    EXPECT_EQ(Board(BarStage({0, 0}))->HoleCount(), 5);
    // Only the bar's two screws and the hole under its middle: every usable hole is taken or covered.
    ChildLevelConfig stage = BarStage({0, 0});
    stage.holes = {stage.holes[0], stage.holes[1], stage.holes[3]};
    stage.nAdsHoles = 2;
    const Board board(stage);
    ASSERT_EQ(board->HoleCount(), 5);
    for (int h = 3; h < 5; ++h) {
        EXPECT_TRUE(board->IsLockedByAds(h));
        EXPECT_EQ(board->HoleNode(h)->Name(), "Hole (adsHole) (" + std::to_string(h - 2) + ")");
        for (int other = 0; other < h; ++other) {
            EXPECT_GE(glm::distance(board->HolePosition(h), board->HolePosition(other)), 4 * StageBoard::HoleRadius);
        }
        EXPECT_FALSE(board->IsCoveredByBlocks(h));
    }
    EXPECT_TRUE(board->AreAllHolesCovered());
    board->TapHole(0);
    EXPECT_EQ(board->TapHole(3), StageBoard::Tap::Nothing);
    board->TapHole(0);
    // Unlocked with nothing lifted, the hole is only open.
    board->UnlockHole(3);
    EXPECT_FALSE(board->IsLockedByAds(3));
    EXPECT_FALSE(board->HasScrew(3));
    EXPECT_FALSE(board->AreAllHolesCovered());
    // Unlocked with a screw up, the screw goes in.
    board->TapHole(1);
    board->UnlockHole(4);
    EXPECT_TRUE(board->HasScrew(4));
    EXPECT_EQ(board->UndoCount(), 1);
}

TEST(Board, UndoTakesBackMovesAndBringsAFallenPlateBack) {
    const Board board(BarStage({0, 0}));
    EXPECT_FALSE(board->Undo());
    const std::vector<StageBoard::BlockState> start = board->GetSnapshotStates();
    board->TapHole(0);
    board->TapHole(2);
    RunSeconds(1);
    const std::vector<StageBoard::BlockState> hanging = board->GetSnapshotStates();
    board->TapHole(1);
    board->TapHole(4);
    RunUntil([&] { return board->Cleared(); }, 5);
    EXPECT_EQ(board->Blocks().FallenBlocks().size(), 1u);

    ASSERT_TRUE(board->Undo());
    EXPECT_TRUE(board->Blocks().FallenBlocks().empty());
    EXPECT_EQ(board->LivePlates(), 1);
    EXPECT_TRUE(board->PlateNode(0)->IsActive());
    EXPECT_TRUE(board->HasScrew(1));
    EXPECT_FALSE(board->HasScrew(4));
    EXPECT_EQ(board->PinsOfPlate(0), 1);
    EXPECT_NEAR(glm::distance(Vec2(board->PlateNode(0)->Position()), hanging[0].pos), 0, 1e-4f);
    EXPECT_EQ(board.Body()->Velocity(), Vec2(0));
    // Held still for 0.7 s.
    EXPECT_TRUE(board->IsPhysicsHeld());
    RunSeconds(0.5f);
    EXPECT_NEAR(glm::distance(Vec2(board->PlateNode(0)->Position()), hanging[0].pos), 0, 1e-4f);

    ASSERT_TRUE(board->Undo());
    EXPECT_TRUE(board->HasScrew(0));
    EXPECT_FALSE(board->HasScrew(2));
    EXPECT_EQ(board->PinsOfPlate(0), 2);
    EXPECT_EQ(board.Body()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_NEAR(glm::distance(Vec2(board->PlateNode(0)->Position()), start[0].pos), 0, 1e-4f);
    EXPECT_NEAR(board->GetSnapshotStates()[0].rotation, start[0].rotation, 1e-3f);
    EXPECT_FALSE(board->Undo());
}

TEST(Board, UndoingTheLiftedScrewsMovePutsItDownFirst) {
    const Board board(BarStage({0, 0}));
    board->TapHole(0);
    board->TapHole(2);
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Lifted);
    ASSERT_TRUE(board->Undo());
    EXPECT_EQ(board->LiftedHole(), -1);
    EXPECT_TRUE(board->HasScrew(0));
    // The screw is down in its hole: a tap on an empty hole moves nothing.
    EXPECT_EQ(board->TapHole(2), StageBoard::Tap::Nothing);
}

// The unscrew booster's removal is an undo entry of its own: taken back, the screw is in its hole again, pins the
// plate again and takes a lift at once; through the managers the board shows.
TEST(Board, UndoingAnUnscrewBringsTheScrewBack) {
    const Board board(BarStage({0, 0}));
    board->TapHole(0);
    board->TapHole(2);
    const int screw = board->ScrewIn(1);
    EXPECT_NE(dynamic_cast<const NormalSnapshot*>(board->Snapshots().Top()), nullptr);
    ASSERT_TRUE(board->DestroyScrew(1));
    EXPECT_EQ(board->UndoCount(), 2);
    EXPECT_EQ(board->NActions(), 2) << "only lifts and moves are the player's actions";
    const auto* removal = dynamic_cast<const UnscrewSnapshot*>(board->Snapshots().Top());
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->action.screwId, board->ScrewNode(screw)->InstanceId());
    EXPECT_EQ(removal->action.holeId, board->HoleNode(1)->InstanceId());
    EXPECT_TRUE(removal->Log().starts_with("Blocks:\n"));
    EXPECT_TRUE(
        removal->Log().ends_with(fmt::format("Action: {} - {}", removal->action.screwId, removal->action.holeId)));
    EXPECT_FALSE(board->HasScrew(1));
    EXPECT_FALSE(board->ScrewNode(screw)->IsActive());
    EXPECT_EQ(board->PinsOfPlate(0), 0);
    EXPECT_FALSE(board->DestroyScrew(1));

    ASSERT_TRUE(board->Undo());
    EXPECT_TRUE(board->ScrewNode(screw)->IsActive());
    EXPECT_EQ(board->ScrewIn(1), screw);
    EXPECT_EQ(board->PinsOfPlate(0), 1);
    EXPECT_EQ(board->Holes().GetHoleById(board->HoleNode(1)->InstanceId()), 1);
    EXPECT_EQ(board->Screws().GetScrewById(board->ScrewNode(screw)->InstanceId()), screw);
    EXPECT_EQ(board->TapHole(1), StageBoard::Tap::Lifted);
    // The move before it is the next entry.
    ASSERT_TRUE(board->Undo());
    EXPECT_TRUE(board->HasScrew(0));
    EXPECT_EQ(board->UndoCount(), 0);
}

// The hammer's blow: a plate right at its x is left alone; one on a single screw breaks when the rate beats every
// draw, else it takes the push and flashes; a plate on two screws never breaks.
TEST(Board, TheHammerBreaksOrPushesByPinsRateAndPlace) {
    struct Case {
        bool secondScrew;
        float rate;
        bool struckAtItsX;
        bool broken;
        int flashes;
    };
    for (const Case c : {Case{false, 1, false, true, 0}, Case{false, 1, true, false, 0},
                         Case{false, 0, false, false, 1}, Case{true, 1, false, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.secondScrew << " " << c.rate << " " << c.struckAtItsX);
        const Board board(BarStage({2, 0}, c.secondScrew));
        int flashes = 0;
        board->GetBlock(0)->OnAffectByBoosterEvent.Add(board.root.Get(), [&] { ++flashes; });
        const float x = board->PlateNode(0)->Position().x;
        const Rigidbody2D& body = *board->GetBlock(0)->body;
        const float speed = body.Velocity().x;
        board->Blocks().AddHammerForce(Vec2(c.struckAtItsX ? x : 0, 0), 100, c.rate);
        EXPECT_EQ(board->IsPlateLive(0), !c.broken);
        EXPECT_EQ(flashes, c.flashes);
        // The push is an impulse: the whole of it at once, however long a physics step is.
        if (!c.broken && !c.struckAtItsX && !c.secondScrew)
            EXPECT_NEAR(body.Velocity().x - speed, (x > 0 ? 100 : -100) / body.Mass(), 1e-3f);
        // A broken plate lets go of its screws; they stay in their holes.
        EXPECT_EQ(board->PinsOfPlate(0), c.broken ? 0 : (c.secondScrew ? 2 : 1));
        EXPECT_TRUE(board->HasScrew(0));
    }
}

// The first plate held by a count of screws in a range: the bar on two, then on one once a screw is out, then none.
TEST(Board, TheFirstPlateHeldByACountOfScrewsInARange) {
    const Board board(BarStage({0, 0}));
    EXPECT_EQ(board->Blocks().GetFirstBlockPinnedByScrews(2, 2), 0);
    EXPECT_EQ(board->Blocks().GetFirstBlockPinnedByScrews(0, 1), -1);
    ASSERT_TRUE(board->DestroyScrew(1));
    EXPECT_EQ(board->Blocks().GetFirstBlockPinnedByScrews(1, 1), 0);
    EXPECT_EQ(board->Blocks().GetFirstBlockPinnedByScrews(2, 3), -1);
    board->DestroyPlate(0);
    EXPECT_EQ(board->Blocks().GetFirstBlockPinnedByScrews(0, 9), -1);
}

// The lightning breaks plates for good: out of play at once, the struck plate flashes where it stood for 0.8 s of game
// time and then goes; an undo of the move before it brings back only the ones that fell.
TEST(Board, APlateTheLightningBrokeFlashesThenStaysGoneThroughAnUndo) {
    const Board board(BarStage({0, 0}));
    board->TapHole(0);
    board->TapHole(2);
    int flashes = 0;
    board->GetBlock(0)->OnAffectByBoosterEvent.Add(board.root.Get(), [&] { ++flashes; });
    const Vec3 struckAt = board->PlateNode(0)->Position();
    const std::vector<Ref<Block>> broken = board->Blocks().DestroyRandomBlock(3);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], board->GetBlock(0));
    EXPECT_EQ(flashes, 1);
    EXPECT_TRUE(board->Cleared());
    EXPECT_TRUE(board->Blocks().FallenBlocks().empty());
    RunSeconds(0.7f);
    EXPECT_TRUE(board->PlateNode(0)->IsActive()) << "gone before its flash";
    EXPECT_NEAR(glm::distance(board->PlateNode(0)->Position(), struckAt), 0, 1e-4f);
    RunSeconds(0.2f);
    EXPECT_FALSE(board->PlateNode(0)->IsActive());
    ASSERT_TRUE(board->Undo());
    EXPECT_FALSE(board->IsPlateLive(0));
    EXPECT_FALSE(board->PlateNode(0)->IsActive());
    EXPECT_TRUE(board->Blocks().DestroyRandomBlock(1).empty());
}

} // namespace
} // namespace HZ
