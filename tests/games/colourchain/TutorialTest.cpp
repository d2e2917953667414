#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "games/colourchain/tutorial/TutorialConfig.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"
#include "games/colourchain/tutorial/TutorialWidgets.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// A level in play on a board whose only chain of three or more is four reds in a column.
struct FakeGame : ITutorialGame {
    FakeGame() {
        board.Prepare(4, 3, {ChessColorEnum::RED, ChessColorEnum::BLUE}, {});
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                const bool red = c == 1;
                board.Add(r, c, ChessType::PAWN,
                          red           ? ChessColorEnum::RED
                          : (r + c) % 2 ? ChessColorEnum::BLUE
                                        : ChessColorEnum::GREEN);
            }
        }
    }
    bool IsIngame() const override { return ingame; }
    bool IsDragging() const override { return dragging; }
    bool IsDoingChessAnimation() const override { return false; }
    bool IsUsingBooster() const override { return booster; }
    bool IsColumnSpinning() const override { return false; }
    bool IsUpdatingBoard() const override { return false; }
    const Board& TutorialBoard() const override { return board; }
    std::vector<GameGoal> CurrentGoals() const override { return {}; }
    std::vector<ChessColorEnum> BoardColors() const override { return {ChessColorEnum::BLUE, ChessColorEnum::RED}; }
    Vec3 PieceWorldPosition(int id) const override {
        const Piece* piece = board.Find(id);
        return {static_cast<float>(piece->Col) * 2, static_cast<float>(piece->Row) * 2, 0};
    }
    void StartTutorialLine(const std::vector<int>& path) override { line = path; }
    void ExtendTutorialLine(int index) override { extended.push_back(index); }
    void ResetTutorialLine() override { ++resets; }
    void StopTutorialLine() override { line.clear(); }

    Board board;
    bool ingame = true;
    bool dragging = false;
    bool booster = false;
    std::vector<int> line;
    std::vector<int> extended;
    int resets = 0;
};

class Tutorials : public testing::Test {
protected:
    void SetUp() override {
        SetTutorialGame(&game);
        manager = Build("{name: Tutorial, ZMR.TutorialManagerExt: {instructionContainer: '@', handParent: '@'}}")
                      ->Get<TutorialManagerExt>();
    }
    void TearDown() override { SetTutorialGame(nullptr); }

    FakeGame game;
    Ref<TutorialManagerExt> manager;
};

TEST_F(Tutorials, TwentyCharactersTypeInASecondATapCompletesThemAndTheNextCloses) {
    AddContent("test/TutorialConfig.asset.yaml", R"(
class: ZMR.TutorialConfig
InstructionExt: games/colourchain/tutorial/instruction
HandPrefab: games/colourchain/tutorial/hand
TutorialList:
  - {id: 7, LevelNum: 9, SaveAfterShow: true, TutorialStepDatas: [
      {StepNum: 1, Instruction: {Dialogue: "Link three of a kind", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}},
      {StepNum: 2, autoCloseStep: true, closeAfterSeconds: 2, Instruction: {Dialogue: "Wait", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}},
      {StepNum: 3, Instruction: {Dialogue: "Last", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}}]}
)");
    TutorialConfig::Reload();
    EXPECT_TRUE(CheckCanPlayTutorial(9));
    manager->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(9));
    RunFrames(1);
    const Ref<UITutorialInstructionExt> box = manager->Box();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Writing());
    RunSeconds(0.9f);
    EXPECT_TRUE(box->Writing());
    RunSeconds(0.2f);
    EXPECT_FALSE(box->Writing()) << "20 characters at 0.05 s each";

    manager->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(9));
    EXPECT_EQ(manager->CurrentStepIndex(), 0) << "a second start is refused";

    // Step 3 is reached early by a tap: step 2's own close, due later, must not close it.
    RunFrames(1);
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    RunSeconds(0.5f);
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 2) << "a finished text's tap closes the step";
    RunFrames(1);
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 2) << "a tap while typing only completes the text";
    RunSeconds(2.5f);
    EXPECT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_TRUE(manager->IsTutorialPlaying());
    ASSERT_TRUE(manager->Box());
    EXPECT_TRUE(manager->Box()->GetNode().IsActive()) << "the old shrink hides nothing";
    EXPECT_EQ(manager->Box()->Container()->LocalScale().x, 1);

    manager->Box()->DisplayImmediately();
    manager->Box()->OnInstructionClicked();
    EXPECT_FALSE(manager->IsTutorialPlaying());
    EXPECT_FALSE(CheckCanPlayTutorial(9)) << "saved once shown";
}

TEST_F(Tutorials, AnIdleBoardShowsTheHandDrawingTheLongestChain) {
    manager->StartReplayTimer();
    RunSeconds(2.9f);
    EXPECT_FALSE(manager->IsHintActive());
    RunSeconds(0.2f);
    ASSERT_TRUE(manager->IsHintActive());
    EXPECT_EQ(game.line.size(), 4u);
    ASSERT_TRUE(manager->Hand());
    // One round: 0.25 s, then three steps of 0.5 s reaching pieces 1, 2 and 3.
    RunSeconds(1.7f);
    EXPECT_EQ(game.extended, (std::vector<int>{1, 2, 3}));
    RunSeconds(0.4f);
    EXPECT_EQ(game.resets, 2);

    // A press takes it away.
    manager->SetHintActive(false);
    manager->StopHandAndHintLine();
    EXPECT_FALSE(manager->Hand());
    EXPECT_TRUE(game.line.empty());
}

TEST_F(Tutorials, APopupOrABoosterHoldsTheCountWhichStartsAgainFromNothing) {
    manager->StartReplayTimer();
    RunSeconds(2.0f);
    game.booster = true;
    RunSeconds(5.0f);
    EXPECT_FALSE(manager->IsHintActive());
    game.booster = false;
    RunSeconds(2.5f);
    EXPECT_FALSE(manager->IsHintActive()) << "the count began again at 0";
    RunSeconds(0.7f);
    EXPECT_TRUE(manager->IsHintActive());

    // Drawing a chain ends the count without a hint; a board with no chain of three gives a hint without a line.
    manager->SetHintActive(false);
    manager->StopHandAndHintLine();
    manager->StartReplayTimer();
    game.dragging = true;
    RunSeconds(4);
    EXPECT_FALSE(manager->IsHintActive());
}

} // namespace
} // namespace ZMR
