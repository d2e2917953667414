#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/views/Popups.h"
#include "games/colourchain/cheats/CheatManager.h"
#include "games/colourchain/fx/CameraShaker.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "games/colourchain/tutorial/HintPath.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using C = ChessColorEnum;

// The chain board, the draw board and the in-game view, as the mode's scene wires them.
const char* const kScene = R"(
children:
  - {name: Camera, at: [0, 0, -10], Camera: {main: true, orthographicSize: 12}}
  - name: DefaultNode
    children:
      - {name: Frame, Image: {}}
      - {name: Board, RectClip: {}}
      - {name: ChainLine, Line: {width: 0.4}}
  - name: DrawNode
    children: [{name: DrawArea}, {name: DrawFrame, Image: {}}]
  - {name: Ingame, use: games/colourchain/ingame}
  - name: Game
    ZMR.ChessController: {pieceTemplate: games/colourchain/piece, iceTemplate: games/colourchain/ice-cell,
                          board: "@Board", frame: "@Frame"}
    ZMR.DrawBoardController: {pawnTemplate: games/colourchain/piece, lineTemplate: games/colourchain/draw-line,
                              drawArea: "@DrawArea", frame: "@DrawFrame"}
    ZMR.GameController: {chessController: "@Game", drawLineController: "@Game", ingameView: "@Ingame",
                         DefaultNode: "@DefaultNode", DrawNode: "@DrawNode", chainLineRenderer: "@ChainLine"}
)";

// A booster that waits for a target and clears it and its row, as the challenge's boosters do.
class RowBooster : public BoosterAbility {
public:
    bool RequiresTarget() const override { return true; }
    BoostType Type() const override { return BoostType::ROCKET; }
    void Execute(GameController& game, const Piece* target) override {
        std::vector<int> row;
        for (const Piece& piece : game.Pieces().Balls()) {
            if (piece.Row == target->Row) row.push_back(piece.id);
        }
        game.DoBoosterMatch(row, {}, [&game] { game.FinishBooster(); });
    }
};

class TestHooks : public ChallengeHooks {
public:
    std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType) override { return std::make_unique<RowBooster>(); }
    bool UseBooster(BoostType) override { return ++used, true; }
    void SetActiveBooster(std::optional<BoostType> type) override { lit = type; }
    int used = 0;
    std::optional<BoostType> lit;
};

struct Play {
    Play() {
        SetChallengeHooks(&hooks);
        root = Build(kScene);
        game = GameController::Ins();
    }
    ~Play() {
        SetChallengeHooks(nullptr);
        Popups::HideAll(Pace::Instant);
        if (root) root->Destroy();
        RunFrames(2);
    }
    void Start(int level) {
        ZMR_UserSaveData::Ins()->Level = level;
        ZMR_UserSaveData::Ins()->curLevelConfig = nullptr;
        game->ResetGame();
        game->HandleEndLevel();
        game->PrepareGame(level);
        RunUntil([&] { return game->Gate().IsIngame; });
    }
    void Settle() {
        RunUntil([&] {
            const PlayGate& gate = game->Gate();
            return !gate.isDoingChessAnimation && !gate.BoardBusy() && !gate.IsUsingBooster;
        });
    }
    std::vector<int> PawnsOf(C color) const {
        std::vector<int> ids;
        for (const Piece& piece : game->Pieces().Balls()) {
            if (piece.type == ChessType::PAWN && piece.color == color) ids.push_back(piece.id);
        }
        return ids;
    }
    TestHooks hooks;
    Ref<Node> root;
    GameController* game = nullptr;
};

TEST(Controller, ClearingTheGoalWinsOnceAndTheSavedLevelRisesOnce) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    const int cells = game.Pieces().Rows() * game.Pieces().Cols();
    ASSERT_EQ(game.TurnRemaining(), 10);
    // Level 1 wants blue pawns; booster hits take no move and count like chains.
    for (int round = 0; round < 10 && game.Goals()[0].countRemaining > 0; ++round) {
        game.DoBoosterMatch(play.PawnsOf(C::BLUE), {});
        play.Settle();
        EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), cells) << "the board refills";
    }
    EXPECT_LE(game.Goals()[0].countRemaining, 0);
    EXPECT_EQ(game.TurnRemaining(), 10);
    RunUntil([] { return Popups::LastShownName() == "LevelWin_ZMR" && Popups::AnyVisible(); });
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 2);
    game.EvaluateGameState();
    RunSeconds(3);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 2) << "a second look at a won level wins nothing more";
    EXPECT_EQ(game.Goals()[0].countRemainingUI, 0) << "every token reached its slot";
}

TEST(Controller, AFinishedWaveShowsItsPopupWhoseContinueAddsTheBonusAndRollsTheNextWave) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    ASSERT_EQ(game.WaveCount(), 2);
    const int moves = game.TurnRemaining();
    // Every piece that some goal of the wave wants goes, until the wave is done.
    for (int round = 0; round < 20 && !Popups::AnyVisible(); ++round) {
        std::vector<int> wanted;
        for (const Piece& piece : game.Pieces().Balls()) {
            for (const GameGoal& goal : game.Goals()) {
                if (goal.countRemaining > 0 && goal.IsMatch(piece.type, piece.color, piece.sprite)) {
                    wanted.push_back(piece.id);
                    break;
                }
            }
        }
        if (!wanted.empty()) game.DoBoosterMatch(wanted, {});
        play.Settle();
        RunSeconds(2.5f);
    }
    RunUntil([] { return Popups::LastShownName() == "LevelWaveWin_ZMR" && Popups::AnyVisible(); });
    EXPECT_EQ(game.CurrentWave(), 2);
    EXPECT_FALSE(game.Gate().IsIngame);
    Popups::Top()->Get<LevelWaveWinPopup>()->OnContinueBtnClick();
    RunUntil([&] { return game.Gate().IsIngame; });
    EXPECT_EQ(game.TurnRemaining(), moves + 5) << "the wave's bonus moves";
    ASSERT_EQ(game.Goals().size(), 2u) << "the second wave's goals";
    EXPECT_EQ(game.Goals()[0].chessColor, C::RED);
    EXPECT_EQ(game.Goals()[0].countRemainingUI, 12);
    EXPECT_EQ(game.WaveRewards().size(), 1u);
}

TEST(Controller, AMoneyLevelOpensWithItsShowcaseThenPlays) {
    Play play;
    ZMR_UserSaveData::Ins()->Level = 21;
    ZMR_UserSaveData::Ins()->curLevelConfig = nullptr;
    GameController& game = *play.game;
    game.ResetGame();
    game.HandleEndLevel();
    game.PrepareGame(21);
    RunSeconds(2.6f);
    // The cases stand open in their block: one for each of the goal's eight values, and no pick meanwhile.
    EXPECT_TRUE(game.Gate().showcaseRunning);
    EXPECT_FALSE(game.Gate().CanPick());
    int cases = 0;
    for (int i = 0; i < 16; ++i) cases += play.root->FindDescendant(fmt::format("SHOWCASE_{}", i)) ? 1 : 0;
    EXPECT_EQ(cases, 8);
    RunUntil([&] { return game.Gate().IsIngame; });
    EXPECT_FALSE(game.Gate().showcaseRunning);
    EXPECT_EQ(game.Gate().spinningColumnCount, 0);
    EXPECT_FALSE(play.root->FindDescendant("SHOWCASE_0")) << "the cases dropped out";
}

TEST(Controller, TheIdleVoiceIsDueAfterAQuietSpellAndTheNextTouchHearsIt) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    game.idleVoiceDelay = 2;
    game.ResetIdleVoiceTimer();
    RunSeconds(1.5f);
    EXPECT_FALSE(game.IdleVoiceDue());
    RunSeconds(1);
    EXPECT_TRUE(game.IdleVoiceDue());
    game.ResetIdleVoiceTimer();
    EXPECT_FALSE(game.IdleVoiceDue()) << "the prompt played and the clock starts again";
    game.HandleEndLevel();
    RunSeconds(3);
    EXPECT_FALSE(game.IdleVoiceDue()) << "no prompt out of play";
}

TEST(Controller, OutOfMovesFailsAndARevivePlaysOnTheSameBoard) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    const int left = game.Goals()[0].countRemaining;
    std::vector<int> ids;
    for (const Piece& piece : game.Pieces().Balls()) ids.push_back(piece.id);
    game.SetTurn(0);
    game.EvaluateGameState();
    RunUntil([] { return Popups::LastShownName() == "LevelFailed_ZMR" && Popups::AnyVisible(); });
    EXPECT_FALSE(game.Gate().IsIngame);
    Popups::HideAll(Pace::Instant);
    game.ReviveLevel();
    EXPECT_EQ(game.TurnRemaining(), 5);
    EXPECT_TRUE(game.Gate().IsIngame);
    EXPECT_EQ(game.Goals()[0].countRemaining, left);
    std::vector<int> after;
    for (const Piece& piece : game.Pieces().Balls()) after.push_back(piece.id);
    EXPECT_EQ(after, ids) << "the same pieces";
    EXPECT_EQ(game.ContinueNum(), 1);
}

TEST(Controller, AResetMidResolutionLeavesNothingRunningIntoTheNextBoard) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    game.DoBoosterMatch(play.PawnsOf(C::MAGENTA), {});
    RunSeconds(0.3f);
    ASSERT_TRUE(game.Gate().isDoingChessAnimation);
    play.Start(1);
    RunSeconds(3);
    const PlayGate& gate = game.Gate();
    EXPECT_FALSE(gate.isDoingChessAnimation);
    EXPECT_FALSE(gate.BoardBusy());
    EXPECT_EQ(gate.spinningColumnCount, 0);
    EXPECT_TRUE(gate.CanStartChain());
    EXPECT_EQ(game.Goals()[0].countRemaining, game.Goals()[0].count) << "the old pops counted nothing";
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());
}

TEST(Controller, AResetMidCollectionLeavesTheNextBoardWhole) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    // Everything under the objects goes, so that they fall into the bottom row and the collection starts.
    std::vector<int> below;
    for (const Piece& object : game.Pieces().Balls()) {
        if (object.type != ChessType::OBJECT) continue;
        for (const Piece& piece : game.Pieces().Balls()) {
            if (piece.Col == object.Col && piece.Row < object.Row) below.push_back(piece.id);
        }
    }
    ASSERT_FALSE(below.empty());
    game.DoBoosterMatch(below, {});
    RunUntil([&] { return game.Gate().collecting; });
    play.Start(35);
    RunSeconds(3);
    const PlayGate& gate = game.Gate();
    EXPECT_FALSE(gate.collecting);
    EXPECT_FALSE(gate.BoardBusy());
    EXPECT_TRUE(gate.CanStartChain());
    for (const GameGoal& goal : game.Goals()) EXPECT_EQ(goal.countRemaining, goal.count) << "nothing of the old board";
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());
}

TEST(Controller, ABoosterArmsDisarmsFiresAndNeverOutlivesAReset) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    game.OnBoosterBtnClick(BoostType::ROCKET);
    EXPECT_TRUE(game.Gate().IsUsingBooster);
    EXPECT_TRUE(game.Gate().CanStartChain()) << "an armed booster waits for a tap on a piece";
    game.OnBoosterBtnClick(BoostType::ROCKET);
    EXPECT_FALSE(game.Gate().IsUsingBooster) << "the same button again disarms it";
    EXPECT_EQ(play.hooks.used, 0);

    // Fired on a piece, it clears the row, spends one, costs no move, and ends.
    const int moves = game.TurnRemaining();
    const Piece target = game.Pieces().Balls().front();
    EXPECT_FALSE(game.FireBoosterAt(target)) << "nothing is armed";
    game.OnBoosterBtnClick(BoostType::ROCKET);
    ASSERT_TRUE(game.FireBoosterAt(target));
    EXPECT_TRUE(game.Gate().IsUsingBooster);
    EXPECT_FALSE(game.Gate().CanStartChain()) << "no chain while the rocket flies";
    EXPECT_EQ(play.hooks.lit, BoostType::ROCKET) << "its bar entry stays lit while it flies";
    play.Settle();
    EXPECT_EQ(play.hooks.lit, std::nullopt);
    EXPECT_EQ(play.hooks.used, 1);
    EXPECT_EQ(game.BoosterUse(), 1);
    EXPECT_EQ(game.TurnRemaining(), moves);
    EXPECT_EQ(game.Pieces().Find(target.id), nullptr);
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());

    // Armed, then the level resets: boosters, settings and picks are free again.
    game.OnBoosterBtnClick(BoostType::ROCKET);
    ASSERT_TRUE(game.Gate().IsUsingBooster);
    play.Start(1);
    EXPECT_FALSE(game.Gate().IsUsingBooster);
    EXPECT_TRUE(game.CanUseBooster());
}

TEST(Controller, AColourBlastTurnsEveryPawnToAnOpenGoalsColourAndPopsThem) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    game.Gate().IsUsingBooster = true;
    bool done = false;
    game.ActivateShuffleBooster([&] { done = true; });
    EXPECT_TRUE(game.Gate().isColumnSpinning);
    EXPECT_FALSE(game.Gate().CanPick());
    RunUntil([&] { return done; });
    EXPECT_FALSE(game.Gate().IsUsingBooster);
    EXPECT_EQ(play.hooks.used, 1) << "spent at its end";
    // Level 1's blue goal took every pawn of the board.
    EXPECT_LE(game.Goals()[0].countRemaining, 0);
    EXPECT_EQ(game.TurnRemaining(), 10);
}

TEST(Controller, AColourBlastWithNoPawnToTurnEndsAtOnce) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    std::vector<int> all;
    for (const Piece& piece : game.Pieces().Balls()) all.push_back(piece.id);
    game.Pieces().Remove(all);
    game.Gate().IsUsingBooster = true;
    bool done = false;
    game.ActivateShuffleBooster([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(game.Gate().IsUsingBooster);
    EXPECT_FALSE(game.Gate().isColumnSpinning);
    EXPECT_TRUE(game.CanUseBooster());
    EXPECT_EQ(play.hooks.used, 0) << "nothing spent";
    RunSeconds(1);
    EXPECT_TRUE(game.Gate().IsIngame) << "play goes on";
}

TEST(Controller, TheWinAndLoseCheatsEndTheLevelAtOnceAndTheLastWavesCheatLikeARealFinish) {
    Play play;
    GameController& game = *play.game;
    const Ref<Node> panel = Instantiate("games/colourchain/cheats/cheat-panel");
    CheatManager& cheats = *panel->Get<CheatManager>();
    const auto shownAfter = [](const char* popup, float seconds) {
        RunSeconds(seconds);
        return Popups::LastShownName() == popup && Popups::AnyVisible();
    };
    play.Start(1);
    cheats.OnCheatLoseButtonClick();
    EXPECT_TRUE(shownAfter("LevelFailed_ZMR", 0.1f)) << "no level-end wait";
    Popups::HideAll(Pace::Instant);

    play.Start(1);
    cheats.OnCheatNextLevelButtonClick();
    EXPECT_TRUE(shownAfter("LevelWin_ZMR", 0.1f)) << "no level-end wait";
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 2);
    Popups::HideAll(Pace::Instant);

    // Level 35 has two waves: the first cheat opens the wave popup, the second wins after the usual 1.5 s.
    play.Start(35);
    cheats.OnCheatNextWaveButtonClick();
    RunUntil([] { return Popups::LastShownName() == "LevelWaveWin_ZMR" && Popups::AnyVisible(); });
    Popups::Top()->Get<LevelWaveWinPopup>()->OnContinueBtnClick();
    RunUntil([&] { return game.Gate().IsIngame; });
    cheats.OnCheatNextWaveButtonClick();
    EXPECT_FALSE(shownAfter("LevelWin_ZMR", 1.4f));
    EXPECT_TRUE(shownAfter("LevelWin_ZMR", 0.2f));
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 36);
    panel->Destroy();
}

TEST(Controller, TheHintRingsEachPieceAsItsLineReachesItAndDropsTheRingsOnAResetOrStop) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    ITutorialGame& tutorial = *TutorialGame();
    std::vector<int> path;
    for (const Piece* piece : FindTutorialLine(game.Pieces(), game.Goals(), game.Pieces().Colors())) {
        path.push_back(piece->id);
    }
    ASSERT_GE(path.size(), 3u);
    const auto ringed = [&] {
        std::vector<int> ids;
        for (const Piece& piece : game.Pieces().Balls()) {
            const Ref<Node> node = game.Chess().NodeOf(piece.id);
            if (node && node->FindChild("HintOutline")) ids.push_back(piece.id);
        }
        return ids;
    };
    const Color colour = GameManager::Ins()->GetColorConfig(game.Pieces().Find(path[0])->color)->color;
    tutorial.StartTutorialLine(path);
    tutorial.ExtendTutorialLine(0);
    tutorial.ExtendTutorialLine(1);
    RunSeconds(0.3f);
    EXPECT_TRUE(ringed().empty()) << "each ring comes with its half-second step";
    RunSeconds(0.4f);
    std::vector<int> expected{path[0], path[1]};
    std::vector<int> got = ringed();
    std::ranges::sort(expected);
    std::ranges::sort(got);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(game.Chess().NodeOf(path[0])->FindChild("HintOutline")->Get<Image>()->GetColor(), colour);
    tutorial.ResetTutorialLine();
    EXPECT_TRUE(ringed().empty());
    tutorial.ExtendTutorialLine(2);
    RunSeconds(0.7f);
    EXPECT_EQ(ringed(), std::vector<int>{path[2]});
    tutorial.StopTutorialLine();
    EXPECT_TRUE(ringed().empty());
}

TEST(CameraShake, EachShakeEndsWhereTheCameraStood) {
    const Ref<Node> camera = Build("{at: [1, 2, -10], ZMR.CameraShaker: {}}");
    CameraShaker& shaker = *camera->Get<CameraShaker>();
    EXPECT_EQ(CameraShaker::Ins(), &shaker);
    shaker.ShakeVertical(0.15f, 0.2f);
    RunSeconds(0.08f);
    EXPECT_GT(camera->Position().y, 2.05f) << "it bobs up first";
    RunSeconds(0.2f);
    EXPECT_EQ(camera->Position(), Vec3(1, 2, -10));
    shaker.ShakeHorizontal(0.5f, 0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->Position(), Vec3(1, 2, -10));
    shaker.SetBasePos({0, -1, -10});
    shaker.Shake(0.3f, 0.4f);
    RunSeconds(0.4f);
    EXPECT_EQ(camera->Position(), Vec3(0, -1, -10)) << "the fit's new place";
    camera->Destroy();
}

} // namespace
} // namespace ZMR
