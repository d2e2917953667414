/*
 * Plays whole levels through the real controller, board and in-game view, and checks the rules,
 * the timing of the animations and what a reset leaves behind. Play builds the scene, starts a
 * level and feeds it touches or booster matches, while the tests step the frames and read the
 * PlayGate flags, the goals and the nodes. A change reaches the rules' board first and the nodes
 * catch up over time, so many checks look at both sides at chosen moments. The level, the popups
 * and the game's managers are shared state, which is why Play resets them on the way in and out.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "app/shell/popups/ConfirmationPopup.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/masking/RectClip.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "games/colourchain/board/CameraSetup.h"
#include "games/colourchain/board/ChessEntity.h"
#include "games/colourchain/board/GridEntity.h"
#include "games/colourchain/cheats/CheatManager.h"
#include "games/colourchain/draw/DrawBoardController.h"
#include "games/colourchain/fx/CameraShaker.h"
#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/tutorial/HintPath.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"
#include "games/colourchain/ui/ChainLinkController.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using C = ChessColorEnum;

// What the object goals still want, as the rules count it.
int CountRemaining(const GameController& game) {
    // Adds up countRemaining, which the rules use, and not countRemainingUI, which the slots show
    // and which falls as icons land. The two differ while icons are in the air.
    int sum = 0;
    for (const GameGoal& goal : game.Goals()) {
        if (goal.chessType == ChessType::OBJECT) sum += goal.countRemaining;
    }
    return sum;
}

// The chain board, the draw board and the in-game view, as the mode's scene wires them.
const char* const kScene = R"(
children:
  - {name: Camera, at: [0, 0, -10], Camera: {main: true, orthographicSize: 12}}
  - name: DefaultNode
    children:
      - {name: Frame, Image: {}}
      - {name: Board, RectClip: {}}
      - {name: Showcase, RectClip: {}}
      - {name: ChainLine, Line: {width: 0.4}}
  - name: DrawNode
    children: [{name: DrawArea}, {name: DrawFrame, Image: {}}]
  - {name: Ingame, use: games/colourchain/ingame}
  - {name: Effects, use: games/colourchain/world-effects}
  - {name: Lights, children: [{name: Light}]}
  - name: Game
    ZMR.ChessController: {pieceTemplate: games/colourchain/piece, gridEntity: games/colourchain/cells/inner,
                          gridSide: games/colourchain/cells/edge, gridCorner: games/colourchain/cells/corner,
                          previewTemplate: games/colourchain/cell-preview, board: "@Board", frame: "@Frame",
                          showcaseClip: "@Showcase"}
    ZMR.DrawBoardController: {pawnTemplate: games/colourchain/piece, lineTemplate: games/colourchain/draw-line,
                              drawArea: "@DrawArea", frame: "@DrawFrame"}
    ZMR.GameController: {chessController: "@Game", drawLineController: "@Game", ingameView: "@Ingame",
                         DefaultNode: "@DefaultNode", DrawNode: "@DrawNode", chainLineRenderer: "@ChainLine",
                         objectPool: "@Effects", lights: "@Lights"}
)";

// A booster that waits for a target and clears it and its row, as the challenge's boosters do.
class RowBooster : public BoosterAbility {
public:
    bool RequiresTarget() const override { return true; }
    BoostType Type() const override { return BoostType::ROCKET; }
    // Needs a target, as RequiresTarget says, because it reads the target's row without a check.
    // The ids are gathered before the match is started, so the loop is over before the board
    // changes.
    void Execute(GameController& game, const Piece* target) override {
        std::vector<int> row;
        for (const Piece& piece : game.Pieces().Balls()) {
            if (piece.Row == target->Row) row.push_back(piece.id);
        }
        // FinishBooster runs from the match's end callback. Without that call IsUsingBooster would
        // stay set, and Settle would go on waiting for it.
        game.DoBoosterMatch(row, {}, [&game] { game.FinishBooster(); });
    }
};

// Stands in for the challenge around the level and records what the controller asks of it:
// boosters spent, starts reported and the booster entry that is lit.
class TestHooks : public ChallengeHooks {
public:
    // Whatever type is asked for, the ability clears a row, so the tests do not depend on how the
    // real boosters behave.
    std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType) override { return std::make_unique<RowBooster>(); }
    // The comma counts the use and then returns true, so spending a booster succeeds whatever the
    // stock.
    bool UseBooster(BoostType) override { return ++used, true; }
    void SetActiveBooster(std::optional<BoostType> type) override { lit = type; }
    void SendStartMilestone(int) override { ++started; }
    int used = 0;
    int started = 0;
    std::optional<BoostType> lit;
};

// Owns one built scene for the length of a test. The constructor sets the hooks before it builds
// the scene, so they are in place for whatever the nodes do as they come up.
struct Play {
    Play() {
        SetChallengeHooks(&hooks);
        root = Build(kScene);
        game = GameController::Ins();
    }
    // The hooks are a member of this object, so they are withdrawn before it goes. Popups are
    // hidden as well, because they do not belong to the scene's root and would stand over the next
    // test, and two frames then let the teardown finish.
    ~Play() {
        SetChallengeHooks(nullptr);
        Popups::HideAll(Pace::Instant);
        if (root) root->Destroy();
        RunFrames(2);
    }
    // Starts a level from any state, even in the middle of a resolution: the old board is reset
    // and ended before the new one is prepared. It returns only when play is open, so a test that
    // looks at the opening itself must make these calls on its own.
    void Start(int level) {
        ZMR_UserSaveData::Ins()->Level = level;
        // Drops the configuration held from the level before, so that the new number decides what
        // is loaded.
        ZMR_UserSaveData::Ins()->curLevelConfig = nullptr;
        game->ResetGame();
        game->HandleEndLevel();
        game->PrepareGame(level);
        RunUntil([&] { return game->Gate().IsIngame; });
    }
    // Waits until no piece animates, the board is not busy and no booster is in use. An armed
    // booster that still waits for its target also counts as in use, so fire or cancel it before
    // calling this.
    void Settle() {
        RunUntil([&] {
            const PlayGate& gate = game->Gate();
            return !gate.isDoingChessAnimation && !gate.BoardBusy() && !gate.IsUsingBooster;
        });
    }
    // Returns ids and not pointers, since the pieces are removed and refilled while the caller
    // still holds the list.
    std::vector<int> PawnsOf(C color) const {
        std::vector<int> ids;
        for (const Piece& piece : game->Pieces().Balls()) {
            if (piece.type == ChessType::PAWN && piece.color == color) ids.push_back(piece.id);
        }
        return ids;
    }
    // Every piece that some open goal of the wave wants.
    std::vector<int> Wanted() const {
        std::vector<int> wanted;
        for (const Piece& piece : game->Pieces().Balls()) {
            for (const GameGoal& goal : game->Goals()) {
                if (goal.countRemaining > 0 && goal.IsMatch(piece.type, piece.color, piece.sprite)) {
                    wanted.push_back(piece.id);
                    // One matching goal is enough; going on could list a piece twice when two
                    // goals want it.
                    break;
                }
            }
        }
        return wanted;
    }
    // The longest run of neighbouring pawns of one colour on the board, found by a bounded search.
    std::vector<int> LongestChain() const {
        std::vector<const Piece*> pawns;
        for (const Piece& piece : game->Pieces().Balls()) {
            if (piece.type == ChessType::PAWN) pawns.push_back(&piece);
        }
        std::vector<int> best, path;
        // The budget is shared by the searches from all the starting pawns. Once it is spent the
        // loops break off and the best path so far is returned, so the result is a real chain but
        // perhaps not the longest.
        int budget = 200000;
        // Depth-first search: each call adds one pawn, tries its neighbours of the same colour,
        // and takes the pawn off again on the way out. It is a std::function because a lambda
        // cannot otherwise name itself.
        std::function<void(const Piece&)> grow = [&](const Piece& at) {
            path.push_back(at.id);
            if (path.size() > best.size()) best = path;
            for (const Piece* next : pawns) {
                if (--budget < 0) break;
                // The search of the path keeps a pawn from being used twice, which also stops it
                // from following itself.
                if (next->color == at.color && next->IsNeighbour(at) &&
                    std::find(path.begin(), path.end(), next->id) == path.end())
                    grow(*next);
            }
            path.pop_back();
        };
        for (const Piece* start : pawns) grow(*start);
        return best;
    }
    // A finger drawn through the pieces and lifted, frame by frame, as a player would.
    void Drag(const std::vector<int>& ids, bool lift = true) {
        // Needs at least one id. With exactly one the finger goes down and up on the same piece,
        // which is a tap.
        const Ref<Camera> camera = Camera::Main();
        // The place is worked out anew for each post, so the touch lands where the piece's node
        // stands at that moment.
        const auto at = [&](int id) { return Vec2(camera->WorldToScreen(game->Chess().NodeOf(id)->Position())); };
        Input::Post(FingerInput{FingerAction::Down, at(ids.front())});
        RunFrames(2);
        for (size_t i = 1; i < ids.size(); ++i) {
            Input::Post(FingerInput{FingerAction::Move, at(ids[i])});
            RunFrames(2);
        }
        // Leaving the finger down keeps the chain in the drawing state, so a test can look at it
        // or carry on with another call.
        if (!lift) return;
        Input::Post(FingerInput{FingerAction::Up, at(ids.back())});
        RunFrames(2);
    }
    TestHooks hooks;
    Ref<Node> root;
    GameController* game = nullptr;
};

// The board is emptied of blue pawns again and again, because one board may hold fewer than the
// goal wants. Ten rounds bound the loop if the goal should never be reached.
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
    // Both conditions are needed: the name tells which popup was shown last, and AnyVisible tells
    // that a popup is up.
    RunUntil([] { return Popups::LastShownName() == "LevelWin_ZMR" && Popups::AnyVisible(); });
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 2);
    // Asks for the verdict again on a level already won. The three seconds are long enough to show
    // a second win, which would raise the saved level to 3.
    game.EvaluateGameState();
    RunSeconds(3);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 2) << "a second look at a won level wins nothing more";
    EXPECT_EQ(game.Goals()[0].countRemainingUI, 0) << "every token reached its slot";
}

// The slot's swell peaks at 1.1 after 0.1 s and is back at 1 by 0.3 s. The second half disturbs a
// piece in scale, depth and turn together and then puts it to rest with one call.
TEST(Controller, AGoalSlotSwellsAndSettlesAsAnIconLandsAndAPiecePutBackAtRestStandsStraight) {
    Play play;
    play.Start(1);
    const Ref<Node> slot = IngameView::Ins()->GetGoalTransform(ChessType::PAWN, {}, C::BLUE);
    ASSERT_TRUE(slot);
    play.game->UpdateUISlotVisualsOnly(slot);
    RunSeconds(0.1f);
    EXPECT_NEAR(slot->LocalScale().x, 1.1f, 0.02f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(slot->LocalScale().x, 1);

    // Pulsed, lifted and turned by an effect: at rest it is full size on the board's plane at once, and turns back.
    const int id = play.PawnsOf(C::BLUE).front();
    const Ref<Node> piece = play.game->Chess().NodeOf(id);
    play.game->Chess().Pulse(id, 4);
    piece->SetLocalPosition(piece->LocalPosition() + Vec3(0, 0, -0.5f));
    piece->SetLocalEulerAngles(Vec3(0, 0, 30));
    // Scale and depth are checked with no frame run after this call, so they must be set at once.
    // The turn has 0.2 s to ease back, and the last scale check would catch a pulse that still
    // ran.
    play.game->Chess().StopAndResetChess(id);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(piece->LocalPosition().z, 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(piece->LocalEulerAngles().z, 0, 0.01f);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1) << "the pulse is over";
}

TEST(Controller, AFinishedWaveShowsItsPopupWhoseContinueAddsTheBonusAndRollsTheNextWave) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    ASSERT_EQ(game.WaveCount(), 2);
    // Remembers the moves before the wave is played. Booster matches cost none, so after Continue
    // the count must be this number plus the bonus of 5.
    const int moves = game.TurnRemaining();
    // Every piece that some goal of the wave wants goes, until the wave is done.
    for (int round = 0; round < 20 && !Popups::AnyVisible(); ++round) {
        // Nothing may match at the moment, for instance while a wanted piece has not yet fallen
        // in; the round then just lets time pass.
        if (const std::vector<int> wanted = play.Wanted(); !wanted.empty()) game.DoBoosterMatch(wanted, {});
        play.Settle();
        RunSeconds(2.5f);
    }
    RunUntil([] { return Popups::LastShownName() == "LevelWaveWin_ZMR" && Popups::AnyVisible(); });
    // The wave number has already gone up while the popup stands, although the new wave's board
    // opens only after Continue.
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

// Walks the board's cells and compares their number, ice, position and kind with the board's size.
// The size is read from the level, so the test holds for another layout as long as both sides are
// at least 3.
TEST(Controller, TheBoardLaysACornerEdgeOrInnerCellOnEveryPositionWithItsIceAndAResetClearsThem) {
    Play play;
    play.Start(13);
    const ChessController& chess = play.game->Chess();
    const int rows = play.game->Pieces().Rows();
    const int cols = play.game->Pieces().Cols();
    ASSERT_GE(rows, 3);
    ASSERT_GE(cols, 3);
    ASSERT_EQ(static_cast<int>(chess.Grids().size()), rows * cols);
    std::map<std::string, int> kinds;
    int iced = 0;
    for (size_t i = 0; i < chess.Grids().size(); ++i) {
        const GridEntity& grid = *chess.Grids()[i];
        EXPECT_EQ(grid.GridId(), static_cast<int>(i)) << "row 0 first, columns ascending";
        // Ids run along a row and then go up: on a board of 6 columns, row 2 and column 1 give 1 +
        // 2 * 6 = 13.
        EXPECT_EQ(grid.GridId(), grid.Col() + grid.Row() * cols);
        EXPECT_EQ(grid.IsIce(), play.game->Chess().Ice().IsIce(grid.Row(), grid.Col()));
        EXPECT_EQ(grid.GetNode().Position(), chess.WorldCentre(grid.Row(), grid.Col()));
        ++kinds[grid.GetNode().Name()];
        // A bool adds 0 or 1, so this counts the cells with ice.
        iced += grid.IsIce();
    }
    EXPECT_EQ(kinds["CornerCell"], 4);
    // The corners are left out of the edges. A board of 7 rows and 6 columns has 4 corners, 2 * 5
    // + 2 * 4 = 18 edges and 5 * 4 = 20 inner cells, 42 together.
    EXPECT_EQ(kinds["EdgeCell"], 2 * (rows - 2) + 2 * (cols - 2));
    EXPECT_EQ(kinds["InnerCell"], (rows - 2) * (cols - 2));
    EXPECT_GT(iced, 0) << "this level maps its ice";
    EXPECT_EQ(chess.GetGrid(2, 1), chess.Grids()[static_cast<size_t>(1 + 2 * cols)]);
    // One step outside on each of the four sides. Column -1 and the column past the last matter
    // most, because the index formula alone would turn them into cells of a neighbouring row.
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {rows, 0}, {0, cols}}) {
        EXPECT_FALSE(chess.GetGrid(r, c)) << r << "," << c;
    }
    play.game->ResetGame();
    RunFrames(1);
    EXPECT_TRUE(chess.Grids().empty());
    EXPECT_FALSE(play.root->FindDescendant("InnerCell"));
}

TEST(Controller, BoosterPreviewsMarkTheCellsInReachAndANewShowReplacesTheLast) {
    Play play;
    play.Start(1);
    ChessController& chess = play.game->Chess();
    const int rows = play.game->Pieces().Rows();
    const int cols = play.game->Pieces().Cols();
    Piece corner;
    // A radius of 2 spans 5 by 5 cells in the open. From row 0 and column 0 only rows 0 to 2 and
    // columns 0 to 2 lie on the board, which leaves 3 * 3 = 9.
    chess.ShowAreaPreview(corner, 2);
    EXPECT_EQ(chess.PreviewCount(), 9u) << "a radius of 2 from a corner";
    Piece middle;
    middle.Row = 2;
    middle.Col = 2;
    chess.ShowCrossPreview(middle);
    // The row and the column share the target's own cell, hence the 1 taken off: 7 + 6 - 1 = 12 on
    // a board of 7 by 6.
    EXPECT_EQ(chess.PreviewCount(), static_cast<size_t>(rows + cols - 1));
    const Ref<Node> container = play.root->FindDescendant("BombPreviewContainer");
    ASSERT_TRUE(container);
    // PreviewCount changes at once, but the old marks' nodes are given 0.3 s to go. The container
    // must then hold the new marks alone.
    RunSeconds(0.3f);
    EXPECT_EQ(container->Children().size(), static_cast<size_t>(rows + cols - 1)) << "the first marks went";
    chess.HideAreaPreview();
    EXPECT_EQ(chess.PreviewCount(), 0u);
    RunSeconds(0.3f);
    EXPECT_TRUE(container->Children().empty());
}

TEST(Controller, ThreeHitsBreakACellsIceStageByStageAndACellWithoutIceTakesNone) {
    const Ref<Node> node = Build("{use: games/colourchain/cells/edge}");
    GridEntity& grid = *node->Get<GridEntity>();
    const Ref<Image> ice = node->FindChild("GridIce")->Get<Image>();
    // The cell starts with three layers, and the sprite's number is the number of layers left.
    grid.InitGrid(7, 1, 2, true);
    EXPECT_TRUE(ice->GetNode().IsActiveSelf());
    EXPECT_EQ(ice->GetSprite(), Sprite::Find("games/colourchain/ice/ice-3"));
    EXPECT_FALSE(grid.HitIce());
    EXPECT_EQ(ice->GetSprite(), Sprite::Find("games/colourchain/ice/ice-2"));
    EXPECT_FALSE(grid.HitIce());
    EXPECT_EQ(ice->GetSprite(), Sprite::Find("games/colourchain/ice/ice-1"));
    EXPECT_TRUE(grid.HitIce()) << "the third hit breaks it";
    EXPECT_FALSE(ice->GetNode().IsActiveSelf());
    // HitIce returns true for the hit that breaks the ice and for no other, so a caller may act on
    // the break without counting it twice. A further hit leaves the layers at 0 and not below.
    EXPECT_FALSE(grid.HitIce());
    EXPECT_EQ(grid.IceLayers(), 0);
    // The same cell is set up again without ice, which must not bring back the picture of its
    // first setup.
    grid.InitGrid(3, 0, 3, false);
    EXPECT_FALSE(grid.IsIce());
    EXPECT_FALSE(grid.HitIce());
    EXPECT_FALSE(ice->GetNode().IsActiveSelf());
}

// Draws three pawns and keeps the finger down, then checks three things that must agree: the rings
// on the pieces, the ring's colour, and the count in the chain display.
TEST(Controller, TheChainBeingDrawnWearsItsColoursRingUntilItIsLetGo) {
    Play play;
    play.Start(1);
    std::vector<int> chain = play.LongestChain();
    ASSERT_GE(chain.size(), 3u);
    chain.resize(3);
    play.Drag(chain, false);
    const ChessColorEnum colour = play.game->Pieces().Find(chain.front())->color;
    for (const Piece& piece : play.game->Pieces().Balls()) {
        const bool inChain = std::find(chain.begin(), chain.end(), piece.id) != chain.end();
        EXPECT_EQ(play.game->Chess().IsOutlined(piece.id), inChain) << piece.id;
    }
    const Ref<Node> ring = play.game->Chess().NodeOf(chain.front())->FindChild("Outline");
    EXPECT_EQ(ring->Get<Image>()->GetColor(), GameManager::Ins()->GetColorConfig(colour)->color);
    ChainLinkController* link = play.game->ChainLink();
    ASSERT_TRUE(link) << "the in-game view holds the chain count";
    EXPECT_EQ(link->currentChain, 3);
    EXPECT_EQ(link->currentChainColor, colour);
    // Taking the last piece back takes its ring off.
    const Ref<Camera> camera = Camera::Main();
    const auto at = [&](int id) { return Vec2(camera->WorldToScreen(play.game->Chess().NodeOf(id)->Position())); };
    // Moving back onto the piece before the last shortens the chain by one. The count falls from 3
    // to 2 and the second piece, now the last, keeps its ring.
    Input::Post(FingerInput{FingerAction::Move, at(chain[1])});
    RunFrames(2);
    EXPECT_FALSE(play.game->Chess().IsOutlined(chain[2]));
    EXPECT_TRUE(play.game->Chess().IsOutlined(chain[1]));
    EXPECT_EQ(link->currentChain, 2);
    Input::Post(FingerInput{FingerAction::Up, at(chain[1])});
    RunFrames(2);
    for (const Piece& piece : play.game->Pieces().Balls()) EXPECT_FALSE(play.game->Chess().IsOutlined(piece.id));
    play.game->ResetGame();
    EXPECT_EQ(link->currentChain, 0) << "a reset board starts its count again";
}

// The level's start is reported once, and only when no popup stands over the new level.
TEST(Controller, TheLevelsStartIsReportedOnceThePopupsHaveGone) {
    Play play;
    play.Start(1);
    EXPECT_EQ(play.hooks.started, 1);
    play.game->ResetGame();
    play.game->HandleEndLevel();
    // The popup goes up before the level is prepared, so it is already there when the controller
    // looks whether the level may open.
    const Ref<LevelFailedPopup> popup = LevelFailedPopup::Show({}, {});
    RunFrames(2);
    // Called directly, since Play::Start would wait for play to open and so run past the moments
    // checked here.
    play.game->PrepareGame(1);
    RunSeconds(1);
    EXPECT_EQ(play.hooks.started, 1) << "the popup still stands";
    const Ref<Node> lights = play.root->FindDescendant("Lights");
    EXPECT_FALSE(lights->IsActiveSelf());
    // Giving up closes the popup, and the start that was held back must now be reported: 1 becomes
    // 2. The lights come up at the same time, before the board has finished its roll.
    popup->OnGiveUpClick();
    RunSeconds(1);
    EXPECT_EQ(play.hooks.started, 2);
    EXPECT_FALSE(play.game->Gate().IsIngame) << "the board still rolls in";
    EXPECT_TRUE(lights->IsActiveSelf()) << "the lights come up as the level opens";
}

// A press on a panel that lies over the board belongs to the panel: no chain starts and an armed booster waits.
TEST(Controller, APressOnAPanelOverTheBoardIsThePanels) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    std::vector<int> chain = play.LongestChain();
    ASSERT_GE(chain.size(), 3u);
    chain.resize(3);
    // A raycast target that fills the in-game view takes the touches that would otherwise reach
    // the board under it.
    const Ref<Node> cover =
        Build("{name: Cover, anchor: fill, Image: {raycastTarget: true}}", play.root->FindDescendant("Ingame"));
    RunFrames(2);
    const int moves = game.TurnRemaining();
    play.Drag(chain);
    EXPECT_EQ(game.TurnRemaining(), moves);
    EXPECT_NE(game.Pieces().Find(chain.front()), nullptr);
    // Armed without the booster bar, so the tap that follows is the first thing that could fire
    // it.
    game.ActivateBooster(std::make_unique<RowBooster>());
    play.Drag({chain.front()});
    EXPECT_EQ(play.hooks.used, 0) << "the booster stays armed";
    // The booster is disarmed before the cover goes, or the last drag would fire it instead of
    // drawing a chain, and the move count would not fall.
    game.CancelActiveBooster();
    cover->Destroy();
    RunFrames(2);
    play.Drag(chain);
    EXPECT_EQ(game.TurnRemaining(), moves - 1) << "with the panel gone the same press plays";
}

TEST(Controller, ALongChainShinesTheKeyBarWhileDrawnAndEarnsTwoKeysWhenLetGo) {
    Play play;
    play.Start(1);
    // Shorter chains go first, earning nothing, until the board holds one long enough for keys.
    std::vector<int> chain = play.LongestChain();
    // Up to four shorter chains are played to stir the board. Each must earn no key, and the
    // longest chain is searched again after the board has refilled.
    for (int round = 0; round < 4 && chain.size() < 10; ++round) {
        play.Drag(chain);
        play.Settle();
        RunSeconds(1);
        EXPECT_EQ(IngameView::Ins()->CollectedKeys(), 0);
        chain = play.LongestChain();
    }
    ASSERT_GE(chain.size(), 10u);
    const int moves = play.game->TurnRemaining();
    const Ref<Node> shine = play.root->FindDescendant("KeyShine");
    // Nine pieces are drawn and the finger stays down, one short of the length of 10 that earns
    // keys.
    play.Drag(std::vector<int>(chain.begin(), chain.begin() + 9), false);
    EXPECT_FALSE(shine->IsActiveSelf()) << "nine pawns are short of the key length";
    // Takes up the drawing at the ninth piece, index 8, where the finger already rests, and goes
    // on to the end of the chain. With a chain of 10 that adds a single piece.
    play.Drag(std::vector<int>(chain.begin() + 8, chain.end()));
    EXPECT_FALSE(shine->IsActiveSelf()) << "the shine stops once the chain is let go";
    RunSeconds(2.5f);
    EXPECT_EQ(IngameView::Ins()->CollectedKeys(), 2);
    // One move for the two calls to Drag shows that they made up a single chain.
    EXPECT_EQ(play.game->TurnRemaining(), moves - 1);
}

TEST(Controller, AFullKeyBarOpensTheBonusCaseWithAPraiseAndItsMoneyCountsIn) {
    Play play;
    play.Start(1);
    IngameView* view = IngameView::Ins();
    ASSERT_NE(view, nullptr);
    const Ref<Node> praise = play.root->FindDescendant("Praise");
    const Ref<Node> bonusCase = play.root->FindDescendant("BonusCase");
    // A chain of 10 gives two keys. A second award of two fills the bar, which then reads 0 again
    // and opens the case.
    view->TryAwardKey(10);
    RunSeconds(2.5f);
    EXPECT_EQ(view->CollectedKeys(), 2);
    EXPECT_FALSE(bonusCase->IsActiveSelf());
    view->TryAwardKey(10);
    RunSeconds(2.5f);
    EXPECT_EQ(view->CollectedKeys(), 0) << "the bar starts again";
    EXPECT_TRUE(bonusCase->IsActiveSelf());
    ASSERT_TRUE(praise->IsActiveSelf());
    int words = 0;
    // IsActive gives 0 or 1, so the sum is the number of words on show; more than one would print
    // them over each other.
    for (const char* word : {"Good", "Great", "Perfect", "Fantastic"}) words += praise->FindChild(word)->IsActive();
    EXPECT_EQ(words, 1) << "one word at a time";
    // A second praise while the first shows is dropped; the first hides after its 2 s.
    play.game->ShowCongratText(CongratTextType::Good);
    RunSeconds(2);
    EXPECT_FALSE(praise->IsActiveSelf());
    RunSeconds(3);
    EXPECT_GE(play.game->Money(), 100) << "the case's money counted in";
    EXPECT_FALSE(bonusCase->IsActiveSelf());

    // A reset while the praise shows stops and hides it.
    play.game->ShowCongratText(CongratTextType::Great, 5);
    RunSeconds(0.2f);
    play.game->ResetGame();
    EXPECT_FALSE(praise->IsActiveSelf());
}

// Covers two ways for the case's money to go astray: a wave popup that opens before the money is
// counted in, and a reset that cuts the case off and leaves its count running.
TEST(Controller, TheWavePopupWaitsForTheBonusCasesMoneyAndAResetKeepsItOutOfTheNextBoard) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    const Ref<Node> bonusCase = play.root->FindDescendant("BonusCase");
    bool opened = false;
    for (int round = 0; round < 20 && !Popups::AnyVisible(); ++round) {
        if (const std::vector<int> wanted = play.Wanted(); !wanted.empty()) game.DoBoosterMatch(wanted, {});
        // The case opens while the move that finishes the wave resolves, as the key bar's last key lands.
        const bool done = std::all_of(game.Goals().begin(), game.Goals().end(),
                                      [](const GameGoal& goal) { return goal.countRemaining < 1; });
        if (done) {
            opened = true;
            game.OpenBonusBriefcase();
            break;
        }
        play.Settle();
        RunSeconds(2.5f);
    }
    // Without this the test could pass the popup checks on a wave that ended with no case opened.
    ASSERT_TRUE(opened);
    RunUntil([] { return Popups::LastShownName() == "LevelWaveWin_ZMR" && Popups::AnyVisible(); });
    EXPECT_FALSE(bonusCase->IsActiveSelf()) << "the case has closed";
    EXPECT_GE(game.Money(), 100) << "its money is in before the popup shows it";

    // A new level starts with no money, which gives the last check its baseline of 0.
    play.Start(1);
    EXPECT_EQ(game.Money(), 0);
    game.OpenBonusBriefcase();
    // Far enough into the case's run for its money to be on the way, and still short of the end,
    // so the reset cuts it off in the middle.
    RunSeconds(1.3f);
    play.Start(1);
    RunSeconds(3);
    EXPECT_EQ(game.Money(), 0) << "a case cut off by a reset pays nothing into the next board";
}

// Drives the popup alone, without a board. The callback counts the next waves, so the test can see
// that pressing both buttons starts one and not two.
TEST(WavePopup, TheMoneyCountsUpAndTheAdDoublesItBeforeThePopupGoesAndTheNextWaveStartsOnce) {
    int nextWaves = 0;
    Ref<LevelWaveWinPopup> popup = LevelWaveWinPopup::Show(1234, 5, [&] { ++nextWaves; });
    ASSERT_TRUE(popup);
    const Ref<Label> money = popup->GetNode().FindDescendant("WaveMoney")->Get<Label>();
    EXPECT_EQ(popup->GetNode().FindDescendant("BonusMoves")->Get<Label>()->Text(),
              "Bonus Moves: <color=#ffffff>+5</color>");
    // The count is still running after 1 s and done by 2.2 s. The test asks only that the text is
    // not final yet, not which number it shows.
    RunSeconds(1);
    EXPECT_NE(money->Text(), "1,234") << "still counting";
    RunSeconds(1.2f);
    EXPECT_EQ(money->Text(), "1,234");
    // The doubling is claimed first, so the press on Continue right after it must neither cut the
    // second count short nor call the callback again.
    popup->OnClaimX2ButtonClick();
    popup->OnContinueBtnClick();
    RunSeconds(1.5f);
    EXPECT_TRUE(popup->GetNode().IsActive()) << "the popup waits for the doubled count";
    // 2.2 s after the claim the label reads twice the sum, 2 * 1,234 = 2,468, with the popup still
    // up; 0.6 s later it has gone and the next wave has been started.
    RunSeconds(0.7f);
    EXPECT_EQ(money->Text(), "2,468");
    EXPECT_TRUE(Popups::AnyVisible());
    RunSeconds(0.6f);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_EQ(nextWaves, 1);

    // Continue: the popup goes half a second later.
    popup = LevelWaveWinPopup::Show(100, 0, [&] { ++nextWaves; });
    // Continue is pressed while the money still counts, so the popup does not wait for the count
    // on this path. It stands 0.2 s after the press and has gone by 1.2 s, and the counter goes
    // from 1 to 2.
    RunSeconds(0.3f);
    popup->OnContinueBtnClick();
    RunSeconds(0.2f);
    EXPECT_TRUE(Popups::AnyVisible());
    RunSeconds(1);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_EQ(nextWaves, 2);
}

// Makes the calls of Play::Start by hand, because Start returns only when play opens and the
// showcase is over by then.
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
    // Asks for sixteen names although eight are expected, so that surplus cases would be counted
    // too.
    for (int i = 0; i < 16; ++i) cases += play.root->FindDescendant(fmt::format("SHOWCASE_{}", i)) ? 1 : 0;
    EXPECT_EQ(cases, 8);
    // A block wider than a small board shows only inside it.
    const Ref<Node> held = play.root->FindDescendant("SHOWCASE_0");
    ASSERT_TRUE(held && held->Parent());
    EXPECT_TRUE(held->Parent()->Get<RectClip>()) << "the cases stand outside the board's clip";
    EXPECT_EQ(held->Get<Animator>()->CurrentState(), "Open") << "the cases stand open";
    // Column by column the cases drop out and only then does that column roll in, 0.12 s after the one before.
    const auto shown = [&](int col) {
        for (const Piece& piece : game.Pieces().Balls()) {
            const Ref<Node> node = game.Chess().NodeOf(piece.id);
            // A column that has not rolled in keeps its pieces shrunk under half size, so one
            // small piece makes the column count as hidden. A column without pieces counts as
            // shown, so the column asked for must exist.
            if (piece.Col == col && node && node->LocalScale().x < 0.5f) return false;
        }
        return true;
    };
    RunUntil([&] { return !game.Gate().showcaseRunning; });
    EXPECT_FALSE(shown(0));
    // With 0.12 s between columns, column 1 starts at 0.12 s and column 6 at 6 * 0.12 = 0.72 s. At
    // 0.3 s the first two are in and the last is still to come.
    RunSeconds(0.3f);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(6)) << "the last column still waits for its cases";
    // By the time play opens, the showcase flag, the count of spinning columns and the case nodes
    // must all have been cleared, since picking depends on them.
    RunUntil([&] { return game.Gate().IsIngame; });
    EXPECT_FALSE(game.Gate().showcaseRunning);
    EXPECT_EQ(game.Gate().spinningColumnCount, 0);
    for (int c = 0; c < game.Pieces().Cols(); ++c) EXPECT_TRUE(shown(c)) << c;
    EXPECT_FALSE(play.root->FindDescendant("SHOWCASE_0")) << "the cases dropped out";
}

TEST(Controller, TheIdleVoiceIsDueAfterAQuietSpellAndTheNextTouchHearsIt) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    // Shortens the wait to 2 s and restarts the clock, so that the new delay is measured from
    // here: not due at 1.5 s, due at 2.5 s.
    game.idleVoiceDelay = 2;
    game.ResetIdleVoiceTimer();
    RunSeconds(1.5f);
    EXPECT_FALSE(game.IdleVoiceDue());
    RunSeconds(1);
    EXPECT_TRUE(game.IdleVoiceDue());
    game.ResetIdleVoiceTimer();
    EXPECT_FALSE(game.IdleVoiceDue()) << "the prompt played and the clock starts again";
    // The time under a popup counts; the flag waits for the popup to go.
    ConfirmationPopup::ShowInfo("Info", "A word", "OK");
    // 2.5 s is past the delay, so only the popup holds the flag back. Two frames after it is
    // hidden the flag is up, which shows that the clock ran on underneath.
    RunSeconds(2.5f);
    EXPECT_FALSE(game.IdleVoiceDue());
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
    EXPECT_TRUE(game.IdleVoiceDue()) << "due as soon as the popup has gone";
    game.ResetIdleVoiceTimer();
    game.HandleEndLevel();
    // Longer than the delay, so the silence here comes from the level having ended.
    RunSeconds(3);
    EXPECT_FALSE(game.IdleVoiceDue()) << "no prompt out of play";
}

// The in-layout ad comes in 3.5 s of the wall clock after the level opens and half a second more, whatever the game's
// pace, stays for the next wave's roll, and stands aside while a popup is up.
TEST(Controller, TheInLayoutAdComesFourSecondsIntoALevelAndGivesWayToPopups) {
    Play play;
    const Ref<Node> slot = play.root->FindDescendant("ImmersiveAds");
    ASSERT_TRUE(slot);
    // Opens a level without waiting for play, because the ad's clock starts before the board has
    // finished rolling.
    const auto open = [&] {
        ZMR_UserSaveData::Ins()->Level = 1;
        play.game->ResetGame();
        play.game->HandleEndLevel();
        play.game->PrepareGame(1);
    };
    open();
    EXPECT_FALSE(slot->IsActiveSelf()) << "a level starts without it";
    // The level opens once no popup stands over it: the clock runs from there, through the board's roll.
    RunFrames(1);
    // 3.5 s and 0.5 s make 4 s. The slot is still off at 3.9 s and on at 4.1 s, which brackets the
    // moment from both sides.
    RunSeconds(3.9f);
    EXPECT_FALSE(slot->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(slot->IsActiveSelf());
    // The popup hides the slot without ending its turn: once the popup has gone the slot is back
    // within two frames and does not wait another 4 s.
    ConfirmationPopup::ShowInfo("Info", "A word", "OK");
    RunFrames(2);
    EXPECT_FALSE(slot->IsActiveSelf()) << "a popup covers it";
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
    EXPECT_TRUE(slot->IsActiveSelf());
    open();
    EXPECT_FALSE(slot->IsActiveSelf()) << "the next level starts without it";
}

// A retry of a level (after a loss, a give-up or the settings' replay) is dealt another first board.
TEST(Controller, ARetryIsDealtAnotherFirstBoard) {
    Play play;
    // A deal is the list of types and colours in board order. Ids are left out, since they could
    // differ between two boards that look the same.
    const auto deal = [&] {
        std::vector<std::pair<ChessType, ChessColorEnum>> pieces;
        for (const Piece& piece : play.game->Pieces().Balls()) pieces.emplace_back(piece.type, piece.color);
        return pieces;
    };
    play.Start(35);
    const auto first = deal();
    play.Start(35);
    const auto second = deal();
    // Boards of different sizes would compare as unequal whatever they held, so the sizes are
    // checked first.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    play.Start(35);
    EXPECT_NE(deal(), second);
}

TEST(Controller, OutOfMovesFailsAndARevivePlaysOnTheSameBoard) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    const int left = game.Goals()[0].countRemaining;
    // The ids are the pieces' identity: a board dealt anew or refilled would show another list
    // after the revive.
    std::vector<int> ids;
    for (const Piece& piece : game.Pieces().Balls()) ids.push_back(piece.id);
    game.SetTurn(0);
    // SetTurn only changes the number of moves here; the explicit look at the game's state then
    // finds the goal unmet with no move left and fails the level.
    game.EvaluateGameState();
    RunUntil([] { return Popups::LastShownName() == "LevelFailed_ZMR" && Popups::AnyVisible(); });
    EXPECT_FALSE(game.Gate().IsIngame);
    // The popup is hidden directly and the revive called by hand, so its effect is seen apart from
    // the popup's buttons.
    Popups::HideAll(Pace::Instant);
    game.ReviveLevel();
    EXPECT_EQ(game.TurnRemaining(), 5);
    EXPECT_TRUE(game.Gate().IsIngame);
    // A revive gives back five moves and nothing else: the goal keeps what it still wanted.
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
    // Stops in the middle of the resolution, and the next line makes sure of it; on a quiet board
    // the reset would prove nothing.
    RunSeconds(0.3f);
    ASSERT_TRUE(game.Gate().isDoingChessAnimation);
    play.Start(1);
    // Gives callbacks left from the old board time to fire. One that still ran could clear or set
    // a gate flag, count on a goal or take a piece from the new board.
    RunSeconds(3);
    const PlayGate& gate = game.Gate();
    EXPECT_FALSE(gate.isDoingChessAnimation);
    EXPECT_FALSE(gate.BoardBusy());
    EXPECT_EQ(gate.spinningColumnCount, 0);
    EXPECT_TRUE(gate.CanStartChain());
    EXPECT_EQ(game.Goals()[0].countRemaining, game.Goals()[0].count) << "the old pops counted nothing";
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());
}

// The reset falls while the bottom row's objects are being collected, a stage with its own flag
// and its own refill after it.
TEST(Controller, AResetMidCollectionLeavesTheNextBoardWhole) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    // Everything under the objects goes, so that they fall into the bottom row and the collection starts.
    std::vector<int> below;
    for (const Piece& object : game.Pieces().Balls()) {
        if (object.type != ChessType::OBJECT) continue;
        for (const Piece& piece : game.Pieces().Balls()) {
            // Takes whatever stands lower in an object's column. An object in row 3 loses the
            // pieces of rows 0 to 2 and drops three rows to the bottom.
            if (piece.Col == object.Col && piece.Row < object.Row) below.push_back(piece.id);
        }
    }
    ASSERT_FALSE(below.empty());
    game.DoBoosterMatch(below, {});
    RunUntil([&] { return game.Gate().collecting; });
    play.Start(35);
    // Long enough for the old collection's icons and refill to have shown up in the new level's
    // goals or pieces.
    RunSeconds(3);
    const PlayGate& gate = game.Gate();
    EXPECT_FALSE(gate.collecting);
    EXPECT_FALSE(gate.BoardBusy());
    EXPECT_TRUE(gate.CanStartChain());
    for (const GameGoal& goal : game.Goals()) EXPECT_EQ(goal.countRemaining, goal.count) << "nothing of the old board";
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());
}

// The board's background grows out of its middle as a level is laid, to one unit past the outer cell centres. The
// roll's last column stops and bounces from the bottom up, a row every 0.04 s, and play starts only once every column
// has rolled its full time, slowed down and bounced, with 0.2 s to spare.
TEST(Controller, TheBackgroundGrowsAndPlayStartsOnceTheLastColumnHasStoppedAndBounced) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    const Board& board = game.Pieces();
    const Ref<Node> frame = play.root->FindDescendant("DefaultNode/Frame");
    // A cell is 2 units wide and the frame adds 2 to each side length, so the level's 6 columns
    // and 7 rows give 14 by 16.
    const Vec2 full(2.0f * static_cast<float>(board.Cols()) + 2, 2.0f * static_cast<float>(board.Rows()) + 2);
    game.ResetGame();
    game.HandleEndLevel();
    game.PrepareGame(1);
    RunFrames(1);
    EXPECT_LT(frame->Size().x, full.x * 0.5f) << "it starts small";
    RunSeconds(0.4f);
    EXPECT_EQ(frame->Size(), full);
    // The frames are counted from the first one of the roll, which is the start of the time
    // checked at the end.
    RunUntil([&] { return game.Chess().Rolling(); });
    const int last = board.Cols() - 1;
    // Reads the last column by row. That column stops last, so its bounce decides when play may
    // open.
    const auto scale = [&](int row) { return game.Chess().NodeOf(board.GetBall(row, last)->id)->LocalScale(); };
    int frames = 0;
    const auto roll = [&] {
        RunFrames(1);
        ++frames;
    };
    while (game.Gate().isColumnSpinning) roll();
    // Marks the frame in which the spin flag fell. The bounce is measured from here while the
    // total goes on counting.
    const int stopped = frames;
    // Two frames are about 0.03 s: the bottom row has begun to bounce, and with 0.04 s between
    // rows the top one has not.
    roll();
    roll();
    EXPECT_NE(scale(0).x, 1.0f) << "the bottom bounces first";
    EXPECT_EQ(scale(board.Rows() - 1), Vec3(1)) << "the top waits its turn";
    while (frames - stopped < 3 * board.Rows()) roll();
    // By now 3 * 7 = 21 frames or 0.35 s have passed, and the top row's bounce, due after 6 * 0.04
    // = 0.24 s, is under way.
    EXPECT_NE(scale(board.Rows() - 1).x, 1.0f);
    EXPECT_FALSE(game.Gate().IsIngame) << "play waits for the bounce";
    while (!game.Gate().IsIngame) roll();
    // 1 s at full speed, 0.3 s more for each column and 0.6 s to slow down.
    EXPECT_NEAR(static_cast<float>(frames) / 60, 1 + 0.3f * static_cast<float>(board.Cols()) + 0.6f + 0.2f, 0.05f);
    for (int r = 0; r < board.Rows(); ++r) EXPECT_NEAR(scale(r).x, 1.0f, 0.01f);
}

// The bottom row goes: after a chain every piece falls to its cell and bounces as it lands, and the board is busy
// until the last has landed; the gaps the collection leaves close row by row at the slower speed.
TEST(Board, FallsAfterAChainGoColumnByColumnAndBounceAndThoseAfterTheCollectionGoRowByRow) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    ChessController& chess = game.Chess();
    Board& board = game.Pieces();
    const int rows = board.Rows();
    const int cols = board.Cols();
    // Rows are 2 units apart and centred on 0: with 7 rows, row 0 lies at -6 and row 6 at 6. Rows
    // past the top follow the same formula, which gives the start of the new pieces.
    const auto cellY = [&](int row) { return static_cast<float>(1 - rows) + 2.0f * static_cast<float>(row); };
    const auto bottomRow = [&] {
        std::vector<int> ids;
        for (const Piece& piece : board.Balls()) {
            if (piece.Row == 0) ids.push_back(piece.id);
        }
        return ids;
    };
    SpawnBudget budget;
    // The fixed seed makes the refill the same on each run.
    RandomStream random(3);
    // The rules change first: the row is gone and refilled in the board when this returns. Sync
    // then brings the nodes in line with the pieces, and AnimateFalls moves them, so an index used
    // below means a piece's final cell.
    std::vector<Fall> falls = board.UpdateBoard(bottomRow(), {}, budget, random);
    chess.Sync(false);
    chess.AnimateFalls(falls, ChessController::FallStyle::AfterChain);
    // Takes the column first, while GetBall takes the row first; mind the order when adding a
    // check.
    const auto first = [&](int col, int row) { return chess.NodeOf(board.GetBall(row, col)->id); };
    const Ref<Node> topLeft = first(0, rows - 1);
    EXPECT_FLOAT_EQ(topLeft->LocalPosition().y, cellY(rows + 1)) << "a new piece starts two rows above the board";
    // Columns fall in turn: a piece waits 0.08 s a column and 0.06 s a row (and up to 0.02 s more), then a piece one
    // row up lands after 2 / 28 s and the new ones, two rows above the top, after 4 / 28 s.
    RunSeconds(0.1f);
    // Column 0, row 0 starts within 0.02 s and falls for 2 / 28 = 0.071 s, so it has landed by
    // 0.091 s, just before this look at 0.1 s.
    EXPECT_FLOAT_EQ(first(0, 0)->LocalPosition().y, cellY(0));
    EXPECT_NE(first(0, 0)->LocalScale().x, 1.0f) << "it bounces as it lands";
    EXPECT_FLOAT_EQ(first(3, 0)->LocalPosition().y, cellY(1)) << "the fourth column waits 0.24 s";
    EXPECT_FLOAT_EQ(first(0, 2)->LocalPosition().y, cellY(3)) << "the third row waits 0.12 s";
    RunSeconds(0.3f);
    // At 0.4 s the fourth column's lowest piece is down: 0.24 + 0.02 + 0.071 = 0.331 s at the
    // latest. The top piece of the sixth column waits 5 * 0.08 + 6 * 0.06 = 0.76 s and has not
    // moved.
    EXPECT_FLOAT_EQ(first(3, 0)->LocalPosition().y, cellY(0));
    EXPECT_GT(first(cols - 1, rows - 1)->LocalPosition().y, cellY(rows - 1)) << "the last column's new piece waits";
    // The last piece starts after 0.76 s or a little more and lands 4 / 28 s later; the board settles 0.2 s after.
    RunSeconds(0.6f);
    EXPECT_TRUE(game.Gate().updatingBoard) << "the board settles a moment after the last landing";
    RunSeconds(0.2f);
    EXPECT_FALSE(game.Gate().updatingBoard);
    RunSeconds(0.3f);
    for (const Piece& piece : board.Balls()) {
        const Ref<Node> node = chess.NodeOf(piece.id);
        EXPECT_NEAR(node->LocalPosition().y, cellY(piece.Row), 0.01f);
        EXPECT_NEAR(node->LocalScale().x, 1.0f, 0.01f) << "the bounce is over";
    }

    // The collection's refill: the pieces above a gap fall after a tenth of a second a row they start from.
    board.Remove(bottomRow());
    // Uses Remove and RefillBoard in place of UpdateBoard, because a collection takes its pieces
    // off before the gaps are closed.
    falls = board.RefillBoard({}, budget, random);
    chess.Sync(false);
    chess.AnimateFalls(falls, ChessController::FallStyle::AfterCollection);
    const auto y = [&](int col, int row) { return first(col, row)->LocalPosition().y; };
    // The piece now in row 0 came from row 1: it started at 0.1 s and has moved 0.05 * 15 = 0.75
    // units. The one from row 2 starts at 0.2 s and has not moved.
    RunSeconds(0.15f);
    EXPECT_LT(y(0, 0), cellY(1)) << "row 1 starts after 0.1 s";
    EXPECT_FLOAT_EQ(y(0, 1), cellY(2)) << "row 2 waits 0.2 s";
    RunSeconds(0.1f);
    // 15 units a second: at 0.25 s the row-1 piece has moved 2.25 units, its whole drop of 2.
    EXPECT_FLOAT_EQ(y(0, 0), cellY(0));
    EXPECT_GT(y(0, 1), cellY(1)) << "the row-2 piece is on its way";
    // A tenth of a second for each row and one more drop of 2 units: 0.7 + 0.133 = 0.833 s for 7
    // rows. With the 0.25 s already run, this passes the last landing.
    const float wait = 0.1f * static_cast<float>(rows) + 2.0f / 15;
    RunSeconds(wait);
    EXPECT_FALSE(game.Gate().updatingBoard);
    EXPECT_EQ(static_cast<int>(board.Balls().size()), rows * cols);
}

// The idle pause is drawn once the board is quiet and runs on through a drag: a pause that ends while a chain is
// being drawn gives no shine, and the next pause starts afresh rather than shining as the finger lifts.
TEST(Board, AnIdlePauseEndingInADragGivesNoShineAndTheNextPauseStartsAfresh) {
    Play play;
    // Equal bounds take the chance out of the pause. They are set before the level starts, so that
    // the first pause is already drawn from them.
    play.game->shinyIntervalMin = play.game->shinyIntervalMax = 5;
    play.Start(1);
    play.Settle();
    const auto shining = [&] {
        for (const Piece& piece : play.game->Pieces().Balls()) {
            // A resting piece reports -9999, so anything above -9000 is a glint on its way.
            if (play.game->Chess().ShineLocation(piece.id) > -9000) return true;
        }
        return false;
    };
    RunSeconds(4);
    EXPECT_FALSE(shining());
    // The drag is set on the gate and not played by touch, so no chain is made and no piece falls.
    // It runs from 4 s to 6 s and so covers the end of the first pause at about 5 s.
    play.game->Gate().isDragging = true;
    RunSeconds(2);
    EXPECT_FALSE(shining()) << "the pause ended during the drag";
    play.game->Gate().isDragging = false;
    // At about 7.5 s nothing may shine, as the next pause runs from 5 s to 10 s. The wait below
    // allows up to 4 s more, which takes in that moment.
    RunSeconds(1.5f);
    EXPECT_FALSE(shining()) << "the release starts no shine: a new pause of 5 s runs from the skipped one";
    RunUntil(shining, 4);
    EXPECT_TRUE(shining()) << "the new pause ends in a shine";
}

TEST(Board, TheIdleShineSweepsAGlintOverEachDiagonalInTurnAndNotOverAMovingBoard) {
    Play play;
    play.Start(1);
    play.Settle();
    ChessController& chess = play.game->Chess();
    Board& board = play.game->Pieces();
    const auto at = [&](int col, int row) { return board.GetBall(row, col)->id; };
    // The argument is the delay between diagonals. A piece's diagonal is its column plus its row,
    // so column 2, row 1 lies on number 3 and starts after 3 * 0.1 = 0.3 s.
    chess.TriggerBoardWave(0.1f);
    RunFrames(1);
    const float start = chess.ShineLocation(at(0, 0));
    EXPECT_GT(start, -9000.0f) << "the corner shines first";
    EXPECT_LT(start, 0.0f) << "from its lower left";
    EXPECT_EQ(chess.ShineLocation(at(2, 1)), -9999) << "the fourth diagonal waits 0.3 s";
    RunSeconds(0.4f);
    EXPECT_GT(chess.ShineLocation(at(2, 1)), -9000.0f);
    EXPECT_GT(chess.ShineLocation(at(0, 0)), start) << "the glint moves across";
    // Long enough for the last diagonal's glint to run out, after which each piece must be back at
    // the resting value.
    RunSeconds(2);
    for (const Piece& piece : board.Balls()) EXPECT_EQ(chess.ShineLocation(piece.id), -9999) << "every glint ends";

    // A board whose pieces fall has no shine.
    SpawnBudget budget;
    RandomStream random(3);
    std::vector<int> bottom;
    for (const Piece& piece : board.Balls()) {
        if (piece.Row == 0) bottom.push_back(piece.id);
    }
    const std::vector<Fall> falls = board.UpdateBoard(bottom, {}, budget, random);
    chess.Sync(false);
    chess.AnimateFalls(falls, ChessController::FallStyle::AfterChain);
    // The falls have been started just before, so the wave is refused at its very start and not a
    // single glint appears.
    chess.TriggerBoardWave(0.1f);
    RunFrames(2);
    for (const Piece& piece : board.Balls()) EXPECT_EQ(chess.ShineLocation(piece.id), -9999);

    // A refill that starts during a wave ends it: the diagonals still to come stay dark after the board settles.
    RunSeconds(3);
    play.game->Gate().isDragging = true; // holds the idle wave back
    // Half a second between diagonals leaves most of the wave still to come when the refill
    // starts.
    chess.TriggerBoardWave(0.5f);
    RunFrames(1);
    ASSERT_GT(chess.ShineLocation(at(0, 0)), -9000.0f);
    bottom.clear();
    for (const Piece& piece : board.Balls()) {
        if (piece.Row == 0) bottom.push_back(piece.id);
    }
    const std::vector<Fall> refill = board.UpdateBoard(bottom, {}, budget, random);
    chess.Sync(false);
    chess.AnimateFalls(refill, ChessController::FallStyle::AfterChain);
    // Lets the corner's own glint, started before the refill, run out before the search for new
    // ones begins.
    RunSeconds(0.6f);
    // Looks every 0.1 s for 4 s. A wave that still ran would light the diagonals due at 1.5 s, 2 s
    // and later, when the board has already settled and would no longer hold them back.
    for (int step = 0; step < 40; ++step) {
        RunSeconds(0.1f);
        for (const Piece& piece : board.Balls()) {
            ASSERT_EQ(chess.ShineLocation(piece.id), -9999) << "no glint after the refill, at step " << step;
        }
    }
}

// The pieces at rest share the content's material, so the board draws them in one call however many there are; a
// piece takes a copy of its own only while its glint or its blur runs, and gives it back when they end.
TEST(Board, ARestingBoardDrawsItsPiecesInOneCallAndAGlintedPieceGivesItsOwnMaterialBack) {
    Play play;
    play.Start(1);
    play.Settle();
    ChessController& chess = play.game->Chess();
    Board& board = play.game->Pieces();
    // Compares materials by address: the same pointer means a shared material, and a piece with a
    // copy of its own adds a second one to the set below.
    const auto materialOf = [&](int id) {
        return ChessEntity::Of(chess.NodeOf(id))->GetActiveSpriteRenderer()->SharedMaterial().get();
    };
    const auto materials = [&] {
        std::set<const Material*> found;
        for (const Piece& piece : board.Balls()) found.insert(materialOf(piece.id));
        return found;
    };
    // One material among a handful of pieces would say little about how they are batched.
    ASSERT_GE(board.Balls().size(), 20u);
    EXPECT_EQ(materials().size(), 1u);

    RunFrames();
    // The board's share of the draw calls is the difference between a frame with its node on and
    // one with it off, so the rest of the scene drops out.
    const int withBoard = DrawList::Current().DrawCalls();
    const Ref<Node> boardNode = World::FindNode("Board");
    boardNode->SetActive(false);
    RunFrames();
    const int withoutBoard = DrawList::Current().DrawCalls();
    boardNode->SetActive(true);
    EXPECT_LE(withBoard - withoutBoard, 2) << "the pieces, and an outline, but not one call a piece";

    const int corner = board.GetBall(0, 0)->id;
    chess.TriggerBoardWave(0.1f);
    // One frame in, the wave has reached the first diagonal alone, which is the single piece at
    // the corner: the shared material and one copy make two.
    RunFrames(1);
    EXPECT_GT(chess.ShineLocation(corner), -9000.0f);
    EXPECT_EQ(materials().size(), 2u) << "the shining corner alone draws apart";
    RunSeconds(3);
    EXPECT_EQ(materials().size(), 1u) << "every glint ends on the shared material";

    ChessEntity& piece = *ChessEntity::Of(chess.NodeOf(corner));
    piece.SetMaterialProperty(5);
    EXPECT_EQ(materials().size(), 2u) << "a blurred piece draws apart";
    // Easing the blur to 0 must end on the shared material and not on a copy whose blur is 0, or
    // the piece would go on costing its own draw call.
    piece.SetBlurSmooth(0, 0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(materials().size(), 1u);
    // The shared material must still carry no blur: writing the 5 to it instead of to a copy would
    // have blurred the other pieces too.
    EXPECT_EQ(materialOf(corner)->GetFloat("_Blur"), 0);
}

// The collected objects stand open for 0.75 s before their icons leave, close when the icons have landed, and only
// half a second later leave the board.
TEST(Controller, TheBottomRowsObjectsStayOpenUntilTheirIconsLandThenLeave) {
    Play play;
    play.Start(35);
    GameController& game = *play.game;
    std::vector<int> below;
    std::vector<int> objects;
    for (const Piece& object : game.Pieces().Balls()) {
        if (object.type != ChessType::OBJECT) continue;
        objects.push_back(object.id);
        for (const Piece& piece : game.Pieces().Balls()) {
            if (piece.Col == object.Col && piece.Row < object.Row) below.push_back(piece.id);
        }
    }
    ASSERT_FALSE(below.empty());
    game.DoBoosterMatch(below, {});
    RunUntil([&] { return game.Gate().collecting; });
    std::vector<int> collected;
    for (int id : objects) {
        // Some objects may still hang higher up when the collection starts. It takes those in row
        // 0, so the others are left out of the counts below.
        if (const Piece* piece = game.Pieces().Find(id); piece && piece->Row == 0) collected.push_back(id);
    }
    ASSERT_FALSE(collected.empty());
    // The slots count down as the icons land.
    const auto shown = [&] {
        int sum = 0;
        for (const GameGoal& goal : game.Goals()) {
            if (goal.chessType == ChessType::OBJECT) sum += goal.countRemainingUI;
        }
        return sum;
    };
    const int before = shown();
    const int remainingBefore = CountRemaining(game);
    PooledObject* bursts = game.WorldPool()->GetVFXPool("money_burst");
    ASSERT_NE(bursts, nullptr) << "the cases burst among the pieces";
    RunFrames(1);
    // Made less Waiting is the number of effects out of the pool now, so there must be one for
    // each collected object.
    EXPECT_EQ(bursts->Made() - bursts->Waiting(), collected.size()) << "every object bursts as its case opens";
    const auto caseState = [&](int id) {
        // Gives an empty string once the node or its animator has gone, which counts as not open
        // in the wait below.
        const Ref<Node> node = game.Chess().NodeOf(id);
        const Ref<Animator> animator = node ? node->Get<Animator>() : nullptr;
        return animator ? animator->CurrentState() : std::string();
    };
    // With the frame before it this is just under 0.75 s, the last moment at which the cases must
    // still stand open with no icon gone.
    RunSeconds(0.7f);
    for (int id : collected) {
        EXPECT_NE(game.Pieces().Find(id), nullptr) << "still on the board while its case stands open";
        EXPECT_TRUE(game.Chess().NodeOf(id)->IsActive());
        EXPECT_EQ(caseState(id), "Open");
    }
    // An object is worth nothing: the lowest money tier's icons.
    RunSeconds(0.05f + IngameView::CollectedFlightSeconds(GameManager::Ins()->GetMoneyTier(0)) * 0.5f);
    EXPECT_EQ(shown(), before) << "the icons left after the cases had stood open, and are still on their way";
    EXPECT_EQ(CountRemaining(game), remainingBefore) << "the goal counts only once the last icon is in";
    EXPECT_NE(game.Pieces().Find(collected.front()), nullptr);
    RunUntil([&] { return caseState(collected.front()) != "Open"; });
    EXPECT_EQ(caseState(collected.front()), "Close") << "the case closes before it leaves";
    EXPECT_NE(game.Pieces().Find(collected.front()), nullptr);
    // The piece leaves the board after its case has closed. By then the slots must have fallen by
    // exactly one for each collected object.
    RunUntil([&] { return game.Pieces().Find(collected.front()) == nullptr; });
    EXPECT_EQ(shown(), before - static_cast<int>(collected.size())) << "the icons had landed before the cases left";
    play.Settle();
    EXPECT_EQ(static_cast<int>(game.Pieces().Balls().size()), game.Pieces().Rows() * game.Pieces().Cols());
}

// A briefcase's money is hidden in its case on the board and shows when the bottom row's collection opens it; half
// a million and more reads in gold to red.
TEST(Controller, ABriefcasesMoneyShowsOnlyWhenItsCaseOpens) {
    struct Case {
        int value;
        const char* text;
        bool gold;
    };
    // The two values lie on either side of the limit, so an off-by-one in the comparison would
    // fail one of them.
    for (const Case& c : {Case{499999, "$499,999", false}, Case{500000, "$500,000", true}}) {
        Label label;
        IngameView::SetCaseLabel(label, c.value);
        EXPECT_EQ(label.Text(), c.text);
        // A default gradient stands for plain text, so the label must have it exactly when the
        // value is not a gold one.
        EXPECT_EQ(label.Look().gradient == TextGradient{}, !c.gold) << c.value;
        if (c.gold) EXPECT_EQ(label.Look().gradient.topLeft, Color::Rgb(0xffe800));
    }

    Play play;
    play.Start(21);
    GameController& game = *play.game;
    const Piece* found = nullptr;
    for (const Piece& piece : game.Pieces().Balls()) {
        // Prefers the lowest briefcase, which needs the fewest pieces cleared to reach the bottom
        // row.
        if (piece.type == ChessType::BRIEFCASE && (!found || piece.Row < found->Row)) found = &piece;
    }
    ASSERT_NE(found, nullptr);
    // The id is kept because found points into the board's own pieces, which the match changes.
    // After it the piece is asked for by id alone.
    const int id = found->id;
    RunFrames(2);
    const Ref<Node> value = game.View()->BriefcaseValueOf(id);
    ASSERT_TRUE(value);
    // The label exists while the case is shut and is merely transparent, so opening the case is a
    // change of alpha from 0 to 1.
    EXPECT_FLOAT_EQ(value->Get<Label>()->GetColor().a, 0) << "closed on the board";
    std::vector<int> below;
    for (const Piece& piece : game.Pieces().Balls()) {
        if (piece.Col == found->Col && piece.Row < found->Row) below.push_back(piece.id);
    }
    // A briefcase already in row 0 has nothing under it, and then there is no match to start.
    if (!below.empty()) game.DoBoosterMatch(below, {});
    RunUntil([&] { return game.Gate().collecting; });
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(value->Get<Label>()->GetColor().a, 1) << "open in the bottom row";
    play.Settle();
    EXPECT_FALSE(game.View()->BriefcaseValueOf(id)) << "gone with its case";
}

// Follows one booster through its states: armed, disarmed by the same button, fired at a piece,
// and armed again when a reset comes. IsUsingBooster is set both while it waits and while it acts;
// CanStartChain tells the two apart.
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
    // A copy, since the booster takes this very piece off the board and its id is still needed
    // afterwards.
    const Piece target = game.Pieces().Balls().front();
    EXPECT_FALSE(game.FireBoosterAt(target)) << "nothing is armed";
    game.OnBoosterBtnClick(BoostType::ROCKET);
    // True means that the target was accepted. The row's clearing then runs over time until its
    // callback ends the booster.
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
    // Makes sure that the booster is armed before the reset, so that the free state found
    // afterwards is the reset's doing.
    ASSERT_TRUE(game.Gate().IsUsingBooster);
    play.Start(1);
    EXPECT_FALSE(game.Gate().IsUsingBooster);
    EXPECT_TRUE(game.CanUseBooster());
}

TEST(Controller, AColourBlastTurnsEveryPawnToAnOpenGoalsColourAndPopsThem) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    // Set by hand because the blast is called directly and not through a button. The blast must
    // clear the flag itself at its end.
    game.Gate().IsUsingBooster = true;
    bool done = false;
    game.ActivateShuffleBooster([&] { done = true; });
    EXPECT_TRUE(game.Gate().isColumnSpinning);
    EXPECT_FALSE(game.Gate().CanPick());
    RunUntil([&] { return done; });
    EXPECT_FALSE(game.Gate().IsUsingBooster);
    // The blast calls its callback when its own part is over, which is before the refill has
    // landed; the gate still holds the columns then.
    EXPECT_EQ(play.hooks.used, 1) << "spent at its end";
    // The columns stay locked until the refill has landed, and a tenth of a second more.
    RunUntil([&] { return !game.Gate().updatingBoard; });
    EXPECT_TRUE(game.Gate().isColumnSpinning);
    // 0.05 s is inside the tenth of a second and 0.05 + 0.07 = 0.12 s is past it, so the two looks
    // bracket the release.
    RunSeconds(0.05f);
    EXPECT_TRUE(game.Gate().isColumnSpinning);
    RunSeconds(0.07f);
    EXPECT_FALSE(game.Gate().isColumnSpinning);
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
    // Emptied straight in the rules, with no animation or refill, so the blast finds no pawn at
    // all.
    game.Pieces().Remove(all);
    game.Gate().IsUsingBooster = true;
    bool done = false;
    game.ActivateShuffleBooster([&] { done = true; });
    // No frame has run since the call, so the callback came from inside it. The flags must be
    // clear at the same moment, or the empty board would stay locked with nothing left to free it.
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
    // Runs for the given time and looks once, unlike RunUntil, so it can also show that a popup is
    // not there yet.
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

    // Level 35 has two waves: the first cheat opens the wave popup, the second wins after the usual 1.5 s. A press
    // while the wave's end plays does nothing.
    play.Start(35);
    cheats.OnCheatNextWaveButtonClick();
    // The second press comes while the wave's end already plays. If it counted, it would finish
    // the second wave too and the popup would not be the wave's.
    cheats.OnCheatNextWaveButtonClick();
    RunUntil([] { return Popups::LastShownName() == "LevelWaveWin_ZMR" && Popups::AnyVisible(); });
    Popups::Top()->Get<LevelWaveWinPopup>()->OnContinueBtnClick();
    RunUntil([&] { return game.Gate().IsIngame; });
    cheats.OnCheatNextWaveButtonClick();
    // The usual wait is 1.5 s: nothing at 1.4 s, and the win popup at 1.6 s.
    EXPECT_FALSE(shownAfter("LevelWin_ZMR", 1.4f));
    EXPECT_TRUE(shownAfter("LevelWin_ZMR", 0.2f));
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 36);
    panel->Destroy();
}

// Drives the hint by hand in place of the tutorial: StartTutorialLine takes the path of ids, and
// each ExtendTutorialLine names an index in it.
TEST(Controller, TheHintRingsEachPieceAsItsLineReachesItAndDropsTheRingsOnAResetOrStop) {
    Play play;
    play.Start(1);
    GameController& game = *play.game;
    ITutorialGame& tutorial = *TutorialGame();
    std::vector<int> path;
    // The path comes from the game's own search over its pieces and goals, so its pieces are real
    // neighbours of one colour on this deal.
    for (const Piece* piece : FindTutorialLine(game.Pieces(), game.Goals(), game.Pieces().Colors())) {
        path.push_back(piece->id);
    }
    ASSERT_GE(path.size(), 3u);
    // Finds the rings by their nodes, in board order and not in path order, which is why both
    // lists are sorted before they are compared.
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
    // Two looks around the half-second step: no ring after 0.3 s, and after 0.7 s the rings of
    // both pieces asked for.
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
    // Index 2 still works with no new start, so a reset drops the rings and keeps the path. The
    // rings of 0 and 1 must not come back with it.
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
    // Looked at 0.08 s into the movement, the camera is above its height of 2; 0.2 s later it must
    // be exactly where it stood. An error here would add up from shake to shake.
    shaker.ShakeVertical(0.15f, 0.2f);
    RunSeconds(0.08f);
    EXPECT_GT(camera->Position().y, 2.05f) << "it bobs up first";
    RunSeconds(0.2f);
    EXPECT_EQ(camera->Position(), Vec3(1, 2, -10));
    shaker.ShakeHorizontal(0.5f, 0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->Position(), Vec3(1, 2, -10));
    // Moves the place to which shakes return. The camera was left at 1, 2, -10, so ending at 0,
    // -1, -10 shows that the new base is used and not the position found at the start.
    shaker.SetBasePos({0, -1, -10});
    shaker.Shake(0.3f, 0.4f);
    RunSeconds(0.4f);
    EXPECT_EQ(camera->Position(), Vec3(0, -1, -10)) << "the fit's new place";
    camera->Destroy();
}

// Sums the goals of all types, unlike CountRemaining, which takes the objects alone.
int Remaining(const GameController& game) {
    int left = 0;
    for (const GameGoal& goal : game.Goals()) left += goal.countRemaining;
    return left;
}

// The pawns of a draw level by colour, in the order they were laid.
std::map<std::string, std::vector<Ref<Node>>> DrawPawns(const Ref<Node>& root) {
    std::map<std::string, std::vector<Ref<Node>>> pairs;
    for (Node* child : root->FindDescendant("DrawArea")->Children()) {
        const std::string& name = child->Name();
        if (name.rfind("PAWN_", 0) != 0) continue;
        // Cuts the colour out of the piece's name: in PAWN_RED_3_0 it starts at 5 and the next
        // underscore is at 8, so three letters, RED, are taken.
        pairs[name.substr(5, name.find('_', 5) - 5)].push_back(Ref<Node>(child));
    }
    return pairs;
}

// The blocks run in order on one board. Each has its own LogCapture, so its counts start at 0, and
// each lifts the finger before the next begins.
TEST(Controller, ADrawStrokeLogsItsStartEachStepAndItsStopAndAJoinedPairCountsOnceThoughErasedAndJoinedAgain) {
    Play play;
    play.Start(29);
    const Ref<Camera> camera = Camera::Main();
    const auto screen = [&](Vec3 world) { return Vec2(camera->WorldToScreen(world)); };
    const std::map<std::string, std::vector<Ref<Node>>> pairs = DrawPawns(play.root);
    ASSERT_GE(pairs.size(), 2u);
    // The map sorts by colour name, so these are the first two colours by the alphabet, whatever
    // the order in which they were laid.
    const std::vector<Ref<Node>>& first = pairs.begin()->second;
    const std::vector<Ref<Node>>& second = std::next(pairs.begin())->second;
    ASSERT_EQ(first.size(), 2u);

    // A press beside every pawn starts nothing.
    {
        LogCapture log;
        Input::Post(FingerInput{FingerAction::Down, Vec2(4, 4)});
        RunFrames(2);
        Input::Post(FingerInput{FingerAction::Move, Vec2(40, 40)});
        RunFrames(2);
        Input::Post(FingerInput{FingerAction::Up, Vec2(40, 40)});
        RunFrames(2);
        EXPECT_FALSE(log.Has("Tolm - start drawing"));
        EXPECT_FALSE(log.Has("Tolm - stop drawing"));
    }
    // A stroke let go before its twin is reached: started, stepped, stopped.
    {
        LogCapture log;
        const Vec3 a = second[0]->Position();
        const Vec3 b = second[1]->Position();
        Input::Post(FingerInput{FingerAction::Down, screen(a)});
        RunFrames(2);
        // Three tenths of the way to the twin: far enough to count as a step and short of joining
        // the pair.
        Input::Post(FingerInput{FingerAction::Move, screen(a + (b - a) * 0.3f)});
        RunFrames(2);
        Input::Post(FingerInput{FingerAction::Up, screen(a + (b - a) * 0.3f)});
        RunFrames(2);
        EXPECT_EQ(log.Count("Tolm - start drawing from "), 1);
        EXPECT_GE(log.Count("Tolm - continue drawing"), 1);
        EXPECT_EQ(log.Count("Tolm - stop drawing"), 1);
    }
    // A stroke that leaves the area drops with its stop line, and counts nothing.
    {
        LogCapture log;
        const int left = Remaining(*play.game);
        Input::Post(FingerInput{FingerAction::Down, screen(second[0]->Position())});
        RunFrames(2);
        // 40 units to the side is well outside the drawing area. The stop line must come with this
        // move, while the finger is still down.
        Input::Post(FingerInput{FingerAction::Move, screen(second[0]->Position() + Vec3(40, 0, 0))});
        RunFrames(2);
        EXPECT_EQ(log.Count("Tolm - stop drawing"), 1);
        Input::Post(FingerInput{FingerAction::Up, screen(second[0]->Position() + Vec3(40, 0, 0))});
        RunFrames(2);
        EXPECT_EQ(log.Count("Tolm - stop drawing"), 1) << "the release after a drop stops nothing more";
        EXPECT_EQ(Remaining(*play.game), left);
    }
    // A stroke onto the twin joins the pair; with pairs still open the level is not complete.
    {
        LogCapture log;
        const int left = Remaining(*play.game);
        const Vec3 a = first[0]->Position();
        const Vec3 b = first[1]->Position();
        Input::Post(FingerInput{FingerAction::Down, screen(a)});
        RunFrames(2);
        // The stroke is drawn in quarters, so that it passes over the area in steps and does not
        // leap from one pawn to the other.
        for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
            Input::Post(FingerInput{FingerAction::Move, screen(a + (b - a) * t)});
            RunFrames(2);
        }
        Input::Post(FingerInput{FingerAction::Up, screen(b)});
        RunFrames(2);
        EXPECT_EQ(log.Count("Tolm - start drawing from "), 1);
        EXPECT_GE(log.Count("Tolm - continue drawing"), 3);
        EXPECT_FALSE(log.Has("Tolm - stop drawing")) << "a joined stroke is not stopped";
        EXPECT_FALSE(log.Has("All lines connected! Level Complete."));
        // A joined pair counts both of its pawns, hence 2 off the goal.
        EXPECT_EQ(Remaining(*play.game), left - 2);
        // A press on a joined pawn erases its stroke and starts another; let go short, the pair stands open.
        const DrawBoardController& draw = *play.root->FindDescendant("Game")->Get<DrawBoardController>();
        // Presses the pawn where the stroke ended and not the one where it began; either end of a
        // joined pair must take it up again.
        Input::Post(FingerInput{FingerAction::Down, screen(b)});
        RunFrames(2);
        EXPECT_EQ(log.Count("Tolm - start drawing from "), 2);
        EXPECT_EQ(draw.JoinedPairs(), 0) << "the joined stroke is erased";
        Input::Post(FingerInput{FingerAction::Up, screen(b)});
        RunFrames(2);
        EXPECT_EQ(draw.JoinedPairs(), 0);
        EXPECT_EQ(Remaining(*play.game), left - 2) << "erasing gives nothing back";
        // Joined again, the pair takes nothing more off its goal.
        Input::Post(FingerInput{FingerAction::Down, screen(b)});
        RunFrames(2);
        for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
            Input::Post(FingerInput{FingerAction::Move, screen(b + (a - b) * t)});
            RunFrames(2);
        }
        Input::Post(FingerInput{FingerAction::Up, screen(a)});
        RunFrames(2);
        // The pair is joined once more, this time from its other end, and the goal stays where the
        // first joining left it. Without that rule a player could finish the level by erasing and
        // joining one pair.
        EXPECT_EQ(draw.JoinedPairs(), 1);
        EXPECT_EQ(Remaining(*play.game), left - 2);
    }
}

TEST(Controller, TheBoardFitsTheCameraAndWarnsOfOneThatIsNotOrthographic) {
    Play play;
    const Ref<Camera> camera = Camera::Main();
    camera->orthographic = false;
    {
        LogCapture log;
        // The warning does not stop the level: Start still returns, so play has opened on the
        // camera that is not orthographic.
        play.Start(1);
        EXPECT_EQ(log.Count("SetupCameraConsistent expects an orthographic camera."), 1);
    }
    camera->orthographic = true;
    {
        LogCapture log;
        SetupCamera(camera.Get(), Vec3(0, -0.6f, 0), 10, 10, 0, 0, 1.5f, 1, false, 0);
        EXPECT_FALSE(log.Has("SetupCameraConsistent expects"));
    }
    // A missing camera is an error of the caller and throws, whereas a camera of the wrong kind is
    // only logged.
    EXPECT_THROW(SetupCamera(nullptr, Vec3(0), 10, 10, 150, 150), std::invalid_argument);
}

TEST(Controller, TheBoardFillsItsShareOfTheBandBetweenTheBarsAndStandsABitAboveItsMiddle) {
    Play play;
    play.Start(1);
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = Screen::Size();
    // 7 rows of 2 units and a margin of 1.5 on each side fill 62% of the band left by 150 pixels at the top and at
    // the bottom; the width of 6 columns needs less. The size has 4% to spare.
    const float band = screen.y - 300;
    // On a screen 1920 pixels high, say, the band is 1620: 17 / 1.24 = 13.71 is the half height
    // for the band, 1920 / 1620 stretches it to 16.25 for the whole screen, and the 4% make it
    // 16.9.
    EXPECT_NEAR(camera->orthographicSize, (14 + 3) / (2 * 0.62f) * (screen.y / band) * 1.04f, 1e-3f);
    // The point 1.25 units under the board's centre shows in the middle of the band, so the board stands above it.
    const Vec3 under = camera->WorldToScreen(Vec3(0, -1.25f, 0));
    EXPECT_NEAR(under.x, screen.x / 2, 0.5f);
    // With equal bars the middle of the band is the middle of the screen: 150 + 1620 / 2 = 960 of
    // 1920.
    EXPECT_NEAR(under.y, 150 + band / 2, 0.5f);
}

// What listens to the broker's news as an observer.
struct NewsReader : Object, zelto::IObserver {
    // Keeps the scopes with each call, since they differ between the call on subscribing and a
    // later piece of news. The cast gives null for an observable that is not a controller.
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override {
        heard.push_back({dynamic_cast<GameController*>(&data), scopes});
    }
    std::vector<std::pair<GameController*, zelto::Scopes>> heard;
};

TEST(Controller, TheBrokersListenersHearTheControllerAtOnceWhenAskedAndWithEachNews) {
    const Ref<Node> owner = Build("{}");
    std::vector<GameController*> handled;
    // Without a controller an instant handler waits for the news, an observer hears nothing, and the news has none.
    GameBroker::Subscribe("Test", owner, [&](GameController* game) { handled.push_back(game); }, true);
    NewsReader reader;
    GameBroker::Subscribe(&reader, {"Test"});
    EXPECT_TRUE(handled.empty());
    GameBroker::Notify({"Test"});
    // One entry and not two: subscribing did not call the handler, and the news called it with
    // null. Handlers must therefore be ready for a null controller.
    EXPECT_EQ(handled, (std::vector<GameController*>{nullptr}));
    EXPECT_TRUE(reader.heard.empty());
    // Both listeners leave before the next part, so nothing that happens while the scene is built
    // lands in the lists.
    GameBroker::Unsubscribe("Test", owner);
    GameBroker::Unsubscribe(&reader);
    {
        Play play;
        GameController* game = play.game;
        handled.clear();
        GameBroker::Subscribe("Test", owner, [&](GameController* heard) { handled.push_back(heard); }, true);
        GameBroker::Subscribe("Test", owner, [&](GameController* heard) { handled.push_back(heard); });
        EXPECT_EQ(handled, (std::vector<GameController*>{game})) << "only the instant one at once";
        GameBroker::Subscribe(&reader, {"Test", "Other"});
        ASSERT_EQ(reader.heard.size(), 1u);
        EXPECT_EQ(reader.heard[0].first, game);
        // On subscribing the observer is told at once, with all the scopes it asked for; a later
        // notice carries the scope that was announced.
        EXPECT_EQ(reader.heard[0].second, (zelto::Scopes{"Test", "Other"}));
        GameBroker::Notify({"Test"});
        // The first entry is the instant call made on subscribing, and the other two are the two
        // handlers hearing this one notice.
        EXPECT_EQ(handled, (std::vector<GameController*>{game, game, game}));
        ASSERT_EQ(reader.heard.size(), 2u);
        EXPECT_EQ(reader.heard[1].second, (zelto::Scopes{"Test"}));
        GameBroker::Unsubscribe(&reader);
        // One call takes away both handlers of this owner: the list stays at 3 after the next
        // notice.
        GameBroker::Unsubscribe("Test", owner);
        GameBroker::Notify({"Test", "Other"});
        EXPECT_EQ(reader.heard.size(), 2u) << "an observer that left hears no more";
        EXPECT_EQ(handled.size(), 3u);
    }
}

TEST(Controller, AHoleInTheLevelChainTellsThePlayerAndLaysNoBoard) {
    Play play;
    const std::shared_ptr<LevelChain> chain = GameManager::Ins()->levelChain.Load();
    ASSERT_GE(chain->levels.size(), 2u);
    // The chain is shared content that later tests load as well, so the entry is kept and put back
    // below, before the checks that could end this test early.
    const AssetRef<LevelData> kept = chain->levels[1];
    // Levels count from 1 and the list from 0, so index 1 is level 2.
    chain->levels[1].path.clear();
    {
        LogCapture log;
        play.game->ResetGame();
        play.game->HandleEndLevel();
        // Called directly, because Play::Start waits for play to open and this level never does.
        play.game->PrepareGame(2);
        RunFrames(2);
        EXPECT_TRUE(log.Has("Tolm - level config is null"));
    }
    chain->levels[1] = kept;
    const Ref<Popup> popup = Popups::Top();
    ASSERT_TRUE(popup);
    std::vector<std::string> texts;
    // Gathers the texts of the popup's labels, so the check does not depend on which node holds
    // which words.
    for (const Ref<Label>& label : popup->GetNode().GetAllInChildren<Label>()) texts.push_back(label->Text());
    for (const char* text : {"Info", "Level is not exist", "OK"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_TRUE(play.game->Pieces().Balls().empty());
    EXPECT_FALSE(play.game->Gate().IsIngame);
}

TEST(Controller, GoalMoneyFliesIntoTheLevelsMoneyAndAResetKeepsItOutOfTheNextBoard) {
    Play play;
    play.Start(1);
    const Ref<Node> from = play.root->FindDescendant("GoalBar");
    int hits = 0;
    bool done = false;
    // Four icons bring 100 between them: the hit callback runs once for each icon, and the level's
    // money rises by 100 in total and not by 100 an icon.
    play.game->TriggerGoalMoneyAnimation(
        from->Position(), 4, nullptr, 1, 100, [&] { done = true; }, [&](float) { ++hits; });
    RunSeconds(2);
    EXPECT_EQ(hits, 4);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(play.game->Money(), 100);
    EXPECT_EQ(play.root->FindDescendant("Amount")->Get<Label>()->Text(), "$100");

    play.game->TriggerGoalMoneyAnimation(from->Position(), 10, nullptr, 1, 1000);
    // The icons are still on their way after 0.3 s. The reset has to stop the count that would
    // otherwise pay 1000 into the new level.
    RunSeconds(0.3f);
    play.game->ResetGame();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(play.game->Money(), 0) << "nothing lands after the reset";
}

TEST(Controller, ASavedPiecesSpriteResolvesByTypeAndTheLevelsGoals) {
    Play play;
    play.Start(35);
    SpriteId object;
    // Level 35 has an object goal, and its sprite is the one id that the lookup for objects must
    // know.
    for (const GameGoal& goal : play.game->Goals()) {
        if (goal.chessType == ChessType::OBJECT) object = goal.objectSprite;
    }
    ASSERT_FALSE(object.empty());
    EXPECT_EQ(play.game->ResolveSprite(ChessType::OBJECT, object), object);
    // An object's sprite is accepted if a goal of the level has it, and an unknown one resolves to
    // nothing. A pawn gets nothing even for a known sprite, and a briefcase gets the money icon
    // whatever was saved.
    EXPECT_EQ(play.game->ResolveSprite(ChessType::OBJECT, "no such sprite"), "");
    EXPECT_EQ(play.game->ResolveSprite(ChessType::PAWN, object), "");
    EXPECT_EQ(play.game->ResolveSprite(ChessType::BRIEFCASE, ""), GameManager::Ins()->MoneyIcon());
}

} // namespace
} // namespace ZMR
