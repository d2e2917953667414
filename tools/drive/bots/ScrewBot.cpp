// The screw puzzle's bot: it plays each stage by the moves that the level maker kept for it, the moves the level proofs
// replay, and keeps the proofs' time between them, counted in the board's fixed steps, so that the live plates fall as
// they fell in the proofs. Each move is two taps on the board: the screw's hole, to lift it, then the hole it goes to.
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tutorial/TutorialController.h"
#include "tools/drive/bots/Bot.h"
#include "tools/screwpuzzle-levels/StagePlay.h"

namespace HZ {
namespace {

// The lift comes this many fixed steps before the move's time, as a player lifts a screw and then picks its hole.
constexpr int kLiftLeadSteps = 15;

Ref<HZGameplay> Game() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->GameplayManager() : Ref<HZGameplay>();
}

GameState State() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->State() : GameState::MENU;
}

// Whether the frame to come runs a fixed step. A frame is shorter than a step, so it runs one or none; those that run
// none come at a steady period (every sixth frame at 60 a second), which the frames seen so far give the phase of.
class StepClock {
public:
    void See(int64_t frame, int steps) {
        if (frame == lastFrame + 1 && steps == lastSteps) stepless = frame;
        lastFrame = frame;
        lastSteps = steps;
    }

    int NextFrameSteps() const {
        const float gap = Time::FixedDelta - Time::Delta();
        if (stepless < 0 || gap <= 0) return 1;
        const int64_t period = std::lround(Time::FixedDelta / gap);
        return (lastFrame + 1 - stepless) % period == 0 ? 0 : 1;
    }

private:
    int64_t lastFrame = -2;
    int lastSteps = -1;
    int64_t stepless = -1;
};

class ScrewBot : public Bots::Bot {
public:
    explicit ScrewBot(int level) : level(level) {}

    bool IsTaught() override {
        const Ref<HZGameplay> game = Game();
        return game && game->Level() == 1 && game->Stage() == 1 &&
               (TutorialController::IsRunning() || TutorialController::IsDue(TutorialType::TAP_SCREW));
    }

    std::optional<bool> Outcome() override {
        const Ref<HZGameplay> game = Game();
        if (!game || State() == GameState::MENU || game->Level() != level) return false;
        if (State() == GameState::ENDING) {
            // A cleared first stage leads on to the next; an end that isn't cleared only a continue takes back.
            if (!game->Board() || !game->Board()->Cleared()) return false;
            return game->Stage() >= Constant::NStages() ? std::optional(true) : std::nullopt;
        }
        // Past the time the proofs' board took, with nothing left to play.
        if (game->Board() == board && (OutOfMoves() || parted) && (start < 0 || board->Steps() > deadline)) {
            Log::Warning("The screw bot's moves for level {} stage {} left {} plates on the board", level, stage,
                         board->LivePlates());
            return false;
        }
        return std::nullopt;
    }

    std::optional<Bots::Touches> NextMove() override {
        const Ref<HZGameplay> game = Game();
        if (!game || !game->Board()) return std::nullopt;
        if (game->Board() != board) BeginStage(*game);
        steps.See(Time::FrameCount(), board->Steps());
        if (!TakesTaps(*game) || parted) return std::nullopt;
        CheckLastMove();
        while (!OutOfMoves() && (*moves)[next].from < 0) ++next;
        if (parted || OutOfMoves()) return std::nullopt;
        const StagePlay::Move move = (*moves)[next];
        return board->LiftedHole() == move.from ? Seat(move) : Lift(move);
    }

private:
    void BeginStage(const HZGameplay& game) {
        board = game.Board();
        stage = game.Stage();
        moves = StagePlay::KeptMovesOf(level, stage);
        next = 0;
        start = -1;
        seated.reset();
        parted = false;
        if (!moves) Log::Warning("Level {} stage {} has no kept moves for the screw bot", level, stage);
    }

    bool OutOfMoves() const { return !moves || next >= moves->size(); }

    // In play, no popup holding the game, no lesson or booster holding the board's taps.
    bool TakesTaps(const HZGameplay& game) const {
        const Ref<InputManager> input = HZManager::Ins()->GetInputManager();
        return State() == GameState::PLAYING && !game.IsGamePausing() && input && !input->IsInteractDisabled() &&
               input->Mode() == InputMode::LOOSEN_SCREW && !game.IsHighlightCameraOn();
    }

    // The live board took the move as the proofs' board did, or it has parted from the kept moves.
    void CheckLastMove() {
        if (!seated) return;
        const auto [move, screw] = *std::exchange(seated, std::nullopt);
        if (board->ScrewIn(move.to) == screw) return;
        parted = true;
        Log::Warning("The live board refused the kept move {}>{} of level {} stage {}", move.from, move.to, level,
                     stage);
    }

    std::optional<Bots::Touches> Lift(StagePlay::Move move) {
        const int screw = board->ScrewIn(move.from);
        if (screw < 0) {
            parted = true;
            Log::Warning("The kept move {}>{} of level {} stage {} finds no screw in its hole", move.from, move.to,
                         level, stage);
            return std::nullopt;
        }
        if (!board->GetScrew(screw)->canInteract) return std::nullopt;
        if (start >= 0 && board->Steps() + kLiftLeadSteps < MoveStep()) return std::nullopt;
        return TapHole(move.from);
    }

    // The move lands in the frame to come, on the fixed step that the proofs made it on.
    std::optional<Bots::Touches> Seat(StagePlay::Move move) {
        const int lands = board->Steps() + steps.NextFrameSteps();
        if (start < 0) {
            start = lands;
            const ChildLevelConfig* record = HZConfig::Ins()->GetStageConfig(level, stage);
            const int limit = record ? static_cast<int>(static_cast<float>(record->time) / StagePlay::kStepSeconds) : 0;
            deadline = start - StagePlay::kFirstMoveStep + limit;
        }
        if (lands < MoveStep()) return std::nullopt;
        if (lands > MoveStep()) {
            Log::Warning("The screw bot's move {} of level {} stage {} lands {} steps late", next, level, stage,
                         lands - MoveStep());
        }
        seated = std::pair(move, board->ScrewIn(move.from));
        ++next;
        return TapHole(move.to);
    }

    int MoveStep() const { return start + StagePlay::kMoveSteps * static_cast<int>(next); }

    // Where the hole is on screen, through the camera that the board's input reads presses with.
    Bots::Touches TapHole(int hole) const {
        const Ref<Camera> camera = Camera::Main();
        const Vec3 world(board->HolePosition(hole), 0);
        return {{Vec2(camera ? camera->WorldToScreen(world) : world)}};
    }

    const int level;
    int stage = 0;
    Ref<StageBoard> board;
    const std::vector<StagePlay::Move>* moves = nullptr;
    size_t next = 0;
    // The fixed step that the first move landed on, and the step by which the proofs' board was cleared.
    int start = -1;
    int deadline = 0;
    // The move just made, and its screw, to be found in its new hole.
    std::optional<std::pair<StagePlay::Move, int>> seated;
    bool parted = false;
    StepClock steps;
};

} // namespace

std::unique_ptr<Bots::Bot> MakeScrewBot() {
    const Ref<HZGameplay> game = Game();
    if (!game || !game->GetNode().IsActive() || game->Level() < 1) return nullptr;
    if (State() != GameState::INITIALIZING && State() != GameState::PLAYING) return nullptr;
    const Ref<StageBoard>& board = game->Board();
    if (!board || !board->GetNode().IsActive()) return nullptr;
    // A play mode's entry leaves the last level's board standing, played, until the next level replaces it.
    if (State() == GameState::INITIALIZING && (board->NActions() > 0 || board->LivePlates() < board->PlateCount()))
        return nullptr;
    return std::make_unique<ScrewBot>(game->Level());
}

} // namespace HZ
