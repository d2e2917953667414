/*
 * Turns drops and bombs into points and shows what came of them. OnGetScore, raised by the
 * placement event, and OnBombUsed collect the cleared cells into a Placement; the rules apply it
 * to the shared ScoreState and return a ScoreOutcome, which Play turns into sound, haptics,
 * effects, praise, gem flights and texts. A short delay later CheckEndGame wins the level, or
 * saves the turn and asks the board about a loss. StartGame drops the previous goal, so SetTarget
 * has to follow it.
 */
#include "games/blockpuzzle/board/ScoreManager.h"

#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/feedback/HapticSource.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/effects/StarScoreEffect.h"
#include "games/blockpuzzle/effects/UIItemTarget.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/shapes/Shape.h"

namespace tevrinquass {

REGISTER_CLASS(ScoreManager);

namespace {

// Dereferenced without a test, so the configuration must exist before the first drop or bomb is
// scored.
const TevrinQuassConfig& Config() {
    return *TevrinQuassConfig::Ins();
}

} // namespace

// Required fields are used below without a null test. The Optional ones are tested at each use, so
// a screen without a slider, gem counters, haptics or star effect still scores.
void ScoreManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("classicPanel", classicPanel);
    f.Required("adventureScore", adventureScore);
    f.Required("goalGroup", goalGroup);
    f.Required("scoreClassicText", scoreClassicText);
    f.Required("bestScoreText", bestScoreText);
    f.Required("scoreAdventureText", scoreAdventureText);
    f.Required("targetScoreText", targetScoreText);
    f.Required("cashText", cashText);
    f.Optional("scoreSlider", scoreSlider);
    f.Optional("itemTargetManager", itemTargetManager);
    f.Optional("hapticSource", hapticSource);
    f.Optional("starScoreEffect", starScoreEffect);
    f.Action("CheatWin", &ScoreManager::CheatWin);
}

// The start event is held from creation to destruction, while placements are heard only between
// OnEnable and OnDisable.
void ScoreManager::OnCreate() {
    instance = this;
    GameEvents::onStartGame.Add(this, &ScoreManager::StartGame);
}

void ScoreManager::OnEnable() {
    bestScoreText->SetScoreImmediate(UserProperty::TevrinQuassBestScore());
    GameEvents::onPlaceOnGrid.Add(this, &ScoreManager::OnGetScore);
}

void ScoreManager::OnDisable() {
    GameEvents::onPlaceOnGrid.Remove(this);
}

void ScoreManager::OnDestroy() {
    GameEvents::onStartGame.Remove(this);
    // Cleared only by its current holder, so a newer manager that has already taken the pointer
    // keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void ScoreManager::StartGame() {
    instance = this;
    const PlayMode mode = GameplayManager::Ins()->PlayMode;
    state.StartGame(mode, UserProperty::TevrinQuassBestScore());
    // Until SetTarget is called again CurrentTargetData returns null, so the last level's goal
    // cannot be read in the new game.
    hasTarget = false;
    // A run can stop in the middle of a combo; its board and star effects are ended here so that
    // they do not carry over.
    if (const Ref<EffectManager> effects = EffectManager::Ins()) effects->EndComboBoard();
    if (starScoreEffect) starScoreEffect->EndCombo();
    SwitchMode(mode);
    bestScoreText->SetScoreImmediate(UserProperty::TevrinQuassBestScore());
    scoreClassicText->RefreshScore();
    scoreAdventureText->RefreshScore();
    cashText->RefreshScore();
    if (scoreSlider) scoreSlider->SetProgress(0);
}

// Both Adventure goal views start hidden, since the mode alone does not tell which one is needed;
// SetTarget shows them by the target's type.
void ScoreManager::SwitchMode(PlayMode mode) {
    const bool adventure = mode == PlayMode::Adventure;
    adventureScore->SetActive(false);
    goalGroup->SetActive(false);
    classicPanel->SetActive(!adventure);
}

void ScoreManager::SetTarget(const TargetData* target) {
    const PlayMode mode = GameplayManager::Ins()->PlayMode;
    state.SetTarget(mode, target);
    hasTarget = mode == PlayMode::Adventure && target;
    // The target is copied, so the caller's data may go away afterwards; CurrentTargetData then
    // points at this copy.
    if (hasTarget) currentTarget = *target;
    const bool adventure = mode == PlayMode::Adventure;
    classicPanel->SetActive(!adventure);
    // Each of the two tests excludes only the opposite kind, so `Both` passes them both. A Score
    // level shows the score bar alone, a GoalIem level the gems alone, and an Adventure level
    // without a target shows neither, with a target text of "0".
    const bool gems = hasTarget && currentTarget.TargetType != static_cast<int>(TargetType::Score);
    const bool points = hasTarget && currentTarget.TargetType != static_cast<int>(TargetType::GoalIem);
    adventureScore->SetActive(adventure && points);
    goalGroup->SetActive(adventure && gems);
    targetScoreText->SetText(std::to_string(hasTarget ? currentTarget.score : 0));
    if (itemTargetManager && gems) {
        itemTargetManager->InitItemTarget(state.goalItemTargets);
        // A `Both` level has no intro to fly the gems in: its counters show their icons at once.
        if (currentTarget.TargetType == static_cast<int>(TargetType::Both)) {
            for (const Ref<UIItemTarget>& target : itemTargetManager->ItemTargets())
                target->SetActiveTargetObject(true);
        }
    }
    UpdateTexts();
}

// The gems are tested first, so a `Both` level answers with goalGroup. With no gems shown the
// answer is the score bar's node, even when that node is inactive, as in Classic.
Ref<Node> ScoreManager::TargetPlace() const {
    if (goalGroup && goalGroup->IsActiveSelf()) return goalGroup;
    return adventureScore;
}

void ScoreManager::LoadScore(const BoardData& data) {
    state.LoadScore(GameplayManager::Ins()->PlayMode, data.currentScore, data.cash, data.goalItems,
                    UserProperty::TevrinQuassBestScore());
    // The counters are reloaded only if the save holds goal items; Classic or a level with only a
    // score leaves them alone.
    if (itemTargetManager && !data.goalItems.empty()) itemTargetManager->LoadItemTarget(state.goalItemTargets);
    // A resumed game shows its score where it stood at once, without counting up to it; its cash counts up.
    scoreClassicText->SetScoreImmediate(state.totalScore);
    bestScoreText->SetScoreImmediate(UserProperty::TevrinQuassBestScore());
    scoreAdventureText->SetScoreImmediate(state.totalScore);
    cashText->SetScore(state.cashTemp);
    if (scoreSlider) scoreSlider->SetProgressAtOnce(state.Progress());
}

Ref<UIItemTarget> ScoreManager::GetItemTarget(GoalItemType goalItemType) const {
    return itemTargetManager ? itemTargetManager->GetItemTarget(goalItemType) : nullptr;
}

// Labels count from what they show to the state's values. The best score is read from the stored
// property and not from the state, so a new best has to be stored before this call.
void ScoreManager::UpdateTexts() {
    scoreClassicText->SetScore(state.totalScore);
    bestScoreText->SetScore(UserProperty::TevrinQuassBestScore());
    scoreAdventureText->SetScore(state.totalScore);
    cashText->SetScore(state.cashTemp);
    if (scoreSlider) scoreSlider->SetProgress(state.Progress());
}

// The part that a drop and a bomb have in common; the callers add the squares and the cleared
// cells. The board and the game must exist. Without a SoundManager the rules are told that there
// are no combo sounds.
Placement ScoreManager::BasePlacement() const {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    const Ref<BoardManager> board = BoardManager::Ins();
    Placement placement;
    placement.rowCount = board->RowCount();
    placement.columnCount = board->ColumnCount();
    placement.isHardTurn = game->IsHardTurn;
    placement.currentShapeCount = game->CurrentShapeCount;
    placement.mode = game->PlayMode;
    placement.bestScore = UserProperty::TevrinQuassBestScore();
    placement.moneyPerTile = Config().RuleConfig->MoneyPerTile;
    placement.initSeverity = Config().GameplayConfig->InitSeverity;
    placement.comboCountShake = Config().GameplayConfig->ComboCountShake;
    const Ref<SoundManager> sound = SoundManager::Ins();
    placement.comboSounds = sound ? static_cast<int>(sound->comboScoreFXs.size()) : 0;
    return placement;
}

void ScoreManager::OnGetScore() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    const Ref<BoardManager> board = BoardManager::Ins();
    const ScoredCells& scored = board->Scored();
    // The two lists are filled in step: cleared[i] and clearedAt[i] describe the same cell, and
    // Play uses a gem's cell number to look up its starting position.
    cleared.clear();
    clearedAt.clear();
    for (const TileAddress& cell : scored.all) {
        // Tiles are read while they still hold their gem and money. The address is dereferenced
        // untested, so scored cells must lie on the board.
        const Tile& tile = *board->Context().At(cell.rowIndex, cell.columnIndex);
        cleared.push_back({tile.goalItemType, tile.HasMoney});
        clearedAt.push_back(tile.GetNode().Position());
    }
    Placement placement = BasePlacement();
    // The squares are counted from the shape still in hand, so the placement event has to come
    // before DraggingShape is let go; after that the drop would count as not held, with 0 squares.
    placement.held = game->DraggingShape && !game->DraggingShape->CurrentShape().empty();
    placement.squares = placement.held ? static_cast<int>(game->DraggingShape->CurrentShape().size()) : 0;
    placement.rowCells = static_cast<int>(scored.rows.size());
    placement.columnCells = static_cast<int>(scored.columns.size());
    placement.cleared = cleared;
    // Scoring changes the state and draws from the rules' random stream, which is separate from
    // the effects' stream that the sounds use.
    const ScoreOutcome outcome = ScorePlacement(state, *Config().ScoreConfig, placement, Random::Rules());
    // A placement that does not count ends here: no sound, no text update and no end test.
    if (!outcome.counted) return;
    Play(outcome);
    // The full lines empty only after this event, so an all-clear test made now would still find
    // their tiles. Unscaled time keeps a slowed or stopped time scale from holding back the end of
    // the turn.
    Tween::Delay(this, 0.2f, [this] {
        CheckAllClear();
        CheckEndGame();
    }).Unscaled();
}

// Unlike a drop, a bomb has no row or column cells, is always played out, and is followed by the
// end test alone, without the all-clear check. Its squares are the number of tiles passed in.
void ScoreManager::OnBombUsed(const std::vector<Ref<Tile>>& tiles) {
    cleared.clear();
    clearedAt.clear();
    for (const Ref<Tile>& tile : tiles) {
        cleared.push_back({tile->goalItemType, tile->HasMoney});
        clearedAt.push_back(tile->GetNode().Position());
    }
    Placement placement = BasePlacement();
    placement.squares = static_cast<int>(tiles.size());
    placement.cleared = cleared;
    const ScoreOutcome outcome = ScoreBomb(state, *Config().ScoreConfig, placement, Random::Rules());
    Play(outcome);
    Tween::Delay(this, 0.2f, [this] { CheckEndGame(); }).Unscaled();
}

namespace {

// Only the combo praise carries a number; the others are plain events.
void RaisePraise(const PraiseAt& at) {
    switch (at.praise) {
        case Praise::Combo:
            return GameEvents::comboEfect(at.combo);
        case Praise::Good:
            return GameEvents::goodEffect();
        case Praise::Great:
            return GameEvents::greatEffect();
        case Praise::Excellent:
            return GameEvents::excellentEffect();
        case Praise::Perfect:
            return GameEvents::perfectEffect();
        case Praise::NewScore:
            return GameEvents::newScoreEffect();
        case Praise::Amazing:
            return GameEvents::amazingEffect();
    }
}

} // namespace

namespace {

// SoundManager::Play copes with a missing manager by itself. The combo step needs the object for
// its indexed list, so it tests for it here.
void PlayPlacementSound(const ScoreOutcome& outcome) {
    switch (outcome.sound) {
        case PlacementSound::PutTiles:
            return SoundManager::Play(&SoundManager::putTilesFx);
        case PlacementSound::NormalScored:
            return SoundManager::Play(&SoundManager::normalScoredFx);
        case PlacementSound::ComboStep:
            if (const auto sound = SoundManager::Ins()) sound->PlayCombo(outcome.soundIndex);
            return;
        case PlacementSound::Columns23:
            return SoundManager::Play(&SoundManager::columns23);
        case PlacementSound::Columns4:
            return SoundManager::Play(&SoundManager::columns4);
        case PlacementSound::Columns5:
            return SoundManager::Play(&SoundManager::columns5);
        case PlacementSound::None:
            return;
    }
}

} // namespace

// The rules have already changed the state, so this only presents the result, apart from storing a
// new best score. It reads clearedAt, which must still belong to the same drop or bomb.
void ScoreManager::Play(const ScoreOutcome& outcome) {
    PlayPlacementSound(outcome);
    // Every counted placement and bomb gives a pulse, unless the player has switched haptics off.
    if (hapticSource) hapticSource->Play();
    // The camera shakes only when something listens for it.
    if (outcome.shake && GameEvents::shakeCam.HasHandlers()) {
        GameEvents::shakeCam(ShakeParam{outcome.shake->severity, outcome.shake->vertical, outcome.shake->horizontal});
    }
    if (const Ref<EffectManager> board = EffectManager::Ins()) {
        if (outcome.startCombo) board->StartComboBoard();
        if (outcome.endCombo) board->EndComboBoard();
        // The combo flag is the one left after scoring, so a drop that starts or ends a combo
        // lights the board in its new condition.
        if (outcome.highlightBoard) board->HightLightBoard(state.isCombo);
    }
    if (starScoreEffect) {
        // The star effect gets one call at most: a strong star takes the place of a combo's start
        // or end, though the board effect above still receives those.
        if (outcome.strongStar) {
            starScoreEffect->PlayStrongEffect(2 * Config().GameplayConfig->Duration);
        } else if (outcome.startCombo) {
            starScoreEffect->StartCombo();
        } else if (outcome.endCombo) {
            starScoreEffect->EndCombo();
        }
    }
    // Praise without a delay is raised at once, in list order. Later ones copy their entry,
    // because the outcome is gone when the delay ends.
    for (const PraiseAt& at : outcome.praises) {
        if (at.delay <= 0) {
            RaisePraise(at);
        } else {
            Tween::Delay(this, at.delay, [at] { RaisePraise(at); }).Unscaled();
        }
    }
    // Stored before UpdateTexts at the end, which reads the best score back from this property.
    if (outcome.newBest) UserProperty::TevrinQuassBestScore.Set(state.totalScore);
    const Ref<EffectManager> effects = EffectManager::Ins();
    // The wait grows only for gems that fly: three of them leave after 0.1, 0.2 and 0.3 s.
    float wait = 0;
    for (const GemFlight& flight : outcome.gems) {
        // One goal done while others remain.
        if (flight.playsCorrect) SoundManager::Play(&SoundManager::correct);
        // A negative cell turns into a huge unsigned number, fails the range test below and so
        // takes the branch without a flight.
        const auto cell = static_cast<size_t>(flight.cell);
        // The counter takes the new count as its gem lands; the gems leave one after another.
        if (effects && cell < clearedAt.size()) {
            wait += gemFlightGap;
            const Vec3 from = clearedAt[cell];
            // The position and the flight are copied, since the next drop clears clearedAt and the
            // outcome does not live that long. The effects are tested again because they may be
            // gone when the gem is due.
            Tween::Delay(this, wait, [effects, from, flight] {
                if (effects) effects->PlayAnimGoalItemFly(from, flight.gem, flight.newCount);
            });
        } else if (const Ref<UIItemTarget> target = GetItemTarget(flight.gem)) {
            // No flight is possible, so the counter takes its new number straight away and the
            // goal display still matches the state.
            target->SetTargetCountAnim(flight.newCount);
        }
    }
    UpdateTexts();
}

void ScoreManager::CheckAllClear() {
    // One occupied cell is enough to withhold the praise.
    if (BoardManager::Ins()->Matrix().CountOccupied() > 0) return;
    // Praised after the words that this drop has already asked for.
    Tween::Delay(this, state.TakeAllClearDelay(), [] { GameEvents::allClearEffect(); }).Unscaled();
}

// The end of a turn, in a fixed order: still running, offer ready, won, saved, lost. The win comes
// before the loss test, so a drop that meets the goal and also leaves no room for the next shapes
// wins the level.
void ScoreManager::CheckEndGame() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // A game already won or lost, by an earlier drop or a bomb within the same 0.2 s, is not ended again.
    if (!game->IsInGame) return;
    // The turn's end waits for the new offer, which an erase may still be making.
    if (game->CurrentShapeCount < 1) {
        // Tries again from the top every 0.1 s, so the retries also stop once the game has ended
        // in the meantime.
        Tween::Delay(this, 0.1f, [this] { CheckEndGame(); }).Unscaled();
        return;
    }
    if (game->PlayMode == PlayMode::Adventure) {
        const EndTest end = LevelEndTest(state);
        if (end == EndTest::Won) return game->OnWinGame(CurrentTargetData());
        // Only a level still being played is saved. A result that is neither Won nor Playing skips
        // the save and goes on to the loss check.
        if (end == EndTest::Playing) {
            // The run's progress and the board go into separate saves; writing both in the same
            // turn keeps them in step for a resume.
            TQSaveData::Ins()->SaveProgress(game->PlayMode, StreakProperty::MoneyModeEnum, game->IsInGame,
                                            BoosterManager::Amounts());
            BoardSaveData::Ins()->SaveAdventure(BoardManager::Ins()->Snapshot());
        }
    } else {
        // Classic has no goal to test, so each turn that gets this far is saved before the loss
        // check.
        BoardSaveData::Ins()->SaveClassic(BoardManager::Ins()->Snapshot());
    }
    BoardManager::Ins()->CheckLoseGame();
}

// Classic has no level to win, and the IsInGame test keeps a finished game from being won again.
// The target passed on is null when the level has none.
void ScoreManager::CheatWin() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (game->PlayMode != PlayMode::Classic && game->IsInGame) game->OnWinGame(CurrentTargetData());
}

// Adds to the total directly, without the rules or an end test; a goal reached this way is noticed
// only after the next drop or bomb.
void ScoreManager::CheatAddScore(int score) {
    state.totalScore += score;
    // In Classic a cheated score is a best like any other, praised once.
    if (GameplayManager::Ins()->PlayMode == PlayMode::Classic &&
        state.totalScore > UserProperty::TevrinQuassBestScore()) {
        UserProperty::TevrinQuassBestScore.Set(state.totalScore);
        // The exchange lowers the flag as it reads it. With a best of 500 and a score of 480,
        // adding 50 stores 530 and praises it; adding 50 more stores 580 silently.
        if (std::exchange(state.canNotiNewScore, false)) {
            Tween::Delay(this, state.gapTimeToShowNewScoreEffect, [] { GameEvents::newScoreEffect(); }).Unscaled();
        }
    }
    UpdateTexts();
}

} // namespace tevrinquass
