/*
 * Answers a request for new shapes by drawing three from the board, the score and the catalogue,
 * putting each into its slot, and saving the result. Restored offers and the revive's shapes reach
 * the same slots by their own paths: a saved offer is rebuilt from its data, and the revive's
 * shapes are handed in already chosen. The draws share the Random::Rules stream, so adding,
 * dropping or reordering one shifts all the draws after it. The slots belong to BoardManager; the
 * state kept here is the settings copy and the static instance.
 */
#include "games/blockpuzzle/shapes/ShapeSpawner.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/data/TQShapeCatalogue.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/rules/BoardAnalyzerProBitboard.h"
#include "games/blockpuzzle/shapes/Shape.h"

namespace tevrinquass {

REGISTER_CLASS(ShapeSpawner);

namespace {

const TevrinQuassConfig& Config() {
    return *TevrinQuassConfig::Ins();
}

} // namespace

void ShapeSpawner::OnCreate() {
    instance = this;
    // The draws change the copy and get the shared config beside it as the unmoved reference, so
    // the clone must not be replaced by a reference.
    spawnerConfig = Clone(*Config().ShapeSpawnerConfig);
    GameEvents::onNeedCreateShapes.Add(this, &ShapeSpawner::OnNeedCreateShapes);
}

void ShapeSpawner::OnDestroy() {
    GameEvents::onNeedCreateShapes.Remove(this);
    // Cleared only while it still names this spawner, so that one created before this one goes
    // away keeps its place.
    if (instance.Get() == this) instance = nullptr;
}

Spawner::Catalogue ShapeSpawner::Lists() const {
    const Ref<TQShapeCatalogue> catalogue = TQShapeCatalogue::Ins();
    return {catalogue->ShapeDatas(), catalogue->ShapeRescues(), catalogue->ShapeWatchAds()};
}

// Without a colour it draws one, which uses the stream; a given colour skips that draw. The old
// shape is destroyed first, and a slot past the end makes at() throw.
void ShapeSpawner::Offer(size_t slot, const ShapeData& shape, const TileColor* colour) {
    const Ref<Shape> target = BoardManager::Ins()->Shapes().at(slot);
    target->DestroyShape();
    if (!colour) {
        const std::vector<TileColor>& colours = Config().TileColorConfig->ColorSprites;
        // The upper bound is excluded: five colours give 0 to 4. The colour is a pointer into the
        // config's own list, and stays null when that list is empty.
        const int pick = Random::Rules().Range(0, static_cast<int>(colours.size()));
        colour = colours.empty() ? nullptr : &colours[static_cast<size_t>(pick)];
    }
    const GoalItemType gem = Spawner::DrawSlotGem(GameplayManager::Ins()->PlayMode,
                                                  ScoreManager::Ins()->State().goalItemTargets, Random::Rules());
    if (gem != GoalItemType::None) {
        target->RequestNewShape(shape, colour, gem);
    } else {
        target->RequestNewShape(shape, colour);
    }
}

// One copy of the board serves both the draw and the fit test. The turn is hard as soon as one of
// the shapes has no place on the board as it stands now, even if placing another first would clear
// room for it.
void ShapeSpawner::OnNeedCreateShapes(ShapeSpawnType type) {
    const Ref<BoardManager> board = BoardManager::Ins();
    const BoardMatrix matrix = board->Matrix();
    const Spawner::Upcoming upcoming =
        Spawner::CreateShapesFollowType(type, spawnerConfig, *Config().ShapeSpawnerConfig, Lists(), matrix,
                                        ScoreManager::Ins()->TotalScore(), Random::Rules());
    const Ref<GameplayManager> game = GameplayManager::Ins();
    game->IsHardTurn = false;
    for (size_t slot = 0; slot < upcoming.size(); ++slot) {
        Offer(slot, *upcoming[slot]);
        if (!FitsAnywhere(matrix, *upcoming[slot])) game->IsHardTurn = true;
    }
    game->CurrentShapeCount = 3;
    SoundManager::Play(&SoundManager::pickupTileFx);
    // Last, so that the snapshot holds the whole new offer.
    SaveOffer();
}

std::vector<const ShapeData*> ShapeSpawner::CreateShapesPro() const {
    BoardAnalyzerProBitboard analyzer(BoardManager::Ins()->Matrix(), Random::Rules());
    return analyzer.SelectBestShapes(Lists().shapeDatas, 3);
}

void ShapeSpawner::Checker() const {
    for (const std::string& line : SameShapeLines(Lists().shapeDatas)) Log::Info("{}", line);
}

// Brings back the shapes and their gem squares, but draws the colours anew. Data without tiles
// counts as no saved board and leaves the slots untouched; otherwise each slot is emptied first,
// and stays empty if the save has no entry or no shape for it.
void ShapeSpawner::ReSpawnFollowData(const BoardData& boardData) {
    if (boardData.tiles.empty()) return;
    const std::vector<Ref<Shape>>& shapes = BoardManager::Ins()->Shapes();
    const std::vector<TileColor>& colours = Config().TileColorConfig->ColorSprites;
    for (size_t slot = 0; slot < shapes.size(); ++slot) {
        shapes[slot]->DestroyShape();
        if (slot >= boardData.shapesSaveData.size()) continue;
        const ShapeSaveData& saved = boardData.shapesSaveData[slot];
        const ShapeData* shape = ResolveShapeSlot(*Config().ShapeSpawnerConfig, saved);
        if (!shape) continue;
        const int pick = Random::Rules().Range(0, static_cast<int>(colours.size()));
        const TileColor* colour = colours.empty() ? nullptr : &colours[static_cast<size_t>(pick)];
        if (saved.goalItemType != GoalItemType::None && saved.itemIndexList && !saved.itemIndexList->empty()) {
            shapes[slot]->RequestNewShape(*shape, colour, saved.goalItemType, *saved.itemIndexList);
        } else {
            shapes[slot]->RequestNewShape(*shape, colour);
        }
    }
    SaveOffer();
}

// Does nothing outside a game. Adventure has its own save; every other mode writes to the classic
// one.
void ShapeSpawner::SaveOffer() const {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!game->IsInGame) return;
    const Ref<BoardSaveData> saves = BoardSaveData::Ins();
    if (game->PlayMode == PlayMode::Adventure) {
        saves->SaveAdventure(BoardManager::Ins()->Snapshot());
    } else {
        saves->SaveClassic(BoardManager::Ins()->Snapshot());
    }
    // Written at once: an offer left to the periodic write was drawn anew by a restart, a free reroll.
    saves->Save();
}

// Only draws: nothing enters a slot until SpawnShapeWatchAds gets the chosen shapes, so they can
// be shown beforehand.
std::vector<const ShapeData*> ShapeSpawner::GetShapeWatchAds() const {
    return Spawner::GetShapeWatchAds(BoardManager::Ins()->Matrix(), Lists(), Random::Rules());
}

void ShapeSpawner::SpawnShapeWatchAds(const std::vector<const ShapeData*>& selectedShapes,
                                      const std::vector<const TileColor*>& colours) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    game->IsHardTurn = false;
    for (size_t slot = 0; slot < selectedShapes.size() && slot < 3; ++slot) {
        // A null shape leaves its slot as it was. Colours may be fewer than shapes: with two
        // colours for three shapes, the third slot draws its own.
        if (selectedShapes[slot]) Offer(slot, *selectedShapes[slot], slot < colours.size() ? colours[slot] : nullptr);
    }
    game->CurrentShapeCount = 3;
}

} // namespace tevrinquass
