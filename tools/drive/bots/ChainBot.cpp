// The colour chain's bot in the driver: it reads the level in play from the game controller, asks the level proofs'
// chain bot for its chain (or, on a draw board, its stroke for the next pair) and drags through it on screen.
#include "games/colourchain/level/ChainBot.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"
#include "tools/drive/Sight.h"
#include "tools/drive/bots/Bot.h"
#include "tools/drive/bots/ChainLesson.h"

namespace ZMR {
namespace {

constexpr std::string_view WavePopup = "LevelWaveWin_ZMR";

Vec2 OnScreen(const Camera& camera, Vec3 world) {
    return Vec2(camera.WorldToScreen(world));
}

class ChainBot final : public Bots::Bot {
public:
    bool IsTaught() override {
        const Ref<TutorialManagerExt> tutorials = TutorialManagerExt::Ins();
        const TutorialLevelData* lesson =
            tutorials && tutorials->IsTutorialPlaying() ? tutorials->CurrentTutorial() : nullptr;
        const GameController* game = GameController::Ins();
        return LessonHoldsTheBoard(lesson, tutorials ? tutorials->CurrentStepIndex() : 0,
                                   game && game->Gate().boosterArmed);
    }

    std::optional<bool> Outcome() override {
        const GameController* game = GameController::Ins();
        // Left without an end of its own (a give-up, the mode closed): no win.
        if (!game || (!game->IsPrepared() && !game->IsLevelOver())) return false;
        if (!game->IsLevelOver()) return std::nullopt;
        // The win moves the wave past the last one; a level out of moves stays on its wave.
        return game->CurrentWave() > game->WaveCount();
    }

    std::optional<Bots::Touches> NextMove() override {
        GameController* game = GameController::Ins();
        const Ref<Camera> camera = Camera::Main();
        if (!game || !camera || !game->IsPrepared() || game->IsLevelOver()) return std::nullopt;
        if (!game->Gate().IsIngame) return WayOnToNextWave();
        RequireNoStandingPopup();
        if (!TakesAMove(*game)) return std::nullopt;
        std::optional<Bots::Touches> move =
            game->IsDrawLevel() ? NextStroke(*game, *camera) : NextChain(*game, *camera);
        // A booster left armed (its lesson closed before its tap) fires where the chain would start, as a tap.
        if (move && game->Gate().boosterArmed) move->points.resize(1);
        if (move) RequireUncovered(*move);
        return move;
    }

private:
    // Between two waves the level goes on through the wave's popup (its plain Continue, not the ad's double money)
    // and the advert that may follow it; nothing while neither takes a tap yet.
    static std::optional<Bots::Touches> WayOnToNextWave() {
        const bool wavePopup = std::ranges::any_of(
            Popups::Visible(), [](const Ref<Popup>& popup) { return popup && popup->Name() == WavePopup; });
        std::vector<std::string> ways{"CloseAd"};
        if (wavePopup) ways.emplace_back("continueBtn");
        for (const std::string& name : ways) {
            try {
                return Bots::Touches{{Sight::AimAt(Target{name, true})}};
            } catch (const Failure&) {
                // Not on screen, covered or not yet enabled.
            }
        }
        return std::nullopt;
    }

    // A panel over the board takes the finger, as it would a player's: the bot stops at once rather than draw chains
    // that the board never sees until its patience runs out.
    static void RequireUncovered(const Bots::Touches& move) {
        for (const Vec2& point : move.points) {
            const std::vector<Ref<Node>> over = HitTest::UiAt(point);
            if (over.empty()) continue;
            throw Failure(
                fmt::format("the board is covered at ({:.0f}, {:.0f}) by {}", point.x, point.y, over.front()->Name()));
        }
    }

    // A popup that a press opened in play (the booster shop of an empty booster, the settings) stays until a player
    // closes it, which a bot doesn't: after a while it stops, naming the popup, rather than wait out its patience.
    void RequireNoStandingPopup() {
        constexpr int PatienceFrames = 10 * 60;
        const std::vector<Ref<Popup>> visible = Popups::Visible();
        if (visible.empty()) {
            framesUnderPopup = 0;
            return;
        }
        if (++framesUnderPopup < PatienceFrames) return;
        throw Failure(fmt::format("the popup {} stands over the level in play", visible.front()->Name()));
    }

    static bool TakesAMove(const GameController& game) {
        const PlayGate& gate = game.Gate();
        return !Popups::AnyVisible() && (!gate.IsUsingBooster || gate.boosterArmed) && !gate.isDragging &&
               (game.IsDrawLevel() || gate.CanStartChain());
    }

    static std::optional<Bots::Touches> NextChain(GameController& game, const Camera& camera) {
        ChessController& chess = game.Chess();
        const std::vector<int> chain = ChooseChain(chess.Pieces(), std::as_const(chess).Ice(), game.Goals());
        if (chain.empty()) return std::nullopt;
        Bots::Touches touches;
        for (const int id : chain) {
            const Piece* piece = chess.Pieces().Find(id);
            if (!piece) return std::nullopt;
            // Where the piece's box stands, which is what the finger's ray must meet.
            const Ref<Node> node = chess.NodeOf(id);
            touches.points.push_back(
                OnScreen(camera, node ? node->Position() : chess.WorldCentre(piece->Row, piece->Col)));
        }
        return touches;
    }

    std::optional<Bots::Touches> NextStroke(const GameController& game, const Camera& camera) {
        const DrawBoardController& draw = game.Draw();
        if (draw.IsDrawing()) return std::nullopt;
        for (const DrawBoardController::PawnPair& pair : draw.Pairs()) {
            if (draw.IsJoined(pair.color)) continue;
            const std::vector<Vec2> stroke =
                ChooseStroke(Vec2(pair.first), Vec2(pair.second), draw.JoinedStrokes(), strokeRandom);
            if (stroke.empty()) return std::nullopt;
            Bots::Touches touches;
            for (const Vec2& at : stroke) touches.points.push_back(OnScreen(camera, Vec3(at, pair.first.z)));
            return touches;
        }
        return std::nullopt;
    }

    int framesUnderPopup = 0;
    // The bends that the draw board's strokes try, drawn as the proofs draw theirs.
    RandomStream strokeRandom{1};
};

} // namespace

std::unique_ptr<Bots::Bot> MakeChainBot() {
    const GameController* game = GameController::Ins();
    if (!game || !game->IsPrepared() || game->WaveCount() == 0) return nullptr;
    return std::make_unique<ChainBot>();
}

} // namespace ZMR
