/*
 * Holds the booster stock of the running game and carries out bomb drops and erase mode on the
 * board. HandleBooster fills the stock as a game starts; later uses and gains change it and end in
 * UpdateBooster, which refreshes the buttons and schedules a save. BoosterTypeUsing and
 * BombDragging are the shared state of a booster in use: the frame update reads them for the
 * bomb's preview, and a drop or the end of the game clears them.
 */
#include "games/blockpuzzle/board/BoosterManager.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/boosters/Booster.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/rules/BoosterRules.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "games/blockpuzzle/tracking/TQTracking.h"

namespace tevrinquass {

REGISTER_CLASS(BoosterManager);

namespace {

// These names go to tracking with every use, so changing one changes what is reported. A value
// outside the listed cases also falls through to "None".
const char* BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::Bomb:
            return "Bomb";
        case BoosterType::EraseShape:
            return "EraseShape";
        case BoosterType::Reroll:
            return "Reroll";
        case BoosterType::OneTile:
            return "OneTile";
        case BoosterType::None:
            break;
    }
    return "None";
}

} // namespace

void BoosterManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("canvasGroup", canvasGroup);
    f.Optional("boosters", boosters);
    f.Optional("overlay", overlay);
    f.Optional("initParent", initParent);
    f.Optional("behindOverlay", behindOverlay);
}

void BoosterManager::OnCreate() {
    instance = this;
    BoosterTypeUsing = BoosterType::None;
    if (const Ref<BoardManager> board = BoardManager::Ins()) {
        for (const Ref<Shape>& shape : board->Shapes())
            if (const Ref<Graphic> image = shape->GetNode().Get<Graphic>()) shapeImages.push_back(image);
    }
    if (overlay) overlay->SetActive(false);
    // The event is keyed by this object, and OnDestroy removes it again; otherwise the end of a
    // later game would call a destroyed manager.
    GameEvents::onEndGame.Add(this, &BoosterManager::OnEndGame);
}

void BoosterManager::OnStart() {
    // The board manager may have been created after this one.
    if (shapeImages.empty() && BoardManager::Ins()) {
        for (const Ref<Shape>& shape : BoardManager::Ins()->Shapes())
            if (const Ref<Graphic> image = shape->GetNode().Get<Graphic>()) shapeImages.push_back(image);
    }
    UpdateBooster();
}

void BoosterManager::OnDestroy() {
    GameEvents::onEndGame.Remove(this);
    // Cleared only while it still points here, so that a newer manager which has already taken the
    // place keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void BoosterManager::OnUpdate() {
    if (BoosterTypeUsing == BoosterType::Bomb) CheckHoverBomb();
}

void BoosterManager::EnableBooster() {
    enabled = true;
    if (canvasGroup) canvasGroup->interactable = true;
}

void BoosterManager::DisableBooster() {
    enabled = false;
    if (canvasGroup) canvasGroup->interactable = false;
}

BoosterAmounts BoosterManager::Amounts() {
    // The live manager's stock comes first because the save can lag behind it by the delay in
    // UpdateBooster. Without a manager, a save that holds no amounts gives a default-built stock.
    if (instance) return instance->boosterAmounts;
    const Ref<TQSaveData> save = TQSaveData::Ins();
    return save->BoosterAmounts ? *save->BoosterAmounts : BoosterAmounts{};
}

void BoosterManager::HandleBooster() {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    Log::Info("HasProgress: {}", save->HasProgress);
    // Saved progress wins over the money mode's amounts; the other way round, each resumed run
    // would get its starting stock back.
    if (save->HasProgress) return SetSavedBoosterAmount();
    if (const MoneyAdventureData* ladder =
            TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetMoneyAdventureData(StreakProperty::MoneyModeEnum)) {
        SetBoosterAmount(*ladder);
    } else {
        SetBoosterAmount({});
    }
}

void BoosterManager::SetBoosterAmount(const MoneyAdventureData& data) {
    // The amounts go in the order erase, bomb, one-tile, reroll; keep it when editing, since a
    // swap would give one booster the count of another.
    boosterAmounts =
        BoosterRules::StartingStock(data.EraseAmount, data.BombAmount, data.OneTileAmount, data.RerollAmount);
    UpdateBooster();
}

void BoosterManager::SetSavedBoosterAmount() {
    boosterAmounts = BoosterRules::SavedStock(TQSaveData::Ins()->BoosterAmounts);
    UpdateBooster();
}

void BoosterManager::UseBooster(BoosterType type) {
    // The stock is lowered before UpdateBooster runs, so the buttons already show the new count.
    BoosterRules::Use(boosterAmounts, type);
    TQSaveData::Ins()->OnUseItem();
    TrackingHandler::SendUseBooster(BoosterName(type));
    UpdateBooster();
}

void BoosterManager::AddBooster(BoosterType type) {
    BoosterRules::Add(boosterAmounts, type);
    // A booster is got by a rewarded ad: a run's is written at once, as the ad is.
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (game && game->PlayMode == PlayMode::Adventure) {
        const Ref<TQSaveData> save = TQSaveData::Ins();
        save->BoosterAmounts = boosterAmounts;
        save->Save();
    }
    // In Adventure a gain is thus saved twice: at once above, and again with the board after the
    // delay if the game is still running.
    UpdateBooster();
}

void BoosterManager::UpdateBooster() {
    for (const Ref<Booster>& booster : boosters) booster->UpdateAmount(boosterAmounts[booster->Type()]);
    // The running mode's slot: a Classic game keeps its own board (the Adventure slot stays as it was).
    Tween::Delay(this, 0.2f, [] {
        // The game is looked up when the delay ends, not when it is set, so one that has ended or
        // gone within the 0.2 s is not saved.
        const Ref<GameplayManager> game = GameplayManager::Ins();
        if (game && game->IsInGame) game->SaveBoard();
    });
}

// Gives the first button of that type, or null when the bar has none; callers have to test the
// result.
Ref<Booster> BoosterManager::Find(BoosterType type) const {
    for (const Ref<Booster>& booster : boosters)
        if (booster->Type() == type) return booster;
    return nullptr;
}

// Switches erase mode in both directions. While it is on, the overlay shows, the shapes pulse,
// their squares take taps and the pieces' own graphics do not; turning it off reverses this, so a
// step added to one direction needs its counterpart in the other.
void BoosterManager::EnableEraseShape(bool on) {
    if (overlay) overlay->SetActive(on);
    const Ref<Node> barParent = on ? behindOverlay : initParent;
    // The local pose is kept, so the bar sits at the same offset under either parent. If the
    // chosen parent is not set, the bar stays where it is.
    if (canvasGroup && barParent) canvasGroup->GetNode().SetParent(barParent, Keep::LocalPose);
    if (const Ref<BoardManager> board = BoardManager::Ins()) {
        for (const Ref<Shape>& shape : board->Shapes()) {
            // The squares take the tap that chooses the shape to erase.
            for (const Ref<ShapeSquare>& square : shape->CurrentShape())
                if (const Ref<Graphic> image = square->GetNode().Get<Graphic>()) image->raycastTarget = on;
            if (on) {
                // Running tweens are stopped before the scale is read, so they cannot fight the
                // pulse. A shape at scale 0.5 swings between 0.5 and 0.6, half a second each way.
                Tween::Kill(shape->GetNode());
                const Vec3 scale = shape->GetNode().LocalScale();
                Tween::Scale(shape->GetNode(), scale * 1.2f, 0.5f).Ease(Ease::InOutSine).Yoyo();
            } else {
                // This is the identity rotation, written with w first.
                shape->GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
                shape->BackToScale();
            }
        }
    }
    // The pieces' own touch areas stand aside so that a tap reaches their squares.
    for (const Ref<Graphic>& image : shapeImages) image->raycastTarget = !on;
}

// With an erase button on the bar, leaving the mode goes through that button and the function
// returns; the direct reset at the end runs only without one.
void BoosterManager::DisableEraseShape() {
    if (const Ref<Booster> erase = Find(BoosterType::EraseShape)) {
        if (const Ref<BoosterEraseShape> button = erase.As<BoosterEraseShape>()) {
            button->BackToInitScale();
            return;
        }
    }
    BoosterTypeUsing = BoosterType::None;
    EnableEraseShape(false);
}

void BoosterManager::CheckHoverBomb() {
    if (!BombDragging) return;
    const Ref<BoardManager> board = BoardManager::Ins();
    const TileAddress cell = board->GetIndexRowColByTransform(BombDragging->GetNode());
    // Off the board the remembered cell is forgotten too; otherwise coming back to the same cell
    // would count as no move and show no preview.
    if (cell.rowIndex < 0 || cell.columnIndex < 0) {
        ClearLastHover();
        lastRow = lastCol = -1;
        return;
    }
    // This runs every frame, so a bomb that stays over one cell leaves the marks alone.
    if (cell.rowIndex == lastRow && cell.columnIndex == lastCol) return;
    // The old marks go before the new ones are set, because the two areas can share tiles and
    // clearing afterwards would wipe fresh marks.
    ClearLastHover();
    for (const TileAddress& at :
         BoosterRules::BombArea(cell.rowIndex, cell.columnIndex, board->RowCount(), board->ColumnCount())) {
        const Ref<Tile> tile = board->Context().At(at.rowIndex, at.columnIndex);
        tile->SetVirtualBomb(true);
        lastHoverTiles.push_back(tile);
    }
    lastRow = cell.rowIndex;
    lastCol = cell.columnIndex;
}

void BoosterManager::ClearLastHover() {
    for (const Ref<Tile>& tile : lastHoverTiles)
        if (tile) tile->SetVirtualBomb(false);
    lastHoverTiles.clear();
}

// Handles the release of the bomb: it blasts the occupied tiles of the area, then sends the bomb
// home whether or not it hit anything.
void BoosterManager::CheckBombPlace() {
    if (!BombDragging) return;
    ClearLastHover();
    const Ref<BoardManager> board = BoardManager::Ins();
    const TileAddress cell = board->GetIndexRowColByTransform(BombDragging->GetNode());
    std::vector<Ref<Tile>> hit;
    const Ref<EffectManager> effects = EffectManager::Ins();
    for (const TileAddress& at :
         BoosterRules::BombArea(cell.rowIndex, cell.columnIndex, board->RowCount(), board->ColumnCount())) {
        const Ref<Tile> tile = board->Context().At(at.rowIndex, at.columnIndex);
        // Empty tiles do not count as hits, so a drop over empty cells alone costs no booster and
        // gives no score, sound or shake.
        if (!tile->SquareOccupied) continue;
        if (effects) {
            effects->RequireBreakTile(tile->GetSpriteActive(), board->GetNode(), tile->GetNode().Position(),
                                      tile->GetNode().Size());
        }
        hit.push_back(tile);
    }
    if (!hit.empty()) {
        UseBooster(BoosterType::Bomb);
        ScoreManager::Ins()->OnBombUsed(hit);
        SoundManager::Play(&SoundManager::breakTile);
        GameEvents::shakeCam(ShakeParam{3 * TevrinQuassConfig::Ins()->GameplayConfig->InitSeverity, true, true});
        // The tiles are emptied last: the break effect above reads their active sprites, and the
        // score is given them while they are still occupied.
        for (const Ref<Tile>& tile : hit) tile->ResetSquare();
    }
    // The bomb is sent home before the pointer is cleared, as nothing here could reach it
    // afterwards.
    BombDragging->ReturnHome();
    BoosterTypeUsing = BoosterType::None;
    BombDragging = nullptr;
    lastRow = lastCol = -1;
}

void BoosterManager::CheckReCreateShape() {
    if (const Ref<Booster> oneTile = Find(BoosterType::OneTile)) {
        if (const Ref<BoosterOneTille> button = oneTile.As<BoosterOneTille>()) button->CheckReCreateTile();
    }
}

void BoosterManager::OnEndGame() {
    if (BombDragging) {
        ClearLastHover();
        BombDragging->Cancel();
        BombDragging = nullptr;
        lastRow = lastCol = -1;
    }
    // Erase mode is tested before the type is reset on the next line; in the other order the
    // overlay and the pulsing shapes would stay.
    if (BoosterTypeUsing == BoosterType::EraseShape) DisableEraseShape();
    BoosterTypeUsing = BoosterType::None;
}

} // namespace tevrinquass
