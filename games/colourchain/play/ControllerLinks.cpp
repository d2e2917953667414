/*
 * Answers the boosters, the tutorials and the cheats from one controller's board, view and gate.
 * Booster calls are mostly passed on to the match, preview and effect code, and piece ids are
 * looked up on each call, since a piece can leave the board between two of them. The hint line has
 * state of its own: a stored path and a serial number that start, reset and stop raise, which ends
 * an extension still waiting from before. The cheats that win or skip a wave move the saved level
 * or the wave counter first and then run the controller's ordinary wave or level end.
 */
#include "games/colourchain/play/ControllerLinks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/scene/Template.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/fx/CameraShaker.h"
#include "games/colourchain/fx/VFXController.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

const Board& ControllerLinks::BoosterBoard() const {
    return game.Pieces();
}

float ControllerLinks::PopInterval() const {
    return game.popInterval;
}

void ControllerLinks::DoBoosterMatch(const std::vector<int>& ids, const std::vector<float>& popTimes, float extraDelay,
                                     std::function<void()> onComplete) {
    // The times are copied so that the function handed on stands without the caller's vector. An
    // index past their end falls back to even spacing: with two times given and an interval of 0.1
    // s, the third piece pops at 0.2 s.
    const std::vector<float> times = popTimes;
    const float interval = game.popInterval;
    game.DoBoosterMatch(
        ids, [times, interval](size_t i) { return i < times.size() ? times[i] : interval * static_cast<float>(i); },
        std::move(onComplete), extraDelay);
}

void ControllerLinks::ShowAreaPreview(const Piece& target, int radius) {
    game.Chess().ShowAreaPreview(target, radius);
}

void ControllerLinks::ShowCrossPreview(const Piece& target) {
    game.Chess().ShowCrossPreview(target);
}

void ControllerLinks::HideAreaPreview() {
    game.Chess().HideAreaPreview();
}

bool ControllerLinks::SpawnBoosterDrop(BoostType type, int targetId, const BoosterDrop& drop,
                                       std::function<void()> onLanded) {
    // True means that the drop was launched and the landing callback went with it. On false the
    // callback is dropped uncalled, so whatever should follow the landing is left to the caller.
    IngameView* view = game.View();
    const Piece* target = game.Pieces().Find(targetId);
    const BoosterConfig* config = BoosterConfig::Ins();
    const BoosterData* record = config ? config->FindBoosterByType(type) : nullptr;
    if (!view || !target || !record) {
        Log::Warning("ZMR booster drop without view {} target {} record {}", view != nullptr, target != nullptr,
                     record != nullptr);
        return false;
    }
    // The drop leaves from the bar of the level's screen, the one that shares the view's canvas.
    Ref<Node> from;
    // An active bar that has this booster's image will do as a start, but the search goes on until
    // one inside the view's node turns up. Without such a bar the last candidate found stays.
    for (const Ref<BoosterViewController>& bar : BoosterViewController::Live()) {
        if (!bar || !bar->GetNode().IsActive()) continue;
        if (Ref<Node> image = bar->GetTransform(type)) {
            from = image;
            if (bar->GetNode().IsWithin(view->GetNode())) break;
        }
    }
    if (!from) {
        Log::Warning("ZMR booster drop without a bar");
        return false;
    }
    const Ref<Node> piece = game.Chess().NodeOf(target->id);
    if (!piece) {
        Log::Warning("ZMR booster drop without the piece's node");
        return false;
    }
    view->SpawnBoosterDrop(record->BoosterSprite, from, piece, drop.popScale, drop.popDuration, drop.travelDuration,
                           drop.curveHeight, drop.rotation, std::move(onLanded));
    return true;
}

void ControllerLinks::SpawnMiniWaves(int centerId, const std::array<std::vector<int>, 4>& trails, float popInterval,
                                     float hop) {
    // The centre's pulse is asked for first, so a missing view, node or rocket record costs the
    // waves but not the pulse.
    game.Chess().Pulse(centerId, 1);
    IngameView* view = game.View();
    const Ref<Node> centre = game.Chess().NodeOf(centerId);
    const BoosterConfig* config = BoosterConfig::Ins();
    const BoosterData* record = config ? config->FindBoosterByType(BoostType::ROCKET) : nullptr;
    if (!view || !centre || !record) return;
    // The rocket's small copies run out along the row and column, over the pieces that go with them.
    std::vector<std::vector<Ref<Node>>> lists;
    // A list is added for each trail, even when none of its pieces has a node, so that the lists
    // keep the order and number of the trails.
    for (const std::vector<int>& trail : trails) {
        std::vector<Ref<Node>>& list = lists.emplace_back();
        for (const int id : trail) {
            if (const Ref<Node> piece = game.Chess().NodeOf(id)) list.push_back(piece);
        }
    }
    VFXController::SpawnMiniWaves(view->UIPool(), "booster_drop", centre, lists, popInterval, hop, 0.85f,
                                  record->BoosterSprite, Color(1, 1, 1, 1));
}

void ControllerLinks::PunchPiece(int id, float strength, float duration, int vibrato, float elasticity) {
    if (const Ref<Node> piece = game.Chess().NodeOf(id)) {
        Tween::PunchScale(piece, Vec3(strength), duration, {.vibrato = vibrato, .elasticity = elasticity});
    }
}

void ControllerLinks::Shake(bool vertical, float strength, float duration) {
    CameraShaker* shaker = CameraShaker::Ins();
    if (!shaker) return;
    if (vertical) {
        shaker->ShakeVertical(strength, duration);
    } else {
        shaker->ShakeHorizontal(strength, duration);
    }
}

void ControllerLinks::PlayOneShot(std::string_view name) {
    SoundManager::PlayOneShot(name);
}

void ControllerLinks::ActivateShuffleBooster() {
    game.ActivateShuffleBooster();
}

void ControllerLinks::BoosterFinished(BoostType type) {
    (void)type;
    game.FinishBooster();
}

bool ControllerLinks::IsIngame() const {
    return game.Gate().IsIngame;
}

bool ControllerLinks::IsDragging() const {
    return game.Gate().isDragging;
}

bool ControllerLinks::IsDoingChessAnimation() const {
    return game.Gate().isDoingChessAnimation;
}

bool ControllerLinks::IsUsingBooster() const {
    return game.Gate().IsUsingBooster;
}

bool ControllerLinks::IsColumnSpinning() const {
    // The flag can be held after the columns have stopped, as the colour blast does while its
    // pawns pop, so both the flag and the columns are asked.
    return game.Gate().isColumnSpinning || !game.Gate().AreAllColumnsFinished();
}

bool ControllerLinks::IsUpdatingBoard() const {
    // Collecting counts as updating: the falls have landed by then, but open cases still stand in
    // the bottom row and a refill is to come.
    return game.Gate().updatingBoard || game.Gate().collecting;
}

const Board& ControllerLinks::TutorialBoard() const {
    return game.Pieces();
}

std::vector<GameGoal> ControllerLinks::CurrentGoals() const {
    return game.Goals();
}

std::vector<ChessColorEnum> ControllerLinks::BoardColors() const {
    return game.Pieces().Colors();
}

Vec3 ControllerLinks::PieceWorldPosition(int id) const {
    const Piece* piece = game.Pieces().Find(id);
    // A piece that is gone gives the zero vector, which can't be told from a real place at the
    // origin.
    return piece ? game.Chess().WorldCentre(piece->Row, piece->Col) : Vec3();
}

void ControllerLinks::StartTutorialLine(const std::vector<int>& path) {
    Line* line = game.chainLineRenderer.Get();
    if (path.empty() || !line) return;
    ++lineSerial;
    // The old rings go before the new path is stored, because they are found by walking the old
    // one.
    ClearHintOutlines();
    tutorialPath = path;
    const Piece* first = game.Pieces().Find(path.front());
    if (!first) return;
    // The line begins as a single point at the first piece, with -0.2 in z; the extensions add the
    // rest one by one.
    line->SetPoints({PieceWorldPosition(first->id) + Vec3(0, 0, -0.2f)});
    const GameManager* manager = GameManager::Ins();
    if (const ColorConfig* config = manager ? manager->GetColorConfig(first->color) : nullptr) {
        line->SetColors(config->color, config->color.WithAlpha(0.7f));
    }
}

void ControllerLinks::ExtendTutorialLine(int index) {
    // The routine takes the serial of this moment along, so a start, reset or stop that comes
    // later ends it at its next check.
    StartRoutine(&game, ExtendLine(index, lineSerial));
}

Routine ControllerLinks::ExtendLine(int index, int serial) {
    co_await Seconds(0.5f);
    // Asked again after each wait: the path, the line or the serial may have changed while the
    // routine slept.
    const auto alive = [this, serial] { return serial == lineSerial && tutorialPath && game.chainLineRenderer; };
    if (!alive() || index < 0 || index >= static_cast<int>(tutorialPath->size())) co_return;
    const int id = (*tutorialPath)[static_cast<size_t>(index)];
    if (!game.Pieces().Find(id)) co_return;
    SetHintOutline(id, true);
    co_await Seconds(0.01f);
    if (!alive()) co_return;
    const Vec3 lift(0, 0, -0.2f);
    const Vec3 target = PieceWorldPosition(id) + lift;
    const Vec3 start = index > 0 ? PieceWorldPosition((*tutorialPath)[static_cast<size_t>(index - 1)]) + lift : target;
    std::vector<Vec3> points = game.chainLineRenderer->Points();
    // Brings the line to exactly index + 1 points, with the new end still at the previous piece.
    // For index 2 on a line of one point this gives the first point and then twice the second
    // piece's place; the last of them then moves to the third piece.
    points.resize(static_cast<size_t>(index + 1), start);
    points.back() = start;
    game.chainLineRenderer->SetPoints(points);
    float elapsed = 0;
    while (elapsed < 0.1f) {
        co_await NextFrame();
        // Another extension with the same serial and a lower index may have shortened the line, so
        // the index is checked before it is used.
        if (!alive() || index >= static_cast<int>(game.chainLineRenderer->Points().size())) co_return;
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / 0.1f, 0.0f, 1.0f);
        points = game.chainLineRenderer->Points();
        points[static_cast<size_t>(index)] = start + (target - start) * t;
        game.chainLineRenderer->SetPoints(points);
    }
    points = game.chainLineRenderer->Points();
    if (index < static_cast<int>(points.size())) {
        points[static_cast<size_t>(index)] = target;
        game.chainLineRenderer->SetPoints(points);
    }
}

namespace {

constexpr std::string_view HintOutlineName = "HintOutline";

} // namespace

void ControllerLinks::SetHintOutline(int id, bool on) {
    const Piece* piece = game.Pieces().Find(id);
    const GameManager* manager = GameManager::Ins();
    const ColorConfig* config = piece && manager ? manager->GetColorConfig(piece->color) : nullptr;
    const Ref<Node> node = piece ? game.Chess().NodeOf(id) : nullptr;
    if (!config || !node) return;
    // The ring is a child found by its name, so a repeated call recolours the one that is there
    // and adds no second.
    Ref<Node> outline = node->FindChild(HintOutlineName);
    if (!on) {
        if (outline) {
            // Gone at the frame's end; unnamed now, so that a ring asked for at once is a new one.
            outline->SetActive(false);
            outline->SetName("");
            outline->Destroy();
        }
        return;
    }
    if (!outline) outline = Instantiate("games/colourchain/tutorial/hint-outline", node);
    if (const Ref<Image> image = outline->Get<Image>()) image->SetColor(config->color);
}

void ControllerLinks::ClearHintOutlines() {
    if (!tutorialPath) return;
    for (const int id : *tutorialPath) SetHintOutline(id, false);
}

void ControllerLinks::ResetTutorialLine() {
    // Unlike a stop, a reset keeps the path and only draws the line back to its first point, so
    // the same path can be extended again from the start.
    ++lineSerial;
    ClearHintOutlines();
    Line* line = game.chainLineRenderer.Get();
    if (!line || !tutorialPath || tutorialPath->empty()) return;
    line->SetPoints({PieceWorldPosition(tutorialPath->front()) + Vec3(0, 0, -0.2f)});
}

void ControllerLinks::StopTutorialLine() {
    ++lineSerial;
    if (Line* line = game.chainLineRenderer.Get()) line->SetPoints({});
    // The rings go before the path is forgotten, as the path is the only record of which pieces
    // wear one.
    ClearHintOutlines();
    tutorialPath.reset();
}

void ControllerLinks::ReplaySavedLevel() {
    // Read before the reset, which resets the gate. Clearing isPrepared is what lets PrepareGame
    // run, since it returns at once while the flag is set; out of play nothing more is done here.
    const bool playing = game.gate.IsIngame;
    game.isPrepared = false;
    if (!playing) return;
    game.ResetGame();
    game.ClearWaveRewards();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    game.PrepareGame(save ? save->Level : 1);
}

void ControllerLinks::SetTurn(int moves) {
    game.SetTurn(moves);
}

namespace {

void WinSavedLevel() {
    if (ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get()) {
        save->Level += 1;
        // The stored config belongs to the level just left, and PrepareGame would offer it to
        // ChooseLevel for the next one.
        save->curLevelConfig = nullptr;
        save->Save();
    }
}

} // namespace

void ControllerLinks::CheatNextWave() {
    // Only in play: a second press while a wave's end plays would count the wave past the level's last.
    if (!game.data || !game.gate.IsIngame || game.levelOver) return;
    // Read for the wave being left, before the counter moves. Waves count from 1, so wave 1 is at
    // index 0. The counter is raised here because WaveEnd itself leaves it alone.
    const int bonus = game.data->levelGoalWaveConfigs[static_cast<size_t>(game.currentWave - 1)].waveCompleteBonusMoves;
    game.currentWave += 1;
    if (game.currentWave <= game.WaveCount()) {
        game.WaveEnd(bonus);
        return;
    }
    // Like a real finish, but no chain's tokens are on their way.
    WinSavedLevel();
    game.LevelEnd(true);
}

void ControllerLinks::CheatNextLevel() {
    if (!game.gate.IsIngame || game.levelOver) return;
    WinSavedLevel();
    game.LevelEnd(true, 0);
}

void ControllerLinks::CheatLoseLevel() {
    if (!game.data || game.levelOver) return;
    game.LevelEnd(false, 0);
}

} // namespace ZMR
