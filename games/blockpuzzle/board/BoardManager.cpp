/*
 * Runs a round on the board: lays out a level or a saved snapshot, plays the intro and end waves,
 * previews the held shape and resolves its drop. The tiles in the BoardContext hold the live
 * state, and Matrix and Cells copy it into plain grids for the rule functions. A start loads the
 * level, lays it out, restarts GameplayManager, sets the target, looks for a snapshot and then
 * plays the intro. During a drag OnUpdate keeps the preview; the checkIfShapeCanPlaced event makes
 * OnPlaceOnGrid clear it, fill the tiles and empty the full lines.
 */
#include "games/blockpuzzle/board/BoardManager.h"

#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/BoardOutlineRenderer.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "games/blockpuzzle/shapes/ShapeSpawner.h"

namespace tevrinquass {

REGISTER_CLASS(BoardManager);

namespace {

const TevrinQuassConfig& Config() {
    return *TevrinQuassConfig::Ins();
}

// Gives null for an index outside the palette, such as 8 in a palette of 8; otherwise the pointer
// leads into the config's own list and holds while that list isn't resized.
const TileColor* PaletteColour(int index) {
    const std::vector<TileColor>& colours = Config().TileColorConfig->ColorSprites;
    return index >= 0 && index < static_cast<int>(colours.size()) ? &colours[static_cast<size_t>(index)] : nullptr;
}

} // namespace

namespace BoardLevelLoader {

int CurrentLevel() {
    return TQManager::UseLevelTest ? Config().LevelSelectionConfig->Level : UserProperty::TevrinQuassLevel();
}

// Writes the chosen level back to the place CurrentLevel reads. During a level test that is the
// config, so the player's stored level stays as it was.
void SelectLevel(bool firstStreak) {
    LevelSelectionConfig& levels = *Config().LevelSelectionConfig;
    if (TQManager::UseLevelTest) {
        levels.Level = LevelSelection::GetLevel(levels.Level, firstStreak);
        return;
    }
    UserProperty::TevrinQuassLevel.Set(LevelSelection::GetLevel(UserProperty::TevrinQuassLevel(), firstStreak));
}

} // namespace BoardLevelLoader

void BoardManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("noSpaceLeft", noSpaceLeft);
    f.Required("shapeContainer", shapeContainer);
    f.Required("shapes", shapes);
    f.Optional("rowsCount", rowsCount);
    f.Optional("columnsCount", columnsCount);
    f.Optional("startsOnLoad", startsOnLoad);
}

void BoardManager::OnCreate() {
    instance = this;
    builder = Get<BoardBuilder>();
    // The context has to be sized before Init, which writes the tiles and boundaries into it and
    // keeps its address.
    context = BoardContext(rowsCount, columnsCount);
    builder->Init(context);
    outlines = Get<BoardOutlineRenderer>();
    if (outlines) outlines->Init(context);
    // This event stays bound until OnDestroy, while the drop event follows enable and disable: a
    // disabled board can still restart on entering gameplay but takes no drops.
    GameEvents::onEnterGameplay.Add(this, &BoardManager::OnEnterGameplay);
}

void BoardManager::OnEnable() {
    // The board enabled last takes over the shared instance. OnDestroy clears it only while it
    // still points at this board, so an old board can't wipe out its successor.
    instance = this;
    GameEvents::checkIfShapeCanPlaced.Add(this, &BoardManager::OnPlaceOnGrid);
}

void BoardManager::OnDisable() {
    GameEvents::checkIfShapeCanPlaced.Remove(this);
}

void BoardManager::OnStart() {
    started = true;
    if (startsOnLoad) StartGame();
}

void BoardManager::OnEnterGameplay() {
    // An enter event that comes before OnStart is ignored; the first game is then left to OnStart
    // and startsOnLoad.
    if (started) RestartLevel();
}

void BoardManager::OnDestroy() {
    GameEvents::onEnterGameplay.Remove(this);
    if (instance.Get() == this) instance = nullptr;
}

// A fresh copy at each call, so OnUpdate can try the held squares on a grid without touching the
// tiles.
BoardMatrix BoardManager::Matrix() const {
    BoardMatrix board(context.RowsCount, context.ColumnsCount);
    for (int row = 0; row < context.RowsCount; ++row) {
        for (int column = 0; column < context.ColumnsCount; ++column) {
            board(row, column) = context.At(row, column)->SquareOccupied ? 1 : 0;
        }
    }
    return board;
}

BoardCells BoardManager::Cells() const {
    BoardCells cells(static_cast<size_t>(context.RowsCount),
                     std::vector<BoardCell>(static_cast<size_t>(context.ColumnsCount)));
    for (int row = 0; row < context.RowsCount; ++row) {
        for (int column = 0; column < context.ColumnsCount; ++column) {
            const Tile& tile = *context.At(row, column);
            cells[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                BoardCell{tile.SquareOccupied, tile.ColorIndex(), tile.goalItemType, tile.HasMoney};
        }
    }
    return cells;
}

BoardData BoardManager::Snapshot() const {
    std::vector<OfferedSlot> slots;
    for (const Ref<Shape>& shape : shapes) {
        if (!shape->CurrentShapeData() || shape->CurrentShape().empty()) {
            // A used slot is saved as a blank instead of being skipped, which keeps slot k matched
            // to shape k: with the second of three shapes gone, the list still has three entries.
            slots.push_back({});
            continue;
        }
        slots.push_back({shape->CurrentShapeData(), shape->goalItemType, shape->GetGoalItemIndex()});
    }
    return BuildBoardData(*Config().ShapeSpawnerConfig, BoardLevelLoader::CurrentLevel(), Cells(), slots,
                          ScoreManager::Ins()->State(), GameplayManager::Ins()->CanWatchAds);
}

TileAddress BoardManager::GetIndexRowColByTransform(const Node& square) const {
    return CellUnder(context, GetNode(), square);
}

int BoardManager::GetIndex(const Node& square, std::string_view option) const {
    return IndexUnder(context, GetNode(), square, option);
}

bool BoardManager::CanPlaceByShapeData(const ShapeData& data) const {
    return FitsAnywhere(Matrix(), data);
}

// One address per square, in the shape's order, with (-1, -1) kept for a square off the board.
// Callers pair cells[k] with square k, so no entry may be left out.
std::vector<TileAddress> BoardManager::CellsUnder(const Shape& shape) const {
    std::vector<TileAddress> cells;
    for (const Ref<ShapeSquare>& square : shape.CurrentShape())
        cells.push_back(GetIndexRowColByTransform(square->GetNode()));
    return cells;
}

// Gives null outside Adventure and when the level's file can't be loaded; the board is then laid
// out from a null level. The result points into currentLevelData, so don't use it past the next
// LoadLevel.
const TargetData* BoardManager::LoadLevel() {
    currentLevelData = nullptr;
    if (GameplayManager::Ins()->PlayMode == PlayMode::Adventure) {
        const int level = BoardLevelLoader::CurrentLevel();
        currentLevelData = LevelJsonSystem::LoadLevelJson(level);
        if (!currentLevelData) Log::Error("❌ Cannot load Level_{}.json", level);
    }
    LoadBoardBaseOnLevel();
    return currentLevelData ? &currentLevelData->target : nullptr;
}

void BoardManager::LoadBoardBaseOnLevel() {
    const int palette = static_cast<int>(Config().TileColorConfig->ColorSprites.size());
    LayOut(LayOutLevel(currentLevelData.get(), context.RowsCount, context.ColumnsCount, palette));
}

void BoardManager::LayOut(const BoardCells& cells) {
    for (int row = 0; row < context.RowsCount; ++row) {
        for (int column = 0; column < context.ColumnsCount; ++column) {
            Tile& tile = *context.At(row, column);
            // The reset comes before the size test below, so cells beyond a smaller grid are
            // emptied too: 8 x 8 cells on a 10 x 10 board fill the top left part and leave the
            // rest bare.
            tile.ResetSquare();
            if (static_cast<size_t>(row) >= cells.size() || static_cast<size_t>(column) >= cells[row].size()) continue;
            const BoardCell& cell = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            // Set even for an unoccupied cell; the activation below is for occupied ones.
            tile.goalItemType = cell.gem;
            if (!cell.occupied) continue;
            // A gem goes before money and money before colour, so a cell that has both a gem and
            // money is activated as a gem.
            if (cell.gem != GoalItemType::None) {
                tile.ActivateSquareGoalItem(cell.gem);
            } else if (cell.hasMoney) {
                tile.ActivateSquareMoney();
            } else {
                tile.ActivateSquare(PaletteColour(cell.colorIndex), false);
            }
        }
    }
}

void BoardManager::SetPlayTest(const BoardCells& cells, const TargetData& targetData) {
    BoardCells designed = cells;
    // The editor's cells carry no money.
    for (std::vector<BoardCell>& row : designed) {
        for (BoardCell& cell : row) {
            cell.hasMoney = false;
            // LayOut copies the gem before it tests for occupied, so a gem left on an empty cell
            // would stay on its tile.
            if (!cell.occupied) cell.gem = GoalItemType::None;
        }
    }
    // The step runs 0.1 s later, when the caller's cells and target may be gone, so both are
    // captured by value.
    Tween::Delay(this, 0.1f, [this, designed, targetData] {
        instance = this;
        ClearPreview();
        LayOut(designed);
        Log::Info("Respawn");
        GameplayManager::Ins()->RestartGame();
        ScoreManager::Ins()->SetTarget(&targetData);
        GameEvents::onNeedCreateShapes(ShapeSpawnType::Normal);
        // A play test has no level intro to bring the offer and the boosters in.
        shapeContainer->SetLocalScale(1);
        if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->EnableBooster();
    }).Unscaled();
}

void BoardManager::StartGame() {
    noSpaceLeft->SetActive(false);
    const TargetData* target = LoadLevel();
    BeginBoard(target);
}

// Lays out the level already held in currentLevelData and doesn't load one, so LoadLevel has to
// run first, as it does in RestartLevel and NextLevel.
void BoardManager::RestartGame(const TargetData* target) {
    instance = this;
    noSpaceLeft->SetActive(false);
    ClearPreview();
    scored = {};
    LoadBoardBaseOnLevel();
    BeginBoard(target);
}

// The order matters: the target is set before PlayAnimOfNewAdventure, which copies it for its
// delayed steps, and LoadBoardSaved comes after the level's layout so that a snapshot's tiles
// replace it.
void BoardManager::BeginBoard(const TargetData* target) {
    GameplayManager::Ins()->RestartGame();
    ScoreManager::Ins()->SetTarget(target);
    LoadBoardSaved();
    PlayAnimOfNewAdventure();
    const Ref<GameplayManager> game = GameplayManager::Ins();
    TQSaveData::Ins()->SaveProgress(game->PlayMode, StreakProperty::MoneyModeEnum, game->IsInGame,
                                    BoosterManager::Amounts());
}

void BoardManager::RestartLevel() {
    RestartGame(LoadLevel());
}

void BoardManager::NextLevel() {
    const TargetData* target = LoadLevel();
    // A snapshot restored by the start below puts its own value back 0.1 s later.
    GameplayManager::Ins()->CanWatchAds = true;
    RestartGame(target);
}

// The snapshot and its continue count are cleared before RestartLevel; otherwise LoadBoardSaved
// could find the snapshot and bring back the game that is to be replayed.
void BoardManager::OnClickReplay() {
    if (GameplayManager::Ins()->PlayMode == PlayMode::Classic) {
        BoardSaveData::Ins()->ClearClassic();
        UserProperty::TQClassicContinue.Set(0);
    } else {
        BoardSaveData::Ins()->ClearAdventure();
        UserProperty::TQContinueLevelCount.Set(0);
    }
    // Makes the intro put the milestone in place at once instead of moving it there.
    TQManager::Ins()->ContinueProgress = true;
    RestartLevel();
}

void BoardManager::LoadBoardSaved() {
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->HandleBooster();
    const Ref<BoardSaveData> saves = BoardSaveData::Ins();
    if (GameplayManager::Ins()->PlayMode == PlayMode::Adventure) {
        Log::Info("HasAdventure: {}", saves->HasAdventure());
        // An adventure snapshot counts only for its own level: one taken on level 12 is not laid
        // over level 13, but dropped, and level 13 starts with a new offer.
        if (saves->HasAdventure() && saves->GetAdventure()->level == BoardLevelLoader::CurrentLevel()) {
            UserProperty::TQContinueLevelCount.Set(UserProperty::TQContinueLevelCount() + 1);
            return LoadBoardFromSave(*saves->GetAdventure());
        }
        // Another level's snapshot goes before the new offer is saved into the slot, not after.
        if (saves->HasAdventure()) saves->ClearAdventure();
        Log::Info("Respawn");
        GameEvents::onNeedCreateShapes(ShapeSpawnType::Normal);
        UserProperty::TQStartLevelCount.Set(UserProperty::TQStartLevelCount() + 1);
        return;
    }
    // Classic has no level to compare, so the presence of a snapshot decides. A new game sets the
    // continue count to 0 and each resume adds one: two resumes after a new game leave it at 2.
    if (!saves->HasClassic()) {
        UserProperty::TQClassicContinue.Set(0);
        Log::Info("Respawn");
        GameEvents::onNeedCreateShapes(ShapeSpawnType::Normal);
        return;
    }
    UserProperty::TQClassicContinue.Set(UserProperty::TQClassicContinue() + 1);
    LoadBoardFromSave(*saves->GetClassic());
}

void BoardManager::LoadBoardFromSave(const BoardData& data) {
    // A snapshot without tiles is treated as a new game: the layout made before stays, new shapes
    // are asked for, and the saved score and ad flag are not read.
    if (data.tiles.empty()) {
        Log::Info("Respawn");
        GameEvents::onNeedCreateShapes(ShapeSpawnType::Normal);
        return;
    }
    const int palette = static_cast<int>(Config().TileColorConfig->ColorSprites.size());
    // The tiles return at once, over the level's own layout, while the ad flag, score and progress
    // follow after the delay.
    LayOut(RestoreTiles(data, context.RowsCount, context.ColumnsCount, palette));
    // The restore is captured: the snapshot may change before the delay ends.
    Tween::Delay(this, 0.1f, [data] {
        GameplayManager::Ins()->CanWatchAds = data.canWatchAds;
        ScoreManager::Ins()->LoadScore(data);
        GameplayManager::Ins()->LoadProgressData(&data);
    }).Unscaled();
}

namespace {

// Delayed steps outlive the level: the goal is kept by value.
std::optional<TargetData> CurrentTarget() {
    const TargetData* target = ScoreManager::Ins()->CurrentTargetData();
    return target ? std::optional(*target) : std::nullopt;
}

} // namespace

// Hides the offer and disables the boosters, then queues the milestone step, a wait, the rung
// climb where it applies, and the intro wave. PlayRowWave brings the offer and boosters back when
// a row ends, so a wave that stops before then leaves them away.
void BoardManager::PlayAnimOfNewAdventure() {
    shapeContainer->SetLocalScale(0);
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DisableBooster();
    const Ref<TQManager> manager = TQManager::Ins();
    const Ref<EffectManager> effects = EffectManager::Ins();
    const std::optional<TargetData> target = CurrentTarget();
    if (effects) effects->EnableMilestone(false);
    Log::Info("Continue Progress: {}", manager->ContinueProgress);
    Tween sequence = Tween::Sequence(this);
    if (manager->ContinueProgress) {
        // A resumed game: the tier stands at its place on the rung display at once.
        if (effects) effects->UpdatePosMilestoneMoving();
        if (effects) effects->UpdateMilestone();
    } else {
        sequence = sequence.ThenWait(0.1f).ThenCall(this, [effects] {
            if (effects) effects->PlayAnimMoveMilestone();
        });
    }
    sequence = sequence.ThenWait(0.1f);
    // Runs at the end of the sequence, after this method has returned, so the effects reference
    // and the target are captured by value.
    const auto begin = [this, effects, target] {
        StartIntroWave();
        if (effects) effects->PlayAnimStartTarget(target ? &*target : nullptr);
    };
    const bool adventure = GameplayManager::Ins()->PlayMode == PlayMode::Adventure;
    if (adventure && !manager->InMenuToGameplay) {
        // The rung panel climbs from the rung last passed to the one played for; then the ladder takes that rung.
        if (effects) sequence = sequence.Then(effects->PlayAnimMoneyAdventure());
        sequence = sequence.ThenCall(this, [] { StreakProperty::OnContinueCaseGoGameplay(); });
    } else {
        // Clearing the flag here lets it suppress the climb for one start; the next adventure
        // start plays it, unless the flag is set again.
        manager->InMenuToGameplay = false;
    }
    sequence.ThenCall(this, begin);
    // The branch above has already been chosen, so the flag can go before the sequence has played;
    // one start uses it up.
    manager->ContinueProgress = false;
}

// A shorter intro with no milestone move or rung climb: after 0.1 s the wave and the target
// animation start together. The offer is hidden by PlayTileWave itself.
void BoardManager::PlayAnimOfOldAdventure() {
    const std::optional<TargetData> target = CurrentTarget();
    Tween::Delay(this, 0.1f, [this, target] {
        if (const Ref<TQManager> manager = TQManager::Ins()) manager->InMenuToGameplay = false;
        const Ref<EffectManager> effects = EffectManager::Ins();
        if (effects) effects->EnableMilestone(false);
        StartIntroWave();
        if (effects) effects->PlayAnimStartTarget(target ? &*target : nullptr);
    }).Scaled();
}

void BoardManager::StartIntroWave() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // The cast gives both arms of the conditional a common type; without it a GameplayManager
    // pointer and a BoardManager pointer would not convert to each other.
    StartRoutine(game ? static_cast<const Component*>(game.Get()) : this, PlayTileWave(TileWave::Intro));
}

Routine BoardManager::PlayTileWave(TileWave wave) {
    const Ref<BoardManager> self(this);
    const bool intro = wave == TileWave::Intro;
    // The intro runs on the turn flow and waits for the board to be shown; a board put away stops the wave.
    while (intro && self && !(GetNode().IsActive() && IsEnabled())) co_await NextFrame();
    if (!self || !GetNode().IsActive()) co_return;
    if (intro) shapeContainer->SetLocalScale(0);
    const float rowDelay = intro ? Config().EffectConfig->IntroRowDelay : Config().EffectConfig->EndRowDelay;
    // Rows overlap, since a row is started without waiting for the one above to end. With a row
    // delay of 0.05 s and 8 columns at 0.02 s, row 0 ends its columns at 0.16 s, when row 3 has
    // already begun at 0.15 s.
    for (int row = 0; row < context.RowsCount; ++row) {
        if (!self || !GetNode().IsActive()) co_return;
        StartRoutine(this, PlayRowWave(row, wave));
        co_await WaitTimeCache::Get(rowDelay);
    }
}

Routine BoardManager::PlayRowWave(int row, TileWave wave) {
    const bool intro = wave == TileWave::Intro;
    const std::vector<TileColor>& colours = Config().TileColorConfig->ColorSprites;
    const float columnDelay = intro ? Config().EffectConfig->IntroColumnDelay : Config().EffectConfig->EndColumnDelay;
    for (int column = 0; column < context.ColumnsCount; ++column) {
        // With an empty palette nothing is painted, but the waits still run, so the offer and
        // boosters come in on time.
        if (!colours.empty()) {
            const size_t pick = static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(colours.size())));
            Tile& tile = *context.At(row, column);
            if (intro) {
                tile.SetIntro(colours[pick].Tile);
            } else {
                tile.SetLose(colours[pick].Tile);
            }
        }
        co_await WaitTimeCache::Get(columnDelay);
    }
    // The end wave stops here, which leaves the offer and boosters as they are.
    if (!intro) co_return;
    // Each row, as it ends, grows the offer in and opens the boosters; the first row's end shows them.
    co_await WaitTimeCache::Get(0.8f);
    // With 8 columns at 0.02 s, the first row gets here 0.16 + 0.8 = 0.96 s after it starts. Later
    // rows ask for the same scale of 1, so the repeats don't change where it ends.
    Tween::Scale(shapeContainer, 1.0f, 0.4f);
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->EnableBooster();
}

// Undoes what OnUpdate painted, from the lists it kept: hover, line highlight, the held squares'
// tint and the outlines. With no preview the lists are empty, so it can be called on any frame.
void BoardManager::ClearPreview() {
    for (const TileAddress& cell : previewed) context.At(cell.rowIndex, cell.columnIndex)->SetHover(false);
    for (const TileAddress& cell : highlighted) context.At(cell.rowIndex, cell.columnIndex)->UnSetVirtualScore();
    // The shape that was previewed is restored, not the one held now: the drag may have ended or
    // passed to another shape.
    if (previewShape) {
        for (const Ref<ShapeSquare>& square : previewShape->CurrentShape()) square->SetUnVirtual();
    }
    if (outlines) outlines->HideAllOutlines();
    previewShape = nullptr;
    previewed.clear();
    highlighted.clear();
}

// Keeps the preview in step with the drag. The squares' target addresses are refreshed on each
// frame with a held shape, while tiles are repainted only when the shape or its cells change.
void BoardManager::OnUpdate() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    const Ref<Shape> held = game ? game->DraggingShape : Ref<Shape>();
    if (!held || !game->IsInGame || held->CurrentShape().empty()) return ClearPreview();
    const std::vector<TileAddress> cells = CellsUnder(*held);
    const BoardMatrix board = Matrix();
    // One answer for the whole shape: when it is false, all its squares lose their address and the
    // preview goes.
    const bool fits = CanDropSquares(board, cells);
    // Each held square knows the cell it would land on, or none.
    const std::vector<Ref<ShapeSquare>>& squares = held->CurrentShape();
    for (size_t k = 0; k < cells.size(); ++k) {
        squares[k]->RowIndex = fits ? cells[k].rowIndex : -1;
        squares[k]->ColumnIndex = fits ? cells[k].columnIndex : -1;
    }
    if (!fits) return ClearPreview();
    // The shape is compared as well as the cells, because another shape over the same cells may
    // have other colours or items.
    if (cells == previewed && held == previewShape) return;
    ClearPreview();
    previewShape = held;
    // A trial board with the held squares filled in, so that lines the drop would complete can be
    // found before it happens.
    BoardMatrix after = board;
    for (size_t k = 0; k < cells.size(); ++k) {
        Tile& tile = *context.At(cells[k].rowIndex, cells[k].columnIndex);
        if (squares[k]->HasMoney) {
            tile.SetHoverMoney();
        } else {
            tile.SetHover(squares[k]->GetCurrentSprite(), true);
        }
        after(cells[k].rowIndex, cells[k].columnIndex) = 1;
    }
    // Recorded before the early return below, so a hover that completes no line can still be
    // undone by ClearPreview.
    previewed = cells;
    const TileColor* colour = held->CurrentTileColor();
    const FullLines lines = FindFullLines(after);
    if (!colour || lines.Empty()) return;
    const TileColorConfig& palette = *Config().TileColorConfig;
    const int rainbowFrom = Config().GameplayConfig->CountStartRainbow;
    // With CountStartRainbow at 2, one full line keeps the shape's own outline colours and two
    // take the rainbow ones.
    const bool rainbow = lines.Count() >= rainbowFrom;
    if (outlines) {
        outlines->HighlightOutlineByScore(lines.rows, lines.columns,
                                          rainbow ? palette.RainbowOutlineHorizontal : colour->OutlineHorizontal,
                                          rainbow ? palette.RainbowOutlineVertical : colour->OutlineVertical);
    }
    const ScoredCells scoredCells = ScoredCellsOf(after, lines);
    for (const PreviewPaint& paint :
         PaintPreview(scoredCells, lines.Count(), rainbowFrom, static_cast<int>(palette.RainBowHorizontal.size()),
                      static_cast<int>(palette.RainBowVertical.size()))) {
        const auto& list = paint.vertical ? palette.RainBowVertical : palette.RainBowHorizontal;
        // A negative index means the shape's own tile picture. Other values are used unchecked, so
        // they must stay below the list size given to PaintPreview above.
        const Sprite& sprite = paint.rainbow < 0 ? colour->Tile : list[static_cast<size_t>(paint.rainbow)].Tile;
        context.At(paint.cell.rowIndex, paint.cell.columnIndex)->SetVirtualScore(sprite);
        highlighted.push_back(paint.cell);
    }
    // The held squares that complete lines take their highlight's colour.
    for (size_t k = 0; k < cells.size(); ++k) {
        // A held square whose cell is in no full line keeps its look: if two of an L's three
        // squares complete a row, those two change.
        if (std::ranges::find(scoredCells.all, cells[k]) == scoredCells.all.end()) continue;
        Tile& tile = *context.At(cells[k].rowIndex, cells[k].columnIndex);
        // A gem or money square puts its own picture on its cell's highlight instead.
        if (squares[k]->HasMoney || squares[k]->goalItemType != GoalItemType::None) {
            tile.SetVirtualScore(squares[k]->GetCurrentSprite());
            continue;
        }
        // Reads back the sprite given to the tile in the loop above, so this pass has to come
        // second.
        squares[k]->SetVirtual(tile.GetSpriteVirtual());
    }
}

// Settles a drop from the squares' present positions, not from the addresses of the last preview.
// A refused drop sends the shape back and leaves the board's cells unchanged.
void BoardManager::OnPlaceOnGrid() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    const Ref<Shape> held = game->DraggingShape;
    if (!held) {
        Log::Info("Null??");
        return;
    }
    const std::vector<TileAddress> cells = CellsUnder(*held);
    if (!CanDropSquares(Matrix(), cells)) {
        held->BackToPos();
        return;
    }
    // The drop lists its own lines: a preview of the frame before may have stood elsewhere.
    ClearPreview();
    const std::vector<Ref<ShapeSquare>>& squares = held->CurrentShape();
    for (size_t k = 0; k < cells.size(); ++k) {
        Tile& tile = *context.At(cells[k].rowIndex, cells[k].columnIndex);
        // The same precedence as in LayOut: gem, then money, then the shape's colour.
        if (squares[k]->goalItemType != GoalItemType::None) {
            tile.ActivateSquareGoalItem(squares[k]->goalItemType);
        } else if (squares[k]->HasMoney) {
            tile.ActivateSquareMoney();
        } else {
            tile.ActivateSquare(held->CurrentTileColor(), false);
        }
    }
    // Read again after the fill, so that the dropped squares count towards full lines. The lines
    // are still on the tiles when onPlaceOnGrid is raised; TryPlayScoreEffect empties them
    // afterwards.
    const BoardMatrix board = Matrix();
    scored = ScoredCellsOf(board, FindFullLines(board));
    GameEvents::onPlaceOnGrid();
    TryPlayScoreEffect(held->CurrentTileColor());
    // Comes last, so GameplayManager carries on from a board whose full lines are already gone.
    game->OnPlaceShapeSuccess();
}

// Empties the tiles of the full lines, with an effect per tile for a rainbow clear and one per
// line otherwise. Tiles are reset even when there is no EffectManager.
void BoardManager::TryPlayScoreEffect(const TileColor* colour) {
    if (scored.all.empty()) return;
    const int lines = LinesOf(scored, context.ColumnsCount, context.RowsCount);
    const bool rainbow = lines >= Config().GameplayConfig->CountStartRainbow;
    const Ref<EffectManager> effects = EffectManager::Ins();
    for (const TileAddress& cell : scored.all) {
        Tile& tile = *context.At(cell.rowIndex, cell.columnIndex);
        if (rainbow && effects) {
            // The picture, place and size are handed over before ResetSquare empties the tile.
            effects->RequireBreakTile(tile.GetSpriteVirtual(), GetNode(), tile.GetNode().Position(),
                                      tile.GetNode().Size());
        }
        tile.ResetSquare();
    }
    if (rainbow || !effects || !colour) return;
    // One flash along each full line, at its centre.
    const Vec2 cell = context.At(0, 0)->GetNode().Size();
    const auto centre = [this](const std::vector<TileAddress>& cells, size_t from, size_t count) {
        // The mean of the tile positions, which for 8 evenly spaced tiles lies midway between the
        // fourth and fifth.
        Vec3 sum{};
        for (size_t k = from; k < from + count; ++k)
            sum += context.At(cells[k].rowIndex, cells[k].columnIndex)->GetNode().Position();
        return sum / static_cast<float>(count);
    };
    const size_t rowLength = static_cast<size_t>(context.ColumnsCount);
    const size_t columnLength = static_cast<size_t>(context.RowsCount);
    const float width = context.LineColumnPositions.back() - context.LineColumnPositions.front();
    // Row boundaries fall from top to bottom, so front minus back gives a positive height: 200 -
    // (-200) = 400.
    const float height = context.LineRowPositions.front() - context.LineRowPositions.back();
    // Full rows lie end to end in the list: on 8 columns, 16 cells are two rows, starting at 0 and
    // 8.
    for (size_t k = 0; k + rowLength <= scored.rows.size(); k += rowLength) {
        effects->PlayRowClearEffect(*colour, GetNode(), centre(scored.rows, k, rowLength), {width, cell.y});
    }
    for (size_t k = 0; k + columnLength <= scored.columns.size(); k += columnLength) {
        effects->PlayColumnClearEffect(*colour, GetNode(), centre(scored.columns, k, columnLength), {cell.x, height});
    }
}

// One remaining shape that fits anywhere keeps the game going. Used slots are passed over, so with
// all slots empty this ends in a loss: the offer has to be refilled before the test.
void BoardManager::CheckLoseGame() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // A game already ended, by a stop, a win or a loss in the 0.2 s before the test, is not lost a second time.
    if (!game->IsInGame) return;
    for (const Ref<Shape>& shape : shapes) {
        if (!shape->CurrentShape().empty() && shape->CurrentShapeData() &&
            CanPlaceByShapeData(*shape->CurrentShapeData())) {
            return;
        }
    }
    OnLose();
}

void BoardManager::CheatLose() {
    if (GameplayManager::Ins()->IsInGame) OnLose();
}

void BoardManager::OnLose() {
    // Both callbacks look the board up when they run, so they act on the instance current at that
    // time, not on the one that lost.
    GameplayManager::Ins()->OnLoseGame([] { BoardManager::Ins()->RestartLevel(); },
                                       [] { BoardManager::Ins()->NextLevel(); });
    NoSpaceLeft();
    // The end wave starts while the notice from NoSpaceLeft is still up, since the two are not
    // chained.
    Tween::Delay(this, 0.1f, [this] { StartRoutine(this, PlayTileWave(TileWave::End)); });
}

void BoardManager::NoSpaceLeft() {
    noSpaceLeft->SetActive(true);
    noSpaceLeft->SetLocalScale(0);
    // The notice takes 0.2 + 1.5 + 0.2 = 1.9 s and then switches itself off. A restart within that
    // time hides it at once, in RestartGame.
    Tween::Sequence(this)
        .Then(Tween::Scale(noSpaceLeft, 1.0f, 0.2f))
        .ThenWait(1.5f)
        .Then(Tween::Scale(noSpaceLeft, 0.0f, 0.2f))
        .ThenCall(this, [this] { noSpaceLeft->SetActive(false); });
}

} // namespace tevrinquass
