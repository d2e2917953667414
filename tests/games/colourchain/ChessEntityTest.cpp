/*
 * Exercises a single piece outside any level: its setup for a role, its glint and blur, its place
 * on the grid, and the snapshot taken of several pieces. Pieces come from the same template and
 * colours from the GameManager's configuration, so the checks run against real content. Most of
 * the tests call SetupChess first, since it chooses the look that the glint, the blur and the
 * sprite checks then work on.
 */
#include "engine/render/Image.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/Template.h"
#include "games/colourchain/board/ChessEntity.h"
#include "games/colourchain/level/GameConfig.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

Ref<ChessEntity> NewPiece() {
    const Ref<ChessEntity> chess = ChessEntity::Of(Instantiate("games/colourchain/piece"));
    EXPECT_TRUE(chess);
    return chess;
}

const ColorConfig* Config(ChessColorEnum color) {
    return GameManager::Ins()->GetColorConfig(color);
}

// SetupChess takes the row before the column, while the name prints the column first: row 0 and
// column 3 give PAWN_RED_3_0.
TEST(ChessEntity, EachTypeShowsItsOwnNodeAndPictureAndTheNameTellsTypeColourColumnAndRow) {
    const Sprite object = Sprite::Find("games/colourchain/objects/crown");
    const Sprite money = Sprite::Find(GameManager::Ins()->MoneyIcon());
    struct Case {
        ChessType type;
        ChessColorEnum color;
        Sprite custom;
        const char* shown;
        const char* name;
    };
    const Case cases[] = {
        {ChessType::PAWN, ChessColorEnum::RED, {}, "Default", "PAWN_RED_3_0"},
        {ChessType::OBJECT, ChessColorEnum::NONE, object, "Object", "OBJECT_NONE_3_0"},
        {ChessType::ICE, ChessColorEnum::BLUE, {}, "IcePiece", "ICE_BLUE_3_0"},
        {ChessType::BRIEFCASE, ChessColorEnum::NONE, money, "Briefcase", "BRIEFCASE_NONE_3_0"},
    };
    const Ref<ChessEntity> chess = NewPiece();
    for (const Case& c : cases) {
        // One piece reused for every role, as the pool does.
        chess->isKickedOut = true;
        // The ring and the kicked-out flag are set before each setup, so the checks below prove
        // that SetupChess clears what the last role left.
        chess->SetSelectedOutline(true, Color(1, 0, 0, 1));
        chess->SetupChess(c.type, Config(c.color), 0, 3, c.custom, 200, true);
        EXPECT_EQ(chess->GetNode().Name(), c.name);
        for (const char* node : {"Default", "Object", "IcePiece", "Briefcase"}) {
            EXPECT_EQ(chess->GetNode().FindChild(node)->IsActiveSelf(), std::string(node) == c.shown) << c.name;
        }
        // A custom sprite wins over the colour's own; the pawn and the ice pass none and fall back
        // to the colour configuration.
        const Sprite expected = c.custom ? c.custom : Config(c.color)->spriteConfig.sprite;
        EXPECT_EQ(chess->MainSprite(), expected) << c.name;
        EXPECT_EQ(chess->GetActiveSpriteRenderer()->GetNode().IsActive(), true) << c.name;
        EXPECT_FALSE(chess->IsOutlined()) << "a new role starts without the ring";
        EXPECT_FALSE(chess->isKickedOut);
        EXPECT_EQ(chess->MoneyValue(), 200);
        EXPECT_EQ(chess->ColorEnum(), c.color);
    }
}

// -9999 is the glint's resting place, and a value above -9000 means that one is under way. The
// wait after the second setup would show an old glint that still wrote to the piece.
TEST(ChessEntity, ASetupStopsAGlintAtOnceAndAPictureWithoutASpriteTakesNone) {
    const Ref<ChessEntity> chess = NewPiece();
    chess->SetupChess(ChessType::PAWN, Config(ChessColorEnum::GREEN), 1, 1, {}, 0, true);
    chess->PlayShine();
    RunSeconds(0.2f);
    EXPECT_GT(chess->ShineLocation(), -9000.0f);
    chess->SetupChess(ChessType::PAWN, Config(ChessColorEnum::RED), 1, 1, {}, 0, true);
    EXPECT_EQ(chess->ShineLocation(), -9999);
    RunSeconds(0.5f);
    EXPECT_EQ(chess->ShineLocation(), -9999) << "the killed glint leaves no line on the reused piece";

    chess->SetupChess(ChessType::OBJECT, Config(ChessColorEnum::NONE), 1, 1, Sprite(), 0, true);
    chess->PlayShine();
    RunFrames(2);
    EXPECT_EQ(chess->ShineLocation(), -9999);
}

TEST(ChessEntity, BlurReachesOnlyShownPicturesAndEasesToItsTarget) {
    const Ref<ChessEntity> chess = NewPiece();
    chess->SetupChess(ChessType::PAWN, Config(ChessColorEnum::RED), 0, 0, {}, 0, true);
    chess->SetMaterialProperty(5);
    // The blur as it draws: the shader leaves it out without its keyword.
    const auto blurOf = [&](const char* node) {
        // Reads the material that the image draws with now, so a missing material or a missing
        // keyword both count as a blur of 0.
        const std::shared_ptr<Material>& material = chess->GetNode().FindChild(node)->Get<Image>()->SharedMaterial();
        return material && material->HasKeyword("BLUR") ? material->GetFloat("_Blur") : 0;
    };
    EXPECT_EQ(blurOf("Default"), 5);
    EXPECT_EQ(blurOf("Object"), 0) << "a hidden look is left alone";
    chess->SetBlurSmooth(1, 0.5f);
    // Halfway through the 0.5 s the blur lies strictly between the old 5 and the new 1, which
    // rules out a jump.
    RunSeconds(0.25f);
    EXPECT_GT(blurOf("Default"), 1.0f);
    EXPECT_LT(blurOf("Default"), 5.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(blurOf("Default"), 1);
    // A duration of 0 sets the value in the call itself, with no frame run in between.
    chess->SetBlurSmooth(0, 0);
    EXPECT_EQ(blurOf("Default"), 0);
}

TEST(ChessEntity, NeighboursAreOneStepAnyWayAndAFallLowersTheRow) {
    const Ref<ChessEntity> a = NewPiece();
    const Ref<ChessEntity> b = NewPiece();
    // From row 4, column 2 a step may be diagonal, as to 5,3, and the piece's own cell counts as a
    // neighbour too. A caller that wants another piece must rule out the same one itself.
    a->SetupRowCol(4, 2);
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{4, 2}, true}, {{5, 3}, true}, {{3, 1}, true}, {{4, 3}, true}, {{6, 2}, false}, {{4, 0}, false},
    };
    for (const auto& [cell, neighbour] : cases) {
        b->SetupRowCol(cell.first, cell.second);
        EXPECT_EQ(a->IsNeighbour(*b), neighbour) << cell.first << "," << cell.second;
    }
    // The argument is the number of rows to drop and not the row to land in: 4 - 3 = 1, with the
    // column unchanged.
    a->UpdateChessRowFalling(3);
    EXPECT_EQ(a->Row, 1);
    EXPECT_EQ(a->Col, 2);
}

TEST(ChessEntity, ASnapshotCopiesEachPieceInOrderAndTheObstacleCounts) {
    const Ref<ChessEntity> a = NewPiece();
    const Ref<ChessEntity> b = NewPiece();
    a->SetupChess(ChessType::PAWN, Config(ChessColorEnum::RED), 2, 1, {}, 0, true);
    b->SetupChess(ChessType::BRIEFCASE, Config(ChessColorEnum::NONE), 0, 4, {}, 500, true);
    // The pieces go in as b, a, against the order they were made in, so the indices below show
    // that the snapshot keeps the order of its list.
    const LastBoardChess snapshot({b.Get(), a.Get()}, {{{ChessType::OBJECT, ChessColorEnum::NONE}, 3}});
    ASSERT_EQ(snapshot.lastChesses.size(), 2u);
    EXPECT_EQ(snapshot.lastChesses[0].chessType, ChessType::BRIEFCASE);
    EXPECT_EQ(snapshot.lastChesses[0].col, 4);
    EXPECT_EQ(snapshot.lastChesses[1].colorEnum, ChessColorEnum::RED);
    EXPECT_EQ(snapshot.lastChesses[1].row, 2);
    EXPECT_TRUE(snapshot.lastChesses[1].lifeColors.empty());
    EXPECT_EQ(snapshot.lastObstacleColorCount.at({ChessType::OBJECT, ChessColorEnum::NONE}), 3);
}

TEST(ChessEntity, AClipEventRunsItsCallbackWhenOneIsSet) {
    const Ref<Node> node = Build("{ZMR.ChessAnimationEventCallback: {}}");
    ChessAnimationEventCallback& events = *node->Get<ChessAnimationEventCallback>();
    // Called before a callback is set, this must simply return; OnTransform below is likewise
    // called with none.
    events.OnAttack();
    int attacks = 0;
    int previews = 0;
    events.onAttack = [&] { ++attacks; };
    events.onEndPreview = [&] { ++previews; };
    events.OnAttack();
    events.OnEndPreview();
    events.OnTransform();
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(previews, 1);
}

} // namespace
} // namespace ZMR
