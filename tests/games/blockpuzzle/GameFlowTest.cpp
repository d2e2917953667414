// The game on its real scene: the turn flow, the end of a game, the payout guards and the purchases.
#include <fmt/format.h>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/blockpuzzle/audio/VibrationManager.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoardOutlineRenderer.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/boosters/Booster.h"
#include "games/blockpuzzle/effects/BoardGlow.h"
#include "games/blockpuzzle/effects/CameraShake.h"
#include "games/blockpuzzle/effects/IconEffects.h"
#include "games/blockpuzzle/effects/OutlineFade.h"
#include "games/blockpuzzle/effects/PraiseEffects.h"
#include "games/blockpuzzle/effects/StarScoreEffect.h"
#include "games/blockpuzzle/effects/StartTargetAdventureAnim.h"
#include "games/blockpuzzle/effects/TileEffects.h"
#include "games/blockpuzzle/effects/UIItemTarget.h"
#include "games/blockpuzzle/effects/VictoryEffect.h"
#include "games/blockpuzzle/effects/WelldoneEffect.h"
#include "games/blockpuzzle/ladder/MilestoneReward.h"
#include "games/blockpuzzle/ladder/StreakManager.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/ladder/TQStreakPopup.h"
#include "games/blockpuzzle/popups/PopupCollectMoney.h"
#include "games/blockpuzzle/popups/PopupEndGame.h"
#include "games/blockpuzzle/popups/PopupExtras.h"
#include "games/blockpuzzle/popups/PopupFakeLoading.h"
#include "games/blockpuzzle/popups/PopupRemind.h"
#include "games/blockpuzzle/popups/PopupWatchAds.h"
#include "games/blockpuzzle/screens/IAPPurchaseHandler.h"
#include "games/blockpuzzle/screens/MainMenu.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"
#include "games/blockpuzzle/screens/UIBackgroundModifier.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "games/blockpuzzle/shapes/ShapeSpawner.h"
#include "platform/device/Haptics.h"
#include "tests/support/Harness.h"
#include "tests/support/LadderLayout.h"

namespace tevrinquass {
namespace {

class GameFlow : public testing::Test {
protected:
    void SetUp() override {
        Finish(Scenes::Load("TevrinQuass"));
        Instantiate("app/shell/services");
        RunFrames(2);
    }

    // Into a game of the mode, as the ladder's start or the Classic button leads in.
    void Enter(PlayMode mode, bool newRun = true) {
        GameplayManager::Ins()->PlayMode = mode;
        if (mode == PlayMode::Adventure && newRun) StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
        GameEventBus::Send("GoToTQGameplay");
        RunUntil([] { return BoardManager::Ins() && GameplayManager::Ins()->CurrentShapeCount == 3; });
        // The slots grow in once the level's intro has played.
        RunUntil([] { return Slot(0)->GetNode().Parent()->LocalScale().x >= 1; });
        RunSeconds(0.2f);
    }

    static Ref<Shape> Slot(int slot) { return BoardManager::Ins()->Shapes().at(static_cast<size_t>(slot)); }

    // Holds the slot's shape with its first square over the cell, as a finger does.
    static void Hold(int slot, int row, int column) {
        const Ref<Shape> shape = Slot(slot);
        shape->GetNode().SetLocalScale(1);
        const Node& tile = BoardManager::Ins()->Context().At(row, column)->GetNode();
        const Node& square = shape->CurrentShape().front()->GetNode();
        shape->GetNode().SetPosition(shape->GetNode().Position() + tile.Position() - square.Position());
        GameplayManager::Ins()->DraggingShape = shape;
    }

    // A cell where the slot's shape fits, with its first square's cell.
    static std::optional<TileAddress> FreeSpot(int slot) {
        const Ref<Shape> shape = Slot(slot);
        const BoardMatrix board = BoardManager::Ins()->Matrix();
        const TileAddress first = shape->CurrentShapeData()->Squares().front();
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if (CanPlace(board, *shape->CurrentShapeData(), row, column)) {
                    return TileAddress{row + first.rowIndex, column + first.columnIndex};
                }
            }
        }
        return std::nullopt;
    }

    static void Drop(int slot) {
        const std::optional<TileAddress> spot = FreeSpot(slot);
        ASSERT_TRUE(spot);
        Hold(slot, spot->rowIndex, spot->columnIndex);
        BoardManager::Ins()->OnPlaceOnGrid();
    }

    // An empty board but for its bottom row, full except for the cells that slot 0's shape fills when it stands in
    // the bottom left corner; the row of the board where the shape's top row then stands.
    static int EmptyButTheBottomRowForSlotZero() {
        BoardManager& board = *BoardManager::Ins();
        const ShapeData& shape = *Slot(0)->CurrentShapeData();
        const int top = 8 - shape.rows;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) board.Context().At(row, column)->ResetSquare();
        }
        for (int column = 0; column < 8; ++column) {
            if (!shape(7 - top, column)) board.Context().At(7, column)->ActivateSquare();
        }
        return top;
    }

    // Drops the slot's shape in the bottom left corner of an emptied board whose bottom row it completes.
    static void DropCompletingTheBottomRow(int slot) {
        BoardManager& board = *BoardManager::Ins();
        const ShapeData& shape = *Slot(slot)->CurrentShapeData();
        const int top = 8 - shape.rows;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) board.Context().At(row, column)->ResetSquare();
        }
        for (int column = 0; column < 8; ++column) {
            if (!shape(7 - top, column)) board.Context().At(7, column)->ActivateSquare();
        }
        const TileAddress first = shape.Squares().front();
        Hold(slot, top + first.rowIndex, first.columnIndex);
        board.OnPlaceOnGrid();
    }

    // Drops the slot's shape in the bottom left corner of a board whose only tiles fill the rest of its rows, so that
    // the drop empties the board, or leaves the top left tile.
    static void DropClearingTheBoard(int slot, bool leaveATile = false) {
        BoardManager& board = *BoardManager::Ins();
        const ShapeData& shape = *Slot(slot)->CurrentShapeData();
        const int top = 8 - shape.rows;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const bool filled = row >= top && !shape(row - top, column);
                if (filled) {
                    board.Context().At(row, column)->ActivateSquare();
                } else {
                    board.Context().At(row, column)->ResetSquare();
                }
            }
        }
        if (leaveATile) board.Context().At(0, 0)->ActivateSquare();
        const TileAddress first = shape.Squares().front();
        Hold(slot, top + first.rowIndex, first.columnIndex);
        board.OnPlaceOnGrid();
    }

    template <class T>
    static int Shown() {
        return static_cast<int>(World::FindAll<T>().size());
    }
};

TEST_F(GameFlow, TwoDropsInsideTheEndTestsWindowWinALevelOnce) {
    Enter(PlayMode::Adventure);
    ScoreManager::Ins()->CheatAddScore(10'000);
    Drop(0);
    Drop(1);
    // The banner and the well-done panel play before the popup opens.
    RunSeconds(7);

    EXPECT_EQ(StreakProperty::CurrentStreak, 1);
    EXPECT_EQ(Shown<PopupEndAdventure>(), 1);
}

TEST_F(GameFlow, ALaterEntryStartsAgainOnTheShownScreenAndOffersItsShapes) {
    Enter(PlayMode::Classic);
    GameEventBus::Send("GoToTQMainMenu");
    RunSeconds(1);
    World::Find<MainMenu>()->ClassicMode();
    RunSeconds(2.5f);

    const Node& offer = *Slot(0)->GetNode().Parent();
    EXPECT_FLOAT_EQ(offer.LocalScale().x, 1);
    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 3);
}

TEST_F(GameFlow, AClassicGameLeavesTheLadderRunAlone) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M1M);
    TQSaveData::Ins()->SetHasProgress(false);
    Enter(PlayMode::Classic);
    Drop(0);
    RunSeconds(1);

    const Ref<TQSaveData> save = TQSaveData::Ins();
    EXPECT_FALSE(save->HasProgress);
    EXPECT_FALSE(save->IsInGame);
    EXPECT_EQ(save->MoneyModeEnum, MoneyModeEnum::M1M);
}

TEST_F(GameFlow, ALossSendsAHeldShapeHomeSoThatAReviveCanMoveAnother) {
    Enter(PlayMode::Adventure);
    Hold(0, 0, 0);
    BoardManager::Ins()->CheatLose();
    EXPECT_FALSE(GameplayManager::Ins()->DraggingShape);
    RunUntil([] { return Shown<PopupWatchAds>() == 1; });

    const Ref<PopupWatchAds> revive = World::Find<PopupWatchAds>();
    revive->OnWatchAdsReward();
    revive->OnWatchAdsReward();
    RunSeconds(1);
    EXPECT_TRUE(GameplayManager::Ins()->IsInGame);
    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 3);
    Drop(1);
    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 2);
}

TEST_F(GameFlow, TheDropScoresTheLinesItCompletesNotThoseOfTheLastPreview) {
    Enter(PlayMode::Classic);
    BoardManager& board = *BoardManager::Ins();
    const ShapeData& shape = *Slot(0)->CurrentShapeData();
    const int top = EmptyButTheBottomRowForSlotZero();
    const TileAddress first = shape.Squares().front();
    // Held there for a frame, the preview completes the row; then the shape moves and drops at the top in the frame
    // of its release.
    Hold(0, top + first.rowIndex, first.columnIndex);
    RunFrames(1);
    Hold(0, first.rowIndex, first.columnIndex + 8 - shape.columns);
    board.OnPlaceOnGrid();

    EXPECT_TRUE(board.Scored().all.empty());
    EXPECT_EQ(board.Matrix().CountOccupied(),
              8 -
                  static_cast<int>(
                      std::ranges::count_if(shape.Squares(), [&](TileAddress a) { return a.rowIndex == 7 - top; })) +
                  shape.GetCountNode());
}

// Held where it completes a line, a gem square puts its own picture on its cell's highlight, and a plain square
// takes the highlight's colour.
TEST_F(GameFlow, AHeldGemSquareShowsItselfOnTheLineItCompletes) {
    Enter(PlayMode::Classic);
    BoardManager& board = *BoardManager::Ins();
    const ShapeData& shape = *Slot(0)->CurrentShapeData();
    const int top = EmptyButTheBottomRowForSlotZero();
    const std::vector<Ref<ShapeSquare>>& squares = Slot(0)->CurrentShape();
    const std::vector<TileAddress> cells = shape.Squares();
    size_t gem = 0;
    while (cells[gem].rowIndex != 7 - top) ++gem;
    squares[gem]->SetGoalItem(GoalItemType::GemBlue);
    const TileAddress first = cells.front();
    Hold(0, top + first.rowIndex, first.columnIndex);
    RunFrames(1);
    const Ref<Node> highlight = board.Context().At(7, cells[gem].columnIndex)->GetNode().FindChild("HighLight");
    ASSERT_TRUE(highlight->IsActiveSelf());
    EXPECT_EQ(highlight->Get<Image>()->GetSprite(), squares[gem]->GetCurrentSprite());
    EXPECT_NE(squares[gem]->GetCurrentSprite(), Slot(0)->CurrentTileColor()->Tile);
}

TEST_F(GameFlow, TheOneTileBoostersPieceSpendsTheBoosterAndLeavesTheOfferWhole) {
    Enter(PlayMode::Adventure);
    const int stock = BoosterManager::Amounts()[BoosterType::OneTile];
    ASSERT_GT(stock, 0);
    const Ref<Node> piece = Node::Create("OneTile", *Slot(0)->GetNode().Parent());
    GameplayManager::Ins()->DraggingShape = piece->Add<ShapeBooster>();
    GameplayManager::Ins()->OnPlaceShapeSuccess();

    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 3);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::OneTile], stock - 1);
    EXPECT_FALSE(GameplayManager::Ins()->DraggingShape);
}

TEST_F(GameFlow, LinesOnTwoDropsRunTheComboSoundsOn) {
    Enter(PlayMode::Classic);
    DropCompletingTheBottomRow(0);
    EXPECT_EQ(ScoreManager::Ins()->State().comboSoundIdx, 0);
    DropCompletingTheBottomRow(1);
    EXPECT_EQ(ScoreManager::Ins()->State().comboSoundIdx, 1);
}

TEST_F(GameFlow, ADropThatEmptiesTheBoardIsPraisedAfterItsOtherWords) {
    Enter(PlayMode::Classic);
    const Ref<Node> listener = Node::Create("Listener");
    int allClear = 0;
    GameEvents::allClearEffect.Add(listener, [&allClear] { ++allClear; });
    DropClearingTheBoard(0);
    ASSERT_EQ(BoardManager::Ins()->Matrix().CountOccupied(), 0);
    // The praise of the drop's lines and combo come first.
    RunSeconds(0.3f);
    EXPECT_EQ(allClear, 0);
    RunSeconds(3);
    EXPECT_EQ(allClear, 1);

    // A drop that leaves a tile is no all clear.
    DropClearingTheBoard(1, true);
    RunSeconds(4);
    EXPECT_EQ(allClear, 1);
    GameEvents::allClearEffect.Remove(listener);
}

// An ad may leave the time scale changed; each end and ladder popup sets it back one frame after it opens.
TEST_F(GameFlow, EveryEndPopupRunsAtNormalSpeedFromItsSecondFrame) {
    const auto classicLoss = [] {
        BoardManager::Ins()->CheatLose();
        RunUntil([] { return Shown<PopupWatchAds>() == 1; });
        Time::SetScale(0.5f);
        World::Find<PopupWatchAds>()->OnDontWatchAds();
        return [] { return Shown<PopupEndClassic>() == 1; };
    };
    const auto win = [] {
        ScoreManager::Ins()->CheatWin();
        Time::SetScale(0.5f);
        return [] { return Shown<PopupEndAdventure>() == 1; };
    };
    const auto stop = [] {
        Time::SetScale(0.5f);
        GameplayManager::Ins()->StopGame();
        return [] { return Shown<Feature::Streak::StreakPopup>() > 0; };
    };
    struct Case {
        const char* name;
        PlayMode mode;
        std::function<std::function<bool()>()> end;
    };
    for (const Case& c : {Case{"classic loss", PlayMode::Classic, classicLoss}, Case{"win", PlayMode::Adventure, win},
                          Case{"stop", PlayMode::Adventure, stop}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Enter(c.mode);
        RunUntil(c.end());
        EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
        RunFrames(2);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        Time::SetScale(1);
    }
}

// A new offer is on the disk before anything is dropped, so that a restart cannot draw it again.
TEST_F(GameFlow, ANewOfferIsWrittenAtOnceWithItsSound) {
    Enter(PlayMode::Adventure);
    const auto onDisk = [] {
        std::vector<int> slots;
        const Value stored = zelto::LocalData::Stored<BoardSaveData>();
        for (const Value& slot : stored["AdventureSave"]["shapesSaveData"].Items())
            slots.push_back(slot["shapeIndex"].AsInt(-1));
        return slots;
    };
    const auto shown = [] {
        std::vector<int> slots;
        for (const ShapeSaveData& slot : BoardManager::Ins()->Snapshot().shapesSaveData)
            slots.push_back(slot.shapeIndex);
        return slots;
    };
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(onDisk(), shown());
    for (int offer = 0; offer < 3; ++offer) {
        GameEvents::onNeedCreateShapes(ShapeSpawnType::TwoBeauty);
        EXPECT_EQ(onDisk(), shown());
        const auto playing = Audio::Playing();
        EXPECT_TRUE(std::ranges::any_of(playing, [](const Ref<Sound>& sound) {
            return sound->Clip().Id() == std::string("TevrinQuass/pickupTileFx");
        }));
        RunSeconds(0.3f);
    }
}

// Each game starts on a stock: a run in progress its saved one, else the money mode's starting amounts, whatever the
// last run left.
TEST_F(GameFlow, EachGameStartsOnTheRunsStockOrTheStartingOne) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const Ref<TQSaveData> save = TQSaveData::Ins();
    save->BoosterAmounts = BoosterAmounts{{BoosterType::Bomb, 2}, {BoosterType::EraseShape, 0}};
    save->Save();
    Enter(PlayMode::Adventure, false);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::Bomb], 2);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::EraseShape], 0);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::Reroll], 0);
    EXPECT_EQ(World::FindAll<BoosterBomb>().at(0)->Amount, 2);

    // The run is over; a Classic game starts on the starting amounts and leaves the run's stock alone.
    save->SetHasProgress(false);
    const BoosterAmounts runs = *save->BoosterAmounts;
    GameplayManager::Ins()->PlayMode = PlayMode::Classic;
    BoardManager::Ins()->RestartLevel();
    RunSeconds(1);
    const MoneyAdventureData& ladder =
        *TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetMoneyAdventureData(MoneyModeEnum::M500K);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::Bomb], ladder.BombAmount);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::EraseShape], ladder.EraseAmount);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::Reroll], ladder.RerollAmount);
    EXPECT_EQ(BoosterManager::Amounts()[BoosterType::OneTile], ladder.OneTileAmount);
    BoosterManager::Ins()->UseBooster(BoosterType::Bomb);
    RunSeconds(0.5f);
    EXPECT_EQ(*save->BoosterAmounts, runs);
}

// A level of score and gems plays no intro, and its card is put away rather than left over the board.
TEST_F(GameFlow, AScoreAndGemsLevelPutsItsIntroCardAway) {
    Enter(PlayMode::Adventure);
    const Ref<Node> card = &World::FindAll<StartTargetAdventureAnim>().at(0)->GetNode();
    card->FindDescendant("Overlay")->SetActive(true);
    TargetData both;
    both.TargetType = static_cast<int>(TargetType::Both);
    both.score = 100;
    EffectManager::Ins()->PlayAnimStartTarget(&both);
    RunSeconds(3);
    EXPECT_FALSE(card->FindDescendant("Overlay")->IsActive());
    EXPECT_FALSE(card->FindDescendant("IntroGems")->IsActive());
}

TEST_F(GameFlow, AnAddedBoosterIsWrittenAtOnce) {
    Enter(PlayMode::Adventure);
    const auto stored = [] { return zelto::LocalData::Stored<TQSaveData>()["BoosterAmounts"]["Bomb"].AsInt(-1); };
    const int bombs = stored();
    ASSERT_GE(bombs, 0);
    BoosterManager::Ins()->AddBooster(BoosterType::Bomb);
    EXPECT_EQ(stored(), bombs + 1);
    EXPECT_FALSE(TQSaveData::Ins()->dirty);
}

// The bomb blasts the occupied cells of its 3 x 3 and spends one only when it hits something.
TEST_F(GameFlow, TheBombClearsWhatItHitsAndSpendsOnlyThen) {
    Enter(PlayMode::Adventure);
    BoosterManager& boosters = *BoosterManager::Ins();
    BoardManager& board = *BoardManager::Ins();
    const Ref<Bomb> bomb = World::FindAll<Bomb>().at(0);
    const auto stock = [] { return BoosterManager::Amounts()[BoosterType::Bomb]; };
    boosters.AddBooster(BoosterType::Bomb);
    struct Case {
        const char* what;
        TileAddress at;
        std::vector<TileAddress> filled;
        int spent;
    };
    const Case cases[] = {
        {"a corner reaches four cells", {0, 0}, {{0, 0}, {1, 1}, {2, 2}, {0, 2}}, 1},
        {"an edge reaches six", {0, 4}, {{0, 3}, {1, 5}, {2, 4}}, 1},
        {"nothing under it costs nothing", {4, 4}, {{0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) board.Context().At(row, column)->ResetSquare();
        }
        for (const TileAddress& cell : c.filled) board.Context().At(cell.rowIndex, cell.columnIndex)->ActivateSquare();
        const int before = stock();
        bomb->GetNode().SetPosition(board.Context().At(c.at.rowIndex, c.at.columnIndex)->GetNode().Position());
        boosters.BombDragging = bomb;
        boosters.BoosterTypeUsing = BoosterType::Bomb;
        boosters.CheckBombPlace();
        EXPECT_EQ(stock(), before - c.spent);
        for (const TileAddress& cell : c.filled) {
            const bool reached =
                std::abs(cell.rowIndex - c.at.rowIndex) <= 1 && std::abs(cell.columnIndex - c.at.columnIndex) <= 1;
            EXPECT_EQ(board.Context().At(cell.rowIndex, cell.columnIndex)->SquareOccupied, !reached);
        }
        EXPECT_FALSE(boosters.BombDragging);
        EXPECT_EQ(boosters.BoosterTypeUsing, BoosterType::None);
        RunSeconds(0.3f);
    }
}

// A Classic game writes its own slot when the stock changes; the Adventure slot is left as it was.
TEST_F(GameFlow, AClassicBoosterChangeSavesTheClassicBoard) {
    Enter(PlayMode::Classic);
    BoardSaveData::Ins()->ClearAll();
    BoosterManager::Ins()->AddBooster(BoosterType::Reroll);
    RunSeconds(0.3f);
    EXPECT_TRUE(BoardSaveData::Ins()->GetClassic());
    EXPECT_FALSE(BoardSaveData::Ins()->HasAdventure());
}

// A reroll onto a board where nothing fits ends the game, as a placement's would.
TEST_F(GameFlow, ARerollThatLeavesNoFitLosesTheGame) {
    Enter(PlayMode::Adventure);
    BoardManager& board = *BoardManager::Ins();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) board.Context().At(row, column)->ActivateSquare();
    }
    const Ref<BoosterReroll> reroll = World::FindAll<BoosterReroll>().at(0);
    BoosterManager::Ins()->AddBooster(BoosterType::Reroll);
    reroll->OnClickUse();
    RunSeconds(0.5f);
    EXPECT_FALSE(GameplayManager::Ins()->IsInGame);
}

// The shape tapped in erase mode breaks where it stands, square by square, with the break's sound.
TEST_F(GameFlow, AnErasedShapeBreaksWithItsSound) {
    Enter(PlayMode::Classic);
    BoosterManager& boosters = *BoosterManager::Ins();
    ASSERT_GT(BoosterManager::Amounts()[BoosterType::EraseShape], 0);
    const Ref<Shape> shape = Slot(1);
    std::vector<Sprite> squares;
    for (const Ref<ShapeSquare>& square : shape->CurrentShape()) squares.push_back(square->GetCurrentSprite());
    World::FindAll<BoosterEraseShape>().at(0)->OnClickUseBooster();
    ASSERT_EQ(boosters.BoosterTypeUsing, BoosterType::EraseShape);
    PointerEvent tap;
    static_cast<PressHandler&>(*shape).OnPointerClick(tap);

    EXPECT_TRUE(shape->CurrentShape().empty());
    std::vector<Sprite> falling;
    for (Node* child : EffectManager::Ins()->GetNode().Children()) {
        if (const Ref<TileFallEffect> fall = child->Get<TileFallEffect>(); fall && child->IsActive())
            falling.push_back(child->Get<Image>()->GetSprite());
    }
    EXPECT_EQ(falling, squares);
    const auto playing = Audio::Playing();
    EXPECT_TRUE(std::ranges::any_of(
        playing, [](const Ref<Sound>& sound) { return sound->Clip().Id() == std::string("TevrinQuass/breakTile"); }));
}

// Each drop sounds: a set-down without a line, a single line, and a line that carries a combo on.
TEST_F(GameFlow, EachDropSoundsByItsLines) {
    Enter(PlayMode::Classic);
    const auto sounds = [](const char* name) {
        const auto playing = Audio::Playing();
        return std::ranges::any_of(playing, [name](const Ref<Sound>& sound) {
            return sound->Clip().Id() == std::string("TevrinQuass/") + name;
        });
    };
    Drop(0);
    EXPECT_TRUE(sounds("putTilesFx"));
    RunSeconds(1);
    DropCompletingTheBottomRow(1);
    EXPECT_TRUE(sounds("normalScoredFx"));
    RunSeconds(1);
    DropCompletingTheBottomRow(2);
    EXPECT_TRUE(sounds("combo1"));
}

// The revive gives the shapes that its offer showed, in the colours shown, and sounds as it comes and as it pays.
TEST_F(GameFlow, TheReviveGivesTheShapesItShowed) {
    Enter(PlayMode::Classic);
    const std::vector<const ShapeData*> shapes = ShapeSpawner::Ins()->GetShapeWatchAds();
    const Ref<PopupWatchAds> popup = PopupWatchAds::Show(shapes,
                                                         [shapes](const std::vector<const TileColor*>& colours) {
                                                             ShapeSpawner::Ins()->SpawnShapeWatchAds(shapes, colours);
                                                         },
                                                         {});
    RunSeconds(1);
    const auto sounds = [](const char* name) {
        const auto playing = Audio::Playing();
        return std::ranges::any_of(playing, [name](const Ref<Sound>& sound) {
            return sound->Clip().Id() == std::string("TevrinQuass/") + name;
        });
    };
    EXPECT_TRUE(sounds("adsAppear"));
    std::map<std::string, const TileColor*> shown;
    for (const Ref<ShapeRevive>& revive : World::FindAll<ShapeRevive>())
        shown[revive->GetNode().Name()] = revive->CurrentTileColor();
    popup->OnWatchAdsReward();
    EXPECT_TRUE(sounds("adsAfter"));
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Slot(slot)->CurrentShapeData(), shapes.at(static_cast<size_t>(slot)));
        EXPECT_EQ(Slot(slot)->CurrentTileColor(), shown.at("Revive" + std::to_string(slot)));
        EXPECT_TRUE(Slot(slot)->CurrentTileColor());
    }
    RunSeconds(1);
    EXPECT_FALSE(sounds("adsAppear"));
}

namespace {

// A look of a row of the rung list.
float LookAlpha(const Ref<UIMilestone>& row, std::string_view look) {
    return row->GetNode().FindChild(look)->Get<Image>()->GetColor().a;
}

} // namespace

// Money on the ladder's screens shows every digit, also from a million on.
TEST_F(GameFlow, TheStopDialogShowsEveryDigitOfItsRungs) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M10M);
    const std::vector<MilestoneData>& rungs = *StreakProperty::GetMilestoneDatas();
    StreakProperty::CurrentStreak = static_cast<int>(rungs.size()) - 1;
    const int top = rungs.back().Money;
    ASSERT_GE(top, 1'000'000);
    PopupRemind::Show({}, {});
    RunSeconds(1);
    std::string grouped = std::to_string(top);
    for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(static_cast<size_t>(at), ",");
    const auto labels = World::FindAll<Label>();
    EXPECT_TRUE(
        std::ranges::any_of(labels, [&grouped](const Ref<Label>& label) { return label->Text() == "$" + grouped; }));
}

// The stop dialog puts the rung that a stop pays in a row of the rung list with its marker on, the safe rung in gold,
// and a row of no rung, "$ 0", when a stop pays nothing.
TEST_F(GameFlow, TheStopDialogShowsTheRungAStopPaysInARungRow) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M10M);
    const int top = static_cast<int>(StreakProperty::GetMilestoneDatas()->size()) - 1;
    bool sawSafeRung = false;
    for (const int streak : {0, 1, top}) {
        SCOPED_TRACE(streak);
        StreakProperty::CurrentStreak = streak;
        const MilestoneData* paid = StreakProperty::GetCurrentCheckPointBelow(true);
        const Ref<PopupRemind> popup = PopupRemind::Show({}, {});
        RunSeconds(1);
        const auto row = popup->GetNode().FindDescendant("Pays")->Get<UIMilestone>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Data(), paid);
        EXPECT_EQ(row->IsAnchorPoint, paid && paid->IsAnchorPoint);
        EXPECT_EQ(LookAlpha(row, "Marker"), paid ? 1 : 0);
        if (!paid) EXPECT_EQ(row->GetNode().FindChild("Amount")->Get<Label>()->Text(), "$ 0");
        sawSafeRung = sawSafeRung || (paid && paid->IsAnchorPoint);
        popup->Hide();
        RunSeconds(2);
    }
    EXPECT_TRUE(sawSafeRung);
}

// The stop dialog's confirmation comes in over 0.2 s in place of its native ad, and goes back the same way.
TEST_F(GameFlow, TheStopConfirmationTakesTheNativeAdsPlace) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const Ref<PopupRemind> popup = PopupRemind::Show({}, {});
    RunSeconds(1);
    const Ref<Node> confirm = popup->GetNode().FindDescendant("Confirm");
    const Ref<Node> ad = popup->GetNode().FindDescendant("NativeAds");
    ASSERT_TRUE(confirm && ad);
    EXPECT_FALSE(confirm->IsActiveSelf());
    EXPECT_TRUE(ad->IsActiveSelf());
    popup->OnClickStop();
    EXPECT_TRUE(confirm->IsActiveSelf());
    EXPECT_FALSE(ad->IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(confirm->Get<CanvasGroup>()->GetColor().a, 1);
    popup->OnClickBackToContinue();
    RunSeconds(0.1f);
    EXPECT_TRUE(confirm->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(confirm->IsActiveSelf());
    EXPECT_TRUE(ad->IsActiveSelf());
}

// A block placed with a like pops its colour's like icon over it, which a reset takes away; play places none.
TEST_F(GameFlow, ALikedBlockPopsItsColoursLikeIcon) {
    Enter(PlayMode::Classic);
    Tile& tile = *BoardManager::Ins()->Context().At(0, 0);
    const TileColor& colour = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites.back();
    const Ref<Node> like = tile.GetNode().FindChild("Like");
    ASSERT_TRUE(like);
    EXPECT_FALSE(like->IsActiveSelf());
    tile.ResetSquare();
    tile.ActivateSquare(&colour, false);
    EXPECT_FALSE(like->IsActiveSelf());
    tile.ActivateSquare(&colour, true);
    EXPECT_TRUE(like->IsActiveSelf());
    EXPECT_EQ(like->FindChild("Icon")->Get<Image>()->GetSprite(), colour.LikeIcon);
    tile.ResetSquare();
    EXPECT_FALSE(like->IsActiveSelf());
}

// A game that ends takes back a held bomb and leaves erase mode: nothing is spent after it.
TEST_F(GameFlow, TheEndOfAGameReturnsTheBombAndCancelsErase) {
    Enter(PlayMode::Adventure);
    BoosterManager& boosters = *BoosterManager::Ins();
    boosters.AddBooster(BoosterType::EraseShape);
    const Ref<Bomb> bomb = World::FindAll<Bomb>().at(0);
    const Vec3 home = bomb->GetNode().LocalPosition();
    bomb->GetNode().SetPosition(BoardManager::Ins()->Context().At(3, 3)->GetNode().Position());
    boosters.BombDragging = bomb;
    boosters.BoosterTypeUsing = BoosterType::Bomb;
    RunFrames(2);
    const Ref<BoosterEraseShape> erase = World::FindAll<BoosterEraseShape>().at(0);
    GameplayManager::Ins()->StopGame();
    EXPECT_FALSE(boosters.BombDragging);
    EXPECT_EQ(bomb->GetNode().LocalPosition(), home);
    EXPECT_FALSE(BoardManager::Ins()->Context().At(3, 3)->GetNode().FindChild("BombMark")->IsActive());

    // Erase entered just before the end is gone with it.
    boosters.BoosterTypeUsing = BoosterType::None;
    GameplayManager::Ins()->IsInGame = true;
    erase->OnClickUseBooster();
    ASSERT_EQ(boosters.BoosterTypeUsing, BoosterType::EraseShape);
    GameplayManager::Ins()->StopGame();
    EXPECT_EQ(boosters.BoosterTypeUsing, BoosterType::None);
    EXPECT_FALSE(World::FindAll<BoosterEraseShape>().at(0)->GetNode().Parent()->Name() == "FrontOverlay");
}

// A level that starts while its board is put away plays its intro once the board is back: the offer grows in.
TEST_F(GameFlow, ALevelStartedWhileItsBoardIsAwayGrowsItsOfferInOnceShown) {
    Enter(PlayMode::Classic);
    Node& board = BoardManager::Ins()->GetNode();
    BoardManager::Ins()->RestartLevel();
    board.SetActive(false);
    RunSeconds(1);
    board.SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(BoardManager::Ins()->ShapeContainer()->LocalScale(), Vec3(1));
}

// The run's manager lives on the mode's scene: a newer one takes its place and the older goes.
TEST_F(GameFlow, ANewerStreakManagerReplacesTheOlder) {
    const Ref<StreakManager> older = StreakManager::Ins();
    ASSERT_TRUE(older);
    const Ref<StreakManager> newer = older->GetNode().Add<StreakManager>();
    RunFrames(1);
    EXPECT_EQ(StreakManager::Ins().Get(), newer.Get());
    EXPECT_FALSE(older);
    newer->StartMode(MoneyModeEnum::M1M);
    EXPECT_TRUE(TQSaveData::Ins()->HasProgress);
    EXPECT_EQ(StreakProperty::MoneyModeEnum, MoneyModeEnum::M1M);
}

// The mode's sounds live on its scene: a newer manager takes the place of the older, whose music goes with it, and a
// sound asked for once no manager is left plays nothing.
TEST_F(GameFlow, ANewerSoundManagerReplacesTheOlderAndNoneLeftPlaysNothing) {
    const auto heard = [](std::string_view id) {
        return std::ranges::any_of(Audio::Playing(),
                                   [id](const Ref<Sound>& sound) { return sound->Clip().Id() == id; });
    };
    const Ref<SoundManager> older = SoundManager::Ins();
    ASSERT_TRUE(older);
    older->PlayBGMusic();
    EXPECT_TRUE(heard("TevrinQuass/BGMusic"));
    const Ref<SoundManager> newer = older->GetNode().Add<SoundManager>();
    newer->handClap = AudioClip::Find("TevrinQuass", "handClap");
    RunFrames(1);
    EXPECT_EQ(SoundManager::Ins().Get(), newer.Get());
    EXPECT_FALSE(older);
    EXPECT_FALSE(heard("TevrinQuass/BGMusic"));
    SoundManager::Play(&SoundManager::handClap);
    EXPECT_TRUE(heard("TevrinQuass/handClap"));

    newer->DestroyComponent();
    RunFrames(1);
    EXPECT_FALSE(SoundManager::Ins());
    SoundManager::Play(&SoundManager::loseFX);
    EXPECT_FALSE(heard("TevrinQuass/loseFX"));
}

// The ladder popup stands on the app's canvas: a Play that reaches it once the mode's scene is gone starts nothing
// and closes it.
TEST_F(GameFlow, APlayOnTheLadderAfterTheModeIsGoneStartsNothing) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const Ref<TQStreakPopup> popup = Feature::Streak::StreakPopup::Show({}).As<TQStreakPopup>();
    ASSERT_TRUE(popup);
    RunFrames(2);
    TQManager::Ins()->GetNode().Destroy();
    RunFrames(1);
    ASSERT_FALSE(TQManager::Ins());
    EXPECT_NO_THROW(popup->OnClickStartGame());
    EXPECT_NO_THROW(RunSeconds(1));
}

// A new run's intro speaks its lines in order, from the ladder's rule to the challenge of the first rung.
TEST_F(GameFlow, TheLadderIntroIsVoicedFromItsRuleToTheChallenge) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const Ref<TQStreakPopup> popup = Feature::Streak::StreakPopup::Show({}).As<TQStreakPopup>();
    ASSERT_TRUE(popup);
    std::vector<std::string> heard;
    const auto listen = [&heard] {
        for (const Ref<Sound>& sound : Audio::Playing()) {
            const std::string& id = sound->Clip().Id();
            if (id.starts_with("TevrinQuassVoice/") && std::ranges::find(heard, id) == heard.end()) heard.push_back(id);
        }
    };
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames(1);
        listen();
    }
    popup->OnClickStartGame();
    RunFrames(2);
    listen();
    const std::vector<std::string> expected{"mode500k",    "ruleMode0",   "points0",    "rule",
                                            "itemIntros0", "itemIntros3", "openGames2", "challenges0"};
    size_t at = 0;
    for (const std::string& line : expected) {
        const auto found =
            std::find(heard.begin() + static_cast<std::ptrdiff_t>(at), heard.end(), "TevrinQuassVoice/" + line);
        ASSERT_NE(found, heard.end()) << line << " not heard in its place";
        at = static_cast<size_t>(found - heard.begin());
    }
}

// The haptics switch gates every buzz, and each kind asks for its own length.
// Past the first rung the ladder popup speaks its idle line for the player's third of the ladder after 120 s, and
// again every interval, until it hides.
TEST_F(GameFlow, TheLadderPopupRepeatsItsIdleLineUntilItHides) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    StreakProperty::CurrentStreak = 4;
    const Ref<TQStreakPopup> popup = Feature::Streak::StreakPopup::Show({}).As<TQStreakPopup>();
    ASSERT_TRUE(popup);
    std::vector<const Sound*> lines;
    const auto listen = [&lines] {
        for (const Ref<Sound>& sound : Audio::Playing()) {
            if (sound->Clip().Id() == "TevrinQuassVoice/waits1" && std::ranges::find(lines, sound.Get()) == lines.end())
                lines.push_back(sound.Get());
        }
    };
    const auto runFor = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames(1);
            listen();
        }
    };
    runFor(119);
    EXPECT_TRUE(lines.empty());
    runFor(2);
    EXPECT_EQ(lines.size(), 1u);
    runFor(120);
    EXPECT_EQ(lines.size(), 2u);
    popup->Hide();
    runFor(125);
    EXPECT_EQ(lines.size(), 2u);
    for (const Ref<Sound>& sound : Audio::Playing()) EXPECT_NE(sound->Clip().Id(), "TevrinQuassVoice/waits1");
}

// The music's clip and group resolve as the music plays them, and come back empty for a track that the list lacks;
// the two lines outside the flows play their slots.
TEST_F(GameFlow, TheMusicResolvesItsClipAndGroupAndTheSpareLinesPlayTheirSlots) {
    const Ref<SoundManager> sound = SoundManager::Ins();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->GetAudioClip(0, true));
    EXPECT_EQ(sound->GetAudioMixerGroup(0, true), "Music");
    EXPECT_EQ(sound->GetAudioMixerGroup(0, false), "Music");
    EXPECT_FALSE(sound->GetAudioClip(99, false));
    EXPECT_EQ(sound->GetAudioMixerGroup(99, false), "");
    sound->PlayWaitInGameplay();
    sound->PlayCorrect();
    std::vector<std::string> heard;
    for (const Ref<Sound>& sound : Audio::Playing()) heard.push_back(sound->Clip().Id());
    EXPECT_NE(std::ranges::find(heard, "TevrinQuass/action1"), heard.end());
    EXPECT_NE(std::ranges::find(heard, "TevrinQuass/correct"), heard.end());
}

TEST_F(GameFlow, VibrationFollowsTheSwitchAndTheKind) {
    std::vector<int64_t> asked;
    platform::Haptics::onVibrate.Add(App, [&asked](int64_t ms) { asked.push_back(ms); });
    UserProperty::SetHapticOn(false);
    VibrationManager::Play(VibrateType::Failure);
    VibrationManager::Custom(40);
    EXPECT_TRUE(asked.empty());
    UserProperty::SetHapticOn(true);
    VibrationManager::Play(VibrateType::Failure);
    VibrationManager::Custom(40);
    EXPECT_EQ(asked, (std::vector<int64_t>{150, 40}));
}

// A sound switch that is off shows its mute mark; pressing it turns the sound on and the mark away, and the choice
// is the player's next time too.
TEST_F(GameFlow, ASwitchedOffSoundShowsItsMuteMark) {
    UserProperty::SetMusicOn(false);
    const Ref<PopupSetting> popup = PopupSetting::Show({});
    RunFrames(2);
    const Ref<Node> mute = popup->GetNode().FindDescendant("musicMute");
    ASSERT_TRUE(mute);
    EXPECT_TRUE(mute->IsActive());
    popup->ToggleMusic(true);
    EXPECT_FALSE(mute->IsActive());
    EXPECT_TRUE(UserProperty::MusicOn());
}

// Each praise event shows its own word with its own sound, only during a game, and the game's end hides them.
TEST_F(GameFlow, EachPraiseShowsItsWordWithItsSound) {
    Enter(PlayMode::Classic);
    const Ref<Node> praise = &World::FindAll<NotifyTextEffect>().at(0)->GetNode();
    struct Case {
        Event<>* event;
        const char* word;
        const char* sound;
    };
    const Case cases[] = {
        {&GameEvents::goodEffect, "good", "goodFX"},
        {&GameEvents::greatEffect, "great", "greatFX"},
        {&GameEvents::excellentEffect, "excellent", "excellentFX"},
        {&GameEvents::perfectEffect, "perfect", "perfectFX"},
        {&GameEvents::amazingEffect, "amazing", "amazingFX"},
        {&GameEvents::newScoreEffect, "newScore", "newScoreFx"},
        {&GameEvents::allClearEffect, "allClear", "allClearFX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        (*c.event)();
        RunFrames(2);
        EXPECT_TRUE(praise->FindChild(c.word)->IsActive());
        const auto playing = Audio::Playing();
        EXPECT_TRUE(std::ranges::any_of(playing, [&c](const Ref<Sound>& sound) {
            return sound->Clip().Id() == std::string("TevrinQuass/") + c.sound;
        }));
        RunSeconds(2);
        EXPECT_FALSE(praise->FindChild(c.word)->IsActive());
    }
    GameEvents::comboEfect(12);
    RunFrames(2);
    EXPECT_TRUE(praise->FindChild("BigCombo")->IsActive());
    EXPECT_FALSE(praise->FindDescendant("Digit3")->IsActive());
    // Each digit is its picture; two digits have the light between them.
    const auto picture = [&praise](const char* name) {
        return praise->FindDescendant(name)->Get<Image>()->GetSprite();
    };
    const auto digit = [](int d) {
        return Sprite::Find("games/blockpuzzle/effects/digits/digit-" + std::to_string(d));
    };
    EXPECT_EQ(picture("Digit1"), digit(1));
    EXPECT_EQ(picture("Digit2"), digit(2));
    const Vec3 one = praise->FindDescendant("Digit1")->LocalPosition();
    const Vec3 two = praise->FindDescendant("Digit2")->LocalPosition();
    EXPECT_EQ(praise->FindDescendant("ComboLight")->LocalPosition(), (one + two) * 0.5f);
    GameEvents::comboEfect(305);
    RunFrames(2);
    EXPECT_EQ(picture("Digit1"), digit(3));
    EXPECT_EQ(picture("Digit2"), digit(0));
    EXPECT_EQ(picture("Digit3"), digit(5));
    EXPECT_EQ(praise->FindDescendant("ComboLight")->LocalPosition(), two);
    GameEvents::goodEffect();
    GameEvents::onEndGame();
    EXPECT_FALSE(praise->FindChild("good")->IsActive());
    EXPECT_FALSE(praise->FindChild("BigCombo")->IsActive());
}

// A shake moves the camera, and with it the screen, only along the axes asked for, and puts it back at its rest.
TEST_F(GameFlow, AShakeMovesTheCameraAndRestoresItsRest) {
    Enter(PlayMode::Classic);
    Node& camera = World::FindAll<CameraShake>().at(0)->GetNode();
    const Vec3 rest = camera.LocalPosition();
    GameEvents::shakeCam(ShakeParam{15, true, false});
    bool moved = false;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        EXPECT_EQ(camera.LocalPosition().x, rest.x);
        moved = moved || camera.LocalPosition().y != rest.y;
        EXPECT_LE(std::abs(camera.LocalPosition().y - rest.y), 0.15f + 1e-5f);
    }
    EXPECT_TRUE(moved);
    RunSeconds(0.5f);
    EXPECT_EQ(camera.LocalPosition(), rest);
}

// The scene's canvases under the popups draw through the gameplay camera; the win's canvas, which must stand over the
// end popup, draws over the cameras as the popups do.
TEST_F(GameFlow, TheScenesCanvasesDrawThroughTheGameplayCamera) {
    Enter(PlayMode::Classic);
    // Enabled again once the app's own canvases stand: they keep their cameras.
    const Ref<CameraProvider> provider = World::FindAll<CameraProvider>().at(0);
    provider->GetNode().SetActive(false);
    provider->GetNode().SetActive(true);
    const Ref<Camera> camera = World::FindAll<CameraShake>().at(0)->GetNode().Get<Camera>();
    ASSERT_TRUE(camera);
    const Ref<Canvas> top = TQCanvasTop::Ins()->GetNode().Get<Canvas>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->WorldCamera(), camera);
    int overPopups = 0;
    for (const Ref<Canvas>& canvas : World::FindAll<Canvas>()) {
        if (!canvas->IsRoot()) continue;
        if (canvas->GetNode().IsKeptAcrossScenes()) {
            EXPECT_NE(canvas->WorldCamera(), camera) << canvas->GetNode().Path();
        } else if (canvas->sorting.layer >= SortingLayer::Popup) {
            ++overPopups;
            EXPECT_FALSE(canvas->WorldCamera()) << canvas->GetNode().Path();
        } else {
            EXPECT_EQ(canvas->WorldCamera(), camera) << canvas->GetNode().Path();
        }
    }
    EXPECT_EQ(overPopups, 1);
    const Node* win = &World::FindAll<WelldoneEffect>(Search::IncludeInactive).at(0)->GetNode();
    while (win->Parent()) win = win->Parent();
    EXPECT_GE(win->Get<Canvas>()->sorting.layer, SortingLayer::Popup);
}

// The top canvas's banner and the victory effect share the entrance: both stand at rest, full size, by 1.46 s. Then
// the first rises and stays for the end popup, the second shrinks, fades and hides itself by 1.86 s.
TEST_F(GameFlow, TheTwoVictoryBannersShareTheEntranceAndPartOnTheWayOut) {
    Enter(PlayMode::Adventure);
    const Ref<VictoryEffect> effect = World::FindAll<VictoryEffect>(Search::IncludeInactive).at(0);
    EXPECT_FALSE(effect->GetNode().IsActive());
    const Ref<Node> effectBanner = effect->GetNode().FindChild("Banner");
    const Ref<Node> topBanner =
        World::FindAll<WelldoneEffect>(Search::IncludeInactive).at(0)->GetNode().Parent()->FindChild("Victory");
    ASSERT_TRUE(effectBanner && topBanner);
    const Vec3 rest = effectBanner->LocalPosition();
    const Vec3 topRest = topBanner->LocalPosition();
    effect->Play();
    TQCanvasTop::Ins()->PlayAnimVictory();
    RunFrames(1);
    EXPECT_GT(effectBanner->LocalPosition().y, rest.y + 300);
    EXPECT_GT(effectBanner->LocalScale().x, 2);
    RunSeconds(1.42f);
    for (const Ref<Node>& banner : {effectBanner, topBanner}) {
        EXPECT_TRUE(banner->IsActive());
        EXPECT_NEAR(banner->LocalScale().x, 1, 0.06f);
    }
    EXPECT_NEAR(effectBanner->LocalPosition().y, rest.y, 21);
    EXPECT_NEAR(topBanner->LocalPosition().y, topRest.y, 21);
    RunSeconds(0.5f);
    EXPECT_FALSE(effect->GetNode().IsActive());
    EXPECT_FLOAT_EQ(VictoryEffect::GetTime(), 1.86f);
    EXPECT_TRUE(TQCanvasTop::Ins()->VictoryShown());
    EXPECT_GT(topBanner->LocalPosition().y, topRest.y + 100);
    // Played again, it starts from its recorded place, seen.
    effect->Play();
    RunFrames(1);
    EXPECT_NEAR(effectBanner->LocalPosition().y, rest.y + 600, 60);
    EXPECT_FLOAT_EQ(effectBanner->Get<CanvasGroup>()->GetColor().a, 1);
}

// The win's four flashes and four bursts of confetti follow each other 0.3 s apart in game time: at half speed the
// second pair comes 0.6 s after the first.
TEST_F(GameFlow, TheWinsBurstsWaitInGameTime) {
    Enter(PlayMode::Adventure);
    const Ref<Node> bursts =
        World::FindAll<WelldoneEffect>(Search::IncludeInactive).at(0)->GetNode().Parent()->FindChild("Bursts");
    ASSERT_TRUE(bursts);
    const auto shown = [&] {
        int count = 0;
        for (const Node* child : bursts->Children()) count += child->IsActiveSelf() ? 1 : 0;
        return count;
    };
    TargetData target;
    target.TargetType = static_cast<int>(TargetType::Score);
    target.score = 100;
    Time::SetScale(0.5f);
    EffectManager::Ins()->WinAdventure(target);
    RunSeconds(0.3f);
    EXPECT_EQ(shown(), 2);
    RunSeconds(0.45f);
    EXPECT_EQ(shown(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), 4);
    Time::SetScale(1);
    RunSeconds(0.65f);
    EXPECT_EQ(shown(), 8);
}

// The well-done banner's own wave pops it in, settles it at full size, holds and hides it.
TEST_F(GameFlow, TheWelldoneWaveSettlesTheBannerAndHidesIt) {
    Enter(PlayMode::Adventure);
    TQCanvasTop::Ins()->PlayWelldoneWave();
    const Ref<Node> banner =
        World::FindAll<WelldoneEffect>(Search::IncludeInactive).at(0)->GetNode().FindDescendant("WellDone");
    ASSERT_TRUE(banner);
    RunSeconds(0.6f);
    EXPECT_TRUE(banner->IsActive());
    RunSeconds(0.6f);
    EXPECT_NEAR(banner->LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(banner->LocalScale().y, 1, 1e-4f);
    RunSeconds(TQCanvasTop::welldoneWaveSeconds - 1.2f + 0.1f);
    EXPECT_FALSE(banner->IsActive());
}

// A gem level's intro shows one gem per kind with its count, empties those kinds' counters, and flies each gem into
// its counter, which shows its icon again as the gem lands; a `Both` level's counters keep their icons throughout.
TEST_F(GameFlow, TheGemIntroFliesEachGemIntoItsCounter) {
    Enter(PlayMode::Adventure);
    TargetData target;
    target.TargetType = static_cast<int>(TargetType::GoalIem);
    target.goalItems = {{static_cast<int>(GoalItemType::GemGreen), 6}, {static_cast<int>(GoalItemType::GemPink), 3}};
    ScoreManager::Ins()->SetTarget(&target);
    EffectManager::Ins()->PlayAnimStartTarget(&target);
    const Ref<Node> intro = EffectManager::Ins()->GetNode().FindDescendant("TargetIntro");
    const Ref<Node> row = intro->FindChild("IntroGems");
    const Ref<UIItemTarget> green = ScoreManager::Ins()->GetItemTarget(GoalItemType::GemGreen);
    const Ref<UIItemTarget> pink = ScoreManager::Ins()->GetItemTarget(GoalItemType::GemPink);
    ASSERT_TRUE(green && pink);
    EXPECT_FALSE(ScoreManager::Ins()->GetItemTarget(GoalItemType::GemBlue)->GetNode().IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(row->IsActive());
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const Ref<UIInitialItem> gem = row->FindDescendant("IntroGem" + std::to_string(i))->Get<UIInitialItem>();
        if (!gem->GetNode().IsActiveSelf()) continue;
        ++shown;
        const std::string count = gem->GoalItemType == GoalItemType::GemGreen ? "6" : "3";
        EXPECT_EQ(gem->GetNode().FindChild("Count")->Get<Label>()->Text(), count);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(green->TargetObject().IsActiveSelf());
    EXPECT_FALSE(pink->TargetObject().IsActiveSelf());
    RunSeconds(1.4f);
    EXPECT_TRUE(green->TargetObject().IsActiveSelf());
    EXPECT_TRUE(pink->TargetObject().IsActiveSelf());
    RunSeconds(0.6f);
    // The intro stays shown with nothing left in it: its panel has gone and every gem landed.
    EXPECT_TRUE(intro->IsActive());
    EXPECT_FALSE(intro->FindChild("Overlay")->IsActive());
    EXPECT_TRUE(intro->Get<StartTargetAdventureAnim>()->CurrentItems().size() == 2);
    for (const Ref<UIInitialItem>& gem : intro->Get<StartTargetAdventureAnim>()->CurrentItems()) {
        EXPECT_FALSE(gem->GetNode().IsActiveSelf());
    }
    EXPECT_NEAR(green->TargetObject().LocalScale().x, 1, 1e-3f);

    target.TargetType = static_cast<int>(TargetType::Both);
    target.score = 300;
    ScoreManager::Ins()->SetTarget(&target);
    EffectManager::Ins()->PlayAnimStartTarget(&target);
    RunSeconds(0.5f);
    EXPECT_TRUE(ScoreManager::Ins()->GetItemTarget(GoalItemType::GemGreen)->TargetObject().IsActiveSelf());
}

// The score intro flies the target score, from its own place and at its own size whatever an earlier flight did, into
// the score panel's target, which hides until the number lands at 1.7 s. Classic shows no part of the intro.
TEST_F(GameFlow, TheScoreIntroFliesTheTargetIntoTheScorePanel) {
    Enter(PlayMode::Adventure);
    TargetData target;
    target.TargetType = static_cast<int>(TargetType::Score);
    target.score = 1250;
    ScoreManager::Ins()->SetTarget(&target);
    const Ref<Node> intro = EffectManager::Ins()->GetNode().FindDescendant("TargetIntro");
    const Ref<Node> move = intro->FindChild("ScoreMove");
    const Ref<Node> overlay = intro->FindChild("Overlay");
    const Ref<Node> place = ScoreManager::Ins()->GetNode().FindDescendant("TargetScore");
    Vec3 origin{};
    for (int round = 0; round < 2; ++round) {
        EffectManager::Ins()->PlayAnimStartTarget(&target);
        RunFrames(1);
        if (round == 0) origin = move->LocalPosition();
        EXPECT_EQ(move->LocalPosition(), origin);
        EXPECT_EQ(move->LocalScale(), Vec3(1));
        EXPECT_EQ(move->FindChild("Value")->Get<Label>()->Text(), "1250");
        EXPECT_EQ(overlay->FindChild("Heading")->Get<Label>()->Text(), "Target Score");
        EXPECT_FALSE(place->IsActiveSelf());
        RunSeconds(1.4f);
        EXPECT_TRUE(move->IsActive());
        EXPECT_NE(move->LocalPosition(), origin);
        RunSeconds(0.45f);
        EXPECT_FALSE(move->IsActive());
        EXPECT_FALSE(overlay->IsActive());
        EXPECT_TRUE(place->IsActiveSelf());
        // The number that lands is the number that stays.
        EXPECT_EQ(place->Get<Label>()->Text(), "1250");
        RunSeconds(0.4f);
    }

    GameplayManager::Ins()->PlayMode = PlayMode::Classic;
    EffectManager::Ins()->PlayAnimStartTarget(&target);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(intro->FindChild("IntroGems")->IsActive());
}

// The well-done panel recaps the target: the target score counts up from 0, or the goal's gems show ticked and the
// other kinds hide; then the banner's wave leaves the recap alone on screen. A `Both` target keeps only the panel.
TEST_F(GameFlow, TheWelldonePanelRecapsTheTargetThenWaves) {
    Enter(PlayMode::Adventure);
    const Ref<WelldoneEffect> effect = World::FindAll<WelldoneEffect>(Search::IncludeInactive).at(0);
    const Ref<Node> panel = &effect->GetNode();
    const Ref<Node> score = panel->FindDescendant("RecapScore");
    const Ref<Node> gems = panel->FindDescendant("RecapGems");
    const Ref<Node> banner = panel->FindDescendant("WellDone");
    const Ref<Label> value = score->FindChild("Value")->Get<Label>();

    TargetData target;
    target.TargetType = static_cast<int>(TargetType::Score);
    target.score = 480;
    effect->Play(&target);
    RunSeconds(0.2f);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(score->IsActive());
    RunSeconds(0.15f);
    EXPECT_TRUE(score->IsActive());
    EXPECT_EQ(value->Text(), "0");
    EXPECT_FALSE(gems->IsActive());
    RunSeconds(0.3f);
    // Halfway through its 0.4 s the count shows half the target: it climbs evenly, within a frame or two.
    EXPECT_NEAR(std::stoi(value->Text()), 240, 24);
    RunSeconds(0.4f);
    EXPECT_EQ(value->Text(), "480");
    RunSeconds(1.0f);
    EXPECT_TRUE(banner->IsActive());
    RunSeconds(WelldoneEffect::GetTime(target.TargetType) - 2.25f);
    EXPECT_FALSE(banner->IsActive());
    EXPECT_TRUE(score->IsActive());
    EXPECT_NEAR(score->LocalScale().x, 1, 1e-4f);

    // Two kinds after the score: the third kind's gem hides, a kind at 0 hides too.
    target.TargetType = static_cast<int>(TargetType::GoalIem);
    target.goalItems = {{static_cast<int>(GoalItemType::GemPink), 4},
                        {static_cast<int>(GoalItemType::GemRed), 2},
                        {static_cast<int>(GoalItemType::GemBlue), 0}};
    effect->Play(&target);
    EXPECT_FALSE(score->IsActive());
    RunSeconds(0.6f);
    for (int i = 0; i < 5; ++i) {
        const Ref<UIInitialItem> gem = gems->FindDescendant("RecapGem" + std::to_string(i))->Get<UIInitialItem>();
        const bool shown = gem->GoalItemType == GoalItemType::GemPink || gem->GoalItemType == GoalItemType::GemRed;
        EXPECT_EQ(gem->GetNode().IsActiveSelf(), shown) << static_cast<int>(gem->GoalItemType);
        if (shown) EXPECT_TRUE(gem->GetNode().FindChild("Tick")->IsActiveSelf());
        if (shown) EXPECT_FALSE(gem->GetNode().FindChild("Count")->IsActiveSelf());
    }
    RunSeconds(WelldoneEffect::GetTime(target.TargetType));
    EXPECT_FALSE(banner->IsActive());
    EXPECT_TRUE(gems->IsActive());

    target.TargetType = static_cast<int>(TargetType::Both);
    effect->Play(&target);
    RunSeconds(4);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(banner->IsActive());
    EXPECT_FALSE(gems->IsActive());
    EXPECT_FALSE(score->IsActive());
    effect->DisableAllEffect();
    EXPECT_FALSE(panel->IsActive());
    effect->Play(nullptr);
    EXPECT_FALSE(panel->IsActive());
}

// The combo star comes in with the second line in a row and leaves when a new game starts.
TEST_F(GameFlow, TheComboStarComesWithTheComboAndGoesWithTheGame) {
    Enter(PlayMode::Classic);
    const Ref<Node> star = &World::FindAll<StarScoreEffect>().at(0)->GetNode();
    const Ref<Node> main = star->FindChild("StarMain");
    EXPECT_FALSE(main->IsActive());
    DropCompletingTheBottomRow(0);
    RunSeconds(0.5f);
    EXPECT_FALSE(main->IsActive());
    DropCompletingTheBottomRow(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(main->IsActive());
    EXPECT_GT(main->LocalScale().x, 0.5f);
    GameEvents::onStartGame();
    RunSeconds(0.5f);
    EXPECT_FALSE(main->IsActive());
}

// A collected gem flies from its cell to its counter, which shows the new count only as the gem lands.
TEST_F(GameFlow, AGemFliesToItsCounterWhichCountsOnArrival) {
    Enter(PlayMode::Adventure);
    const Ref<Node> goals = ScoreManager::Ins()->GetNode().FindDescendant("Goals");
    goals->SetActive(true);
    const Ref<UIItemTarget> counter = goals->FindChild("Goal0")->Get<UIItemTarget>();
    ASSERT_EQ(counter->GoalItemType, GoalItemType::GemBlue);
    counter->GetNode().SetActive(true);
    counter->SetTargetCount(3);
    const Ref<Label> count = counter->GetNode().FindChild("Count")->Get<Label>();
    const Vec3 cell = BoardManager::Ins()->Context().At(6, 1)->GetNode().Position();
    EffectManager::Ins()->PlayAnimGoalItemFly(cell, GoalItemType::GemBlue, 2);
    RunSeconds(0.5f);
    const Ref<Node> gem = EffectManager::Ins()->GetNode().FindChild("GemFly");
    ASSERT_TRUE(gem);
    EXPECT_NE(gem->Position(), cell);
    EXPECT_EQ(count->Text(), "3");
    RunSeconds(0.6f);
    EXPECT_EQ(count->Text(), "2");
    RunFrames(2);
    EXPECT_FALSE(EffectManager::Ins()->GetNode().FindChild("GemFly"));

    // Arrivals in quick succession never leave the icon enlarged; the last gem shows the tick instead of a count.
    const Ref<Node> icon = counter->GetNode().FindChild("Icon");
    const Ref<Node> tick = counter->GetNode().FindChild("Tick");
    const Vec3 rest = icon->LocalScale();
    struct Arrival {
        int count;
        bool counted;
    };
    for (const Arrival& a : {Arrival{3, true}, Arrival{2, true}, Arrival{0, false}}) {
        counter->SetTargetCountAnim(a.count);
        RunSeconds(0.05f);
        EXPECT_EQ(count->GetNode().IsActiveSelf(), a.counted) << a.count;
        EXPECT_EQ(tick->IsActiveSelf(), !a.counted) << a.count;
        if (a.counted) EXPECT_EQ(count->Text(), std::to_string(a.count));
    }
    RunSeconds(0.3f);
    EXPECT_NEAR(icon->LocalScale().x, rest.x, 1e-4f);

    // A resumed level: a kind already complete shows its tick at once, settled within 0.1 s; another bounces to its
    // count.
    const Ref<UIItemTargetManager> manager = ScoreManager::Ins()->ItemTargetManager();
    const GoalTable resumed{{GoalItemType::GemBlue, 0}, {GoalItemType::GemPink, 4}};
    manager->InitItemTarget({});
    manager->LoadItemTarget(resumed);
    EXPECT_TRUE(tick->IsActiveSelf());
    EXPECT_FALSE(count->GetNode().IsActiveSelf());
    RunSeconds(0.15f);
    EXPECT_NEAR(icon->LocalScale().x, rest.x, 1e-4f);
    EXPECT_EQ(manager->GetItemTarget(GoalItemType::GemPink)->GetNode().FindChild("Count")->Get<Label>()->Text(), "4");
    // Set again, the kind shows its count without the tick.
    counter->SetTargetCount(5);
    EXPECT_FALSE(tick->IsActiveSelf());
    EXPECT_EQ(count->Text(), "5");
}

// A level's goal shows the counters of its kinds with a count of 1 or more, and hides a kind at 0 and every kind it
// does not name; a collected gem bounces its counter to the new count, which ends at its rest size.
TEST_F(GameFlow, TheGoalCountersShowOnlyTheGoalsKinds) {
    Enter(PlayMode::Adventure);
    const Ref<UIItemTargetManager> manager = ScoreManager::Ins()->ItemTargetManager();
    manager->InitItemTarget(
        GoalTable{{GoalItemType::GemRed, 2}, {GoalItemType::GemPink, 4}, {GoalItemType::GemBlue, 0}});
    for (const Ref<UIItemTarget>& counter : manager->ItemTargets()) {
        const bool shown =
            counter->GoalItemType == GoalItemType::GemRed || counter->GoalItemType == GoalItemType::GemPink;
        EXPECT_EQ(counter->GetNode().IsActiveSelf(), shown) << static_cast<int>(counter->GoalItemType);
    }
    const Ref<UIItemTarget> pink = manager->GetItemTarget(GoalItemType::GemPink);
    const Ref<Label> count = pink->GetNode().FindChild("Count")->Get<Label>();
    EXPECT_EQ(count->Text(), "4");
    EXPECT_FALSE(pink->TargetObject().IsActiveSelf());
    pink->SetActiveTargetObject(true);
    const Vec3 rest = pink->TargetObject().LocalScale();
    manager->UpdateItemTarget(GoalItemType::GemPink, 3);
    manager->UpdateItemTarget(GoalItemType::GemPink, 2);
    RunSeconds(0.03f);
    EXPECT_GT(pink->TargetObject().LocalScale().x, rest.x);
    RunSeconds(0.2f);
    EXPECT_EQ(count->Text(), "2");
    EXPECT_NEAR(pink->TargetObject().LocalScale().x, rest.x, 1e-4f);
}

// A cleared line sweeps in the placed shape's colour from that colour's own pool, and the sweep goes back 2 s later;
// the copy lives on in the pool.
TEST_F(GameFlow, AClearedRowSweepsInItsColourAndItsCopyGoesBackToItsPool) {
    Enter(PlayMode::Classic);
    const auto sweeps = [] {
        std::vector<Ref<LineSweepEffect>> found;
        for (Node* child : EffectManager::Ins()->GetNode().Children()) {
            if (const Ref<LineSweepEffect> sweep = child->Get<LineSweepEffect>(); sweep && child->IsActive())
                found.push_back(sweep);
        }
        return found;
    };
    const TileColor* colour = Slot(0)->CurrentTileColor();
    ASSERT_TRUE(colour);
    DropCompletingTheBottomRow(0);
    RunFrames(1);
    const std::vector<Ref<LineSweepEffect>> first = sweeps();
    ASSERT_EQ(first.size(), 1u);
    const Ref<Node> copy = &first[0]->GetNode();
    // The sweep's band is the colour's own: its art named as the colour's outline, with the sweep's band art.
    std::string band = colour->OutlineHorizontal.Name();
    band.replace(band.find("outline-"), 8, "sweep-band-");
    EXPECT_EQ(copy->FindChild("Band")->Get<Image>()->GetSprite(), Sprite::Find(band));
    RunSeconds(1.9f);
    EXPECT_EQ(sweeps().size(), 1u);
    RunSeconds(0.2f);
    EXPECT_TRUE(sweeps().empty());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsActive());
}

// Broken tiles fall from one pool: a copy comes back to its pool after 2 s and, handed out again, shows its tile at
// full alpha although its last fall faded it out.
TEST_F(GameFlow, AFallingTileGoesBackAfterItsFallAndShowsAgainWhenReused) {
    Enter(PlayMode::Classic);
    const Node& tile = BoardManager::Ins()->Context().At(3, 3)->GetNode();
    const Sprite& sprite = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites.front().Tile;
    const auto falling = [] {
        std::vector<Ref<TileFallEffect>> found;
        for (Node* child : EffectManager::Ins()->GetNode().Children()) {
            if (const Ref<TileFallEffect> fall = child->Get<TileFallEffect>(); fall && child->IsActive())
                found.push_back(fall);
        }
        return found;
    };
    EffectManager::Ins()->RequireBreakTile(sprite, BoardManager::Ins()->GetNode(), tile.Position(), tile.Size());
    ASSERT_EQ(falling().size(), 1u);
    const Ref<Node> copy = &falling()[0]->GetNode();
    const Vec3 start = copy->Position();
    RunSeconds(1.3f);
    EXPECT_LT(copy->Position().y, start.y);
    EXPECT_FLOAT_EQ(copy->Get<Image>()->GetColor().a, 0);
    RunSeconds(0.8f);
    EXPECT_TRUE(falling().empty());
    // The pool hands out its free copies in its own order; the faded one comes back among them.
    for (int k = 0; k <= zelto::PoolSystem::SizePreload; ++k) {
        EffectManager::Ins()->RequireBreakTile(sprite, BoardManager::Ins()->GetNode(), tile.Position(), tile.Size());
    }
    ASSERT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Parent(), &EffectManager::Ins()->GetNode());
    EXPECT_FLOAT_EQ(copy->Get<Image>()->GetColor().a, 1);
}

// The second motion of a falling tile rises first, then falls by the fall's depth and fades out; a like pop shows
// over its tile and goes back to its pool 0.8 s later. No flow starts either.
TEST_F(GameFlow, ATileRisesBeforeItFallsAndALikePopGoesBackOnTime) {
    Enter(PlayMode::Classic);
    const Node& tile = BoardManager::Ins()->Context().At(3, 3)->GetNode();
    const TileColor& colour = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites.front();
    const auto activeUnderEffects = [](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        std::vector<Ref<T>> found;
        for (Node* child : EffectManager::Ins()->GetNode().Children()) {
            if (const Ref<T> part = child->Get<T>(); part && child->IsActive()) found.push_back(part);
        }
        return found;
    };
    EffectManager::Ins()->RequireBreakTile(colour.Tile, BoardManager::Ins()->GetNode(), tile.Position(), tile.Size());
    const Ref<TileFallEffect> fall = activeUnderEffects(static_cast<TileFallEffect*>(nullptr)).at(0);
    fall->StartFallDown();
    const float start = fall->GetNode().LocalPosition().y;
    RunSeconds(0.2f);
    EXPECT_GT(fall->GetNode().LocalPosition().y, start);
    RunSeconds(1.4f);
    EXPECT_LT(fall->GetNode().LocalPosition().y, start - 200);
    EXPECT_FLOAT_EQ(fall->Get<Image>()->GetColor().a, 0);

    EffectManager::Ins()->RequireLikeEffect(colour, BoardManager::Ins()->GetNode(), tile.Position(), tile.Size());
    const std::vector<Ref<LikeEffect>> likes = activeUnderEffects(static_cast<LikeEffect*>(nullptr));
    ASSERT_EQ(likes.size(), 1u);
    const Ref<Node> like = &likes[0]->GetNode();
    RunSeconds(0.3f);
    EXPECT_TRUE(like->IsActive());
    RunSeconds(0.45f);
    EXPECT_EQ(like->Parent(), &EffectManager::Ins()->GetNode());
    RunSeconds(0.1f);
    EXPECT_NE(like->Parent(), &EffectManager::Ins()->GetNode());
}

// Lit outlines breathe together between the pulse's lowest and highest alpha; a hidden one has none.
TEST_F(GameFlow, LitOutlinesPulseInStep) {
    Enter(PlayMode::Classic);
    Node& board = BoardManager::Ins()->GetNode();
    std::vector<Ref<Image>> lit;
    for (const char* name : {"LitA", "LitB"}) {
        const Ref<Node> node = Node::Create(name, board);
        lit.push_back(node->Add<Image>());
        node->Add<OutlineScoreEffect>();
    }
    std::vector<float> seen;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        const float alpha = lit[0]->GetColor().a;
        EXPECT_FLOAT_EQ(alpha, lit[1]->GetColor().a);
        EXPECT_GE(alpha, 0.1f - 1e-5f);
        EXPECT_LE(alpha, 0.55f + 1e-5f);
        seen.push_back(alpha);
    }
    EXPECT_GT(*std::ranges::max_element(seen) - *std::ranges::min_element(seen), 0.3f);
    lit[0]->GetNode().SetActive(false);
    EXPECT_FLOAT_EQ(lit[0]->GetColor().a, 0);
    const std::pair<float, float> phases[] = {{0, 0.325f}, {1.5707964f, 0.55f}, {4.712389f, 0.1f}};
    for (const auto& [phase, alpha] : phases)
        EXPECT_NEAR(OutlineFadeController::AlphaAt(phase, 0.1f, 0.55f), alpha, 1e-5f);
}

// Pulses of the board frame that overlap start from its rest, so the frame never keeps a grown size; a combo's pulse
// ends in the breathing glow, which the next line-less turn puts out.
TEST_F(GameFlow, OverlappingBoardPulsesKeepTheFramesSize) {
    Enter(PlayMode::Classic);
    const Ref<BoardGlow> glow = BoardGlow::Ins();
    ASSERT_TRUE(glow);
    Node& pulse = *glow->GetNode().Parent()->FindChild("BoardPulse");
    const Vec3 rest = pulse.LocalScale();
    glow->HightLightBoard(false);
    RunSeconds(0.1f);
    glow->HightLightBoard(true);
    RunSeconds(0.15f);
    EXPECT_LE(pulse.LocalScale().x, rest.x * 1.05f + 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(pulse.LocalScale(), rest);
    EXPECT_FALSE(pulse.IsActive());
    Node& combo = *glow->GetNode().Parent()->FindChild("BoardCombo");
    EXPECT_TRUE(combo.IsActive());
    glow->EndComboBoard();
    EXPECT_FALSE(combo.IsActive());
}

// An empty booster's "+" breathes while it shows and rests at its own size once hidden again.
TEST_F(GameFlow, AnEmptyBoostersPlusBreathes) {
    Enter(PlayMode::Adventure);
    BoosterManager& boosters = *BoosterManager::Ins();
    while (BoosterManager::Amounts()[BoosterType::Reroll] > 0) boosters.UseBooster(BoosterType::Reroll);
    const Ref<Node> plus = World::FindAll<BoosterReroll>().at(0)->GetNode().FindChild("addBtn");
    ASSERT_TRUE(plus && plus->IsActive());
    const Vec3 rest = plus->LocalScale();
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        largest = std::max(largest, plus->LocalScale().x);
    }
    EXPECT_GT(largest, rest.x * 1.05f);
    boosters.AddBooster(BoosterType::Reroll);
    EXPECT_FALSE(plus->IsActive());
}

// A new run's ladder is laid out lowest rung first, each higher rung one row above the last, and then walked over:
// the ripple leaves every row idle, and only after the whole intro does the first rung turn current.
TEST_F(GameFlow, ANewRunsLadderRisesFromItsLowestRungAndThenMarksTheFirst) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::Show({});
    RunSeconds(0.1f);
    const Ref<Node> stage = popup->GetNode().FindDescendant("IntroRows");
    const Ref<Node> ladder = popup->GetNode().FindDescendant("Rows");
    ASSERT_TRUE(stage && ladder);
    RunSeconds(2);
    ASSERT_TRUE(stage->IsActive());
    EXPECT_FALSE(ladder->IsActive());
    std::vector<std::pair<int, float>> rows;
    for (const Ref<Node>& row : stage->ChildRefs()) {
        rows.emplace_back(row->Get<Feature::Streak::StreakMoneyTierView>()->Money(), row->AnchoredPosition().y);
    }
    ASSERT_EQ(rows.size(), StreakProperty::MilestoneDatas->size());
    std::ranges::sort(rows);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].second, rows[i - 1].second) << rows[i].first;

    RunSeconds(20);
    EXPECT_TRUE(stage->IsActive()) << "the intro lasts until the safe rungs have been shown";
    RunSeconds(4);
    EXPECT_FALSE(stage->IsActive());
    EXPECT_TRUE(ladder->IsActive());
}

TEST_F(GameFlow, TheMoneyTierShowsOnlyOnALadderRunsGameplayScreen) {
    const Ref<Node> tier = StreakViewController::Ins()->GetNode().FindDescendant("MoneyTier");
    ASSERT_TRUE(tier);
    RunSeconds(1);
    EXPECT_FALSE(tier->IsActive());
    Enter(PlayMode::Adventure);
    EXPECT_TRUE(tier->IsActive());
}

// At a level's start the rung played for comes to the screen's middle, grows and goes back to its place in the game
// in 2.85 s; the effect manager's gem icons are the goal items' icons, one per kind; the tier put at the rung
// display's place is shown there.
TEST_F(GameFlow, TheRungPlayedForShowsInTheMiddleAndSettlesInItsPlace) {
    Enter(PlayMode::Adventure);
    const Ref<EffectManager> effects = EffectManager::Ins();
    ASSERT_TRUE(effects);
    EXPECT_FLOAT_EQ(effects->TimeAnimMoveMilestone(), 2.2f);
    const std::vector<TileGoalItem>& items = TevrinQuassConfig::Ins()->TileColorConfig->TileGoalItems;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(effects->ItemGoalDict().size(), 5u);
    EXPECT_EQ(effects->ItemGoalDict().at(items.front().GoalItemType), items.front().Icon);

    RunSeconds(4);
    const Ref<Node> tier = StreakViewController::Ins()->GetNode().FindDescendant("MoneyTier");
    const Ref<Node> centre = StreakViewController::Ins()->GetNode().FindDescendant("CenterPoint");
    const Ref<Node> home = StreakViewController::Ins()->GetNode().FindDescendant("InGamePoint");
    ASSERT_TRUE(tier && centre && home);
    // The dimming behind the rung is a node of the screen, cleared as the rung comes in.
    const Ref<Node> overlay = StreakViewController::Ins()->GetNode().FindDescendant("TierOverlay");
    ASSERT_TRUE(overlay && overlay->Get<CanvasGroup>());
    overlay->Get<CanvasGroup>()->SetColor(Color::White().WithAlpha(0.6f));
    const Tween show = effects->PlayAnimMoveMilestone();
    EXPECT_FLOAT_EQ(overlay->Get<CanvasGroup>()->GetColor().a, 0);
    // The whole sequence is eased in-quad: its stay in the middle falls between 0.65 s and 2.17 s.
    RunSeconds(1.5f);
    EXPECT_NEAR(glm::distance(tier->Position(), centre->Position()), 0, 0.01f);
    EXPECT_GT(tier->LocalScale().x, 1.3f);
    RunSeconds(1.5f);
    EXPECT_NEAR(glm::distance(tier->Position(), home->Position()), 0, 0.01f);
    EXPECT_FLOAT_EQ(tier->LocalScale().x, 1);

    tier->SetActive(false);
    effects->UpdatePosMilestoneMoving();
    EXPECT_TRUE(tier->IsActiveSelf());
    EXPECT_NEAR(glm::distance(tier->Position(), home->Position()), 0, 0.01f);
}

// The rung list is built for the longest ladder and filled with the running one: its rows above the ladder hide with
// "$ 0", and a safe rung reads in gold with a space after "$". The marker stands on its row modulo the row count; it
// climbs, passing each row 0.1 s apart and leaving the last pulsing, and falls, blinking each row 0.25 s apart.
TEST_F(GameFlow, TheRungListShowsTheLaddersRungsAndWalksItsMarker) {
    EffectManager::Ins()->EnableMilestone(true);
    const Ref<MilestoneReward> list = World::FindAll<MilestoneReward>().at(0);
    const MoneyAdventureConfig& config = *TevrinQuassConfig::Ins()->MoneyAdventureConfig;
    const int rows = static_cast<int>(config.MaxMilestoneDatas()->size());
    ASSERT_EQ(list->RowCount(), rows);
    const std::vector<MilestoneData>& rungs = *config.GetListMilestoneData(MoneyModeEnum::M500K);
    ASSERT_LT(static_cast<int>(rungs.size()), rows);
    list->ResetMilestone(MoneyModeEnum::M500K);
    bool sawSafeRung = false;
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        const Ref<UIMilestone> row = list->GetMilestoneByIndex(i);
        const std::string text = row->GetNode().FindChild("Amount")->Get<Label>()->Text();
        if (i >= static_cast<int>(rungs.size())) {
            EXPECT_FALSE(row->GetNode().IsActiveSelf());
            EXPECT_EQ(text, "$ 0");
            continue;
        }
        const MilestoneData& rung = rungs[static_cast<size_t>(i)];
        const std::string amount = fmt::format("{}", fmt::group_digits(rung.Money));
        EXPECT_EQ(text, rung.IsAnchorPoint ? "<color=#F6E13B>$ " + amount + "</color>" : "$" + amount);
        sawSafeRung = sawSafeRung || rung.IsAnchorPoint;
    }
    EXPECT_TRUE(sawSafeRung);

    list->EnableProgressImg(true, rows + 2);
    for (int i = 0; i < rows; ++i) EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(i), "Marker"), i == 2 ? 1 : 0) << i;

    list->MoveImageProgress(2, true);
    list->MoveImageProgress(5, false);
    RunSeconds(0.15f);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(3), "Done"), 1);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(4), "Done"), 0);
    RunSeconds(0.7f);
    for (const int passed : {0, 1, 2, 3, 4})
        EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(passed), "Done"), 1) << passed;
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(5), "Marker"), 1);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(5), "Done"), 0);
    EXPECT_EQ(list->CurrentIndex(), 5);
    RunSeconds(0.5f);
    EXPECT_GT(list->GetMilestoneByIndex(5)->GetNode().LocalScale().x, 1.01f);

    list->MoveImageProgress(2, false);
    RunSeconds(0.6f);
    EXPECT_EQ(list->CurrentIndex(), 5);
    RunSeconds(1.0f);
    EXPECT_EQ(list->CurrentIndex(), 2);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(2), "Marker"), 1);
    for (const int row : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(row), "Done"), 0) << row;
        EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(row), "Marker"), 0) << row;
    }
    EXPECT_FLOAT_EQ(list->GetMilestoneByIndex(2)->GetNode().LocalScale().x, 1);
}

// A level resumed inside a run opens on the rung panel: the marker stands on the rung last passed, climbs to the one
// played for, and only after the panel has gone does the ladder take that rung as passed.
TEST_F(GameFlow, AResumedLevelClimbsTheRungPanelToTheRungPlayedFor) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    StreakProperty::CurrentStreak = 2;
    StreakProperty::PrevStreak = 1;
    TQManager::Ins()->InMenuToGameplay = false;
    GameplayManager::Ins()->PlayMode = PlayMode::Adventure;
    GameEventBus::Send("GoToTQGameplay");
    RunUntil([] { return BoardManager::Ins() && World::FindAll<MilestoneReward>().size() == 1; });
    const Ref<MilestoneReward> list = World::FindAll<MilestoneReward>().at(0);
    RunUntil([&] { return LookAlpha(list->GetMilestoneByIndex(1), "Marker") == 1; }, 3);
    EXPECT_EQ(StreakProperty::PrevStreak, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(1), "Done"), 1);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(2), "Marker"), 1);
    EXPECT_EQ(list->CurrentIndex(), 2);
    RunSeconds(MilestoneGameplay::TotalTime);
    EXPECT_EQ(StreakProperty::PrevStreak, 2);
    EXPECT_FLOAT_EQ(list->GetNode().LocalScale().x, 0);
}

// A lost run's result stands its marker on the rung reached, walks it down to the safe rung that the loss pays and
// hands that rung to the payout.
TEST_F(GameFlow, TheResultWalksItsRungListToTheRungALossPays) {
    StreakManager::Ins()->StartMode(MoneyModeEnum::M500K);
    const std::vector<MilestoneData>& rungs = *StreakProperty::GetMilestoneDatas();
    const auto safe = std::ranges::find_if(rungs.begin() + 1, rungs.end(), &MilestoneData::IsAnchorPoint);
    ASSERT_TRUE(safe != rungs.end() && safe + 2 < rungs.end());
    const int paid = static_cast<int>(safe - rungs.begin());
    StreakProperty::PrevStreak = paid + 2;
    const Ref<PopupResult> popup = PopupResult::Show();
    popup->InitialMilestone(MoneyModeEnum::M500K, false);
    const Ref<MilestoneReward> list = popup->GetNode().FindDescendant("Rungs")->Get<MilestoneReward>();
    RunSeconds(1.2f);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(paid + 2), "Marker"), 1);
    RunSeconds(1.6f);
    EXPECT_EQ(list->CurrentIndex(), paid);
    EXPECT_EQ(LookAlpha(list->GetMilestoneByIndex(paid), "Marker"), 1);
    EXPECT_TRUE(World::FindAll<PopupCollectMoney>().empty());
    RunUntil([] { return !World::FindAll<PopupCollectMoney>().empty(); }, 1.5f);
    const MilestoneData* handed = World::FindAll<PopupCollectMoney>().at(0)->Rung();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Money, safe->Money);
}

// After a lost level the rung played for is presented over a dimmed screen, turns into the rung that the loss pays
// as its pulse turns back, and flies to the place it is given, in 3.5 s.
TEST_F(GameFlow, ALostRungTurnsIntoThePaidRungAndFliesToItsPlace) {
    Enter(PlayMode::Adventure);
    RunSeconds(4);
    StreakViewController& view = *StreakViewController::Ins();
    const Ref<Node> tier = view.GetNode().FindDescendant("MoneyTier");
    const Ref<Node> failPoint = view.GetNode().FindDescendant("FailPoint");
    const Ref<CanvasGroup> overlay = view.GetNode().FindDescendant("TierOverlay")->Get<CanvasGroup>();
    ASSERT_TRUE(tier && failPoint && overlay);
    const auto& tierView = *tier->Get<Feature::Streak::StreakMoneyTierView>();
    const Image& claimed = *tier->FindDescendant("Claimed")->Get<Image>();
    // Lost on the fifth rung: the loss pays a lower one.
    StreakProperty::CurrentStreak = 4;
    StreakProperty::OnLoseStreak();
    ASSERT_TRUE(view.UpdateCurrentTierUI(true));
    const int played = tierView.Money();
    const MilestoneData* paid = StreakProperty::GetCurrentCheckPointBelow(false);
    ASSERT_TRUE(paid);
    ASSERT_NE(paid->Money, played);

    const Vec3 rest = tier->Position() + Vec3(0, -200, 0);
    int done = 0;
    view.DoFailStreakTierAnimation(rest, [&] { ++done; });
    // The screen dims for 1 s, then the rung flies to the fail point and grows there.
    RunSeconds(2.1f);
    EXPECT_GT(overlay->GetColor().a, 0.6f);
    EXPECT_NEAR(glm::distance(tier->Position(), failPoint->Position()), 0, 0.5f);
    EXPECT_GT(tier->LocalScale().x, 1.4f);
    EXPECT_EQ(tierView.Money(), played);
    // As the pulse turns back it becomes the paid rung, claimed.
    RunSeconds(0.5f);
    EXPECT_EQ(tierView.Money(), paid->Money);
    EXPECT_EQ(tierView.IsSpecialTier(), paid->IsAnchorPoint);
    RunSeconds(0.8f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(glm::distance(tier->Position(), rest), 0, 0.5f);
    EXPECT_FLOAT_EQ(tier->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0);
    EXPECT_FLOAT_EQ(claimed.GetColor().a, 1);
    EXPECT_TRUE(tier->IsActive());
}

// After a won level the rung won is presented over the end popup, then climbs into its row of the ladder: it shows
// that row's money all the way, is drawn over the ladder's panel, and lands on the row at the row's own size, though
// its canvas draws through the gameplay camera, before the ladder, and the ladder's through none.
TEST_F(GameFlow, AWonRungClimbsIntoItsRowOfTheLadder) {
    Enter(PlayMode::Adventure);
    RunSeconds(4);
    StreakViewController& view = *StreakViewController::Ins();
    const Ref<Node> tier = view.GetNode().FindDescendant("MoneyTier");
    ASSERT_TRUE(tier);
    const auto& tierView = *tier->Get<Feature::Streak::StreakMoneyTierView>();
    const int won = StreakProperty::GetCurrentMilestonData()->Money;
    StreakProperty::OnWinStreak(PlayMode::Adventure, true, {});
    RunFrames(2);
    view.DoCompleteStreakTierAnimation({});
    RunSeconds(3);
    EXPECT_EQ(tierView.Money(), won) << "over the end popup";

    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
    std::optional<Rect> landed;
    // The frames in which the tier is drawn where the panel is.
    int overPanel = 0;
    for (int frame = 0; frame < 600 && (!landed || view.Shown()); ++frame) {
        RunFrames(1);
        if (!view.Shown()) continue;
        landed = Canvas::ScreenRect(*tier);
        EXPECT_TRUE(Screen::Area().Contains(landed->Centre())) << "frame " << frame << " off the screen";
        EXPECT_EQ(tierView.Money(), won) << "frame " << frame;
        const std::string drawn = tests::AgainstPanel(popup->GetNode(), *tier);
        EXPECT_TRUE(drawn == "over" || drawn == "apart") << "frame " << frame << ": the panel covers " << drawn;
        overPanel += drawn == "over";
        if (HasFailure()) break;
    }
    ASSERT_TRUE(landed);
    EXPECT_GT(overPanel, 0) << "the tier never climbed over the panel";
    Ref<Node> row;
    for (Node* each : popup->GetNode().FindDescendant("Rows")->Children()) {
        const auto* rung = each->Get<Feature::Streak::StreakMoneyTierView>().Get();
        if (each->IsActive() && rung && rung->Money() == won) row = Ref<Node>(each);
    }
    ASSERT_TRUE(row);
    const Rect place = Canvas::ScreenRect(*row);
    EXPECT_NEAR(glm::distance(landed->Centre(), place.Centre()), 0, 2);
    EXPECT_NEAR(landed->Width(), place.Width(), 1);
    EXPECT_NEAR(landed->Height(), place.Height(), 1);

    // The start shows the tier on the rung to play, whence the level's intro flies it.
    const Ref<TQStreakPopup> ladder = popup->GetNode().Get<TQStreakPopup>();
    ASSERT_TRUE(ladder);
    RunSeconds(2);
    Ref<Node> next;
    for (Node* each : popup->GetNode().FindDescendant("Rows")->Children()) {
        const auto* rung = each->Get<Feature::Streak::StreakMoneyTierView>().Get();
        if (each->IsActive() && rung && rung->Money() == StreakProperty::GetCurrentMilestonData()->Money) {
            next = Ref<Node>(each);
        }
    }
    ASSERT_TRUE(next);
    const Vec2 start = Canvas::ScreenRect(*next).Centre();
    const Vec2 home = Canvas::ScreenRect(*view.GetNode().FindDescendant("InGamePoint")).Centre();
    ladder->OnClickStartGame();
    RunFrames(2);
    EXPECT_TRUE(view.Shown());
    EXPECT_NEAR(glm::distance(Canvas::ScreenRect(*tier).Centre(), start), 0, 2);
    RunSeconds(0.2f);
    const Vec2 flying = Canvas::ScreenRect(*tier).Centre();
    EXPECT_LT(glm::distance(flying, start), glm::distance(flying, home));
}

TEST_F(GameFlow, ASavedShapeThatNoPoolHoldsLeavesItsSlotEmpty) {
    Enter(PlayMode::Classic);
    BoardData saved = BoardManager::Ins()->Snapshot();
    saved.tiles.push_back({0, 0, 0, true, 0, false});
    saved.shapesSaveData.at(1).shapeIndex = 999;
    GameplayManager::Ins()->LoadProgressData(&saved);

    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 2);
    EXPECT_FALSE(Slot(1)->CurrentShapeData());
}

TEST_F(GameFlow, ARestoredOfferThatFitsNowhereEndsTheGame) {
    Enter(PlayMode::Classic);
    BoardManager& board = *BoardManager::Ins();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) board.Context().At(row, column)->ActivateSquare();
    }
    const BoardData saved = board.Snapshot();
    GameplayManager::Ins()->LoadProgressData(&saved);
    EXPECT_TRUE(GameplayManager::Ins()->IsInGame);
    RunSeconds(0.5f);

    EXPECT_FALSE(GameplayManager::Ins()->IsInGame);
}

// A square over a cell gives that cell's row and column by option; any other option gives -1. Each axis stands
// alone: a square level with row 5 but left of the board is on row 5 and in no column.
TEST_F(GameFlow, GetIndexGivesTheRowOrTheColumnOfTheCellUnderASquare) {
    Enter(PlayMode::Classic);
    const BoardManager& board = *BoardManager::Ins();
    const Node& tile = board.Context().At(5, 2)->GetNode();
    EXPECT_EQ(board.GetIndex(tile, "Row"), 5);
    EXPECT_EQ(board.GetIndex(tile, "Column"), 2);
    EXPECT_EQ(board.GetIndex(tile, "row"), -1);
    EXPECT_EQ(board.GetIndex(tile, ""), -1);

    const Ref<Node> outside = Node::Create("Outside", tile.Parent());
    const Vec3 at = board.GetNode().WorldToLocal(tile.Position());
    outside->SetPosition(
        board.GetNode().LocalToWorld(Vec3(board.Context().LineColumnPositions.front() - 20, at.y, at.z)));
    EXPECT_EQ(board.GetIndex(*outside, "Row"), 5);
    EXPECT_EQ(board.GetIndex(*outside, "Column"), -1);
    EXPECT_EQ(board.GetIndexRowColByTransform(*outside).rowIndex, -1);
    outside->Destroy();
}

// The editor's play test lays the designed cells over a board that held other tiles: every cell is reset first, so
// no money or picture of the old game survives, and a plain cell whose colour is not in the palette stays empty. The
// game starts again with the designed target and a new offer.
TEST_F(GameFlow, APlayTestLaysTheDesignOverAResetBoard) {
    Enter(PlayMode::Adventure);
    BoardManager& board = *BoardManager::Ins();
    board.Context().At(1, 1)->ActivateSquareMoney();
    board.Context().At(2, 2)->ActivateSquare();
    BoardCells design(8, std::vector<BoardCell>(8));
    design[0][0] = {.occupied = true, .colorIndex = 2};
    design[0][1] = {.occupied = true, .gem = GoalItemType::GemRed};
    design[0][2] = {.occupied = true, .colorIndex = 99};
    design[3][3] = {.occupied = false, .gem = GoalItemType::GemBlue};
    const TargetData target{static_cast<int>(TargetType::Both), 300, {{static_cast<int>(GoalItemType::GemRed), 2}}};
    board.SetPlayTest(design, target);
    RunFrames(1);
    EXPECT_TRUE(board.Context().At(1, 1)->HasMoney);
    RunSeconds(0.2f);
    const BoardCells cells = board.Cells();
    EXPECT_TRUE(cells[0][0].occupied);
    EXPECT_EQ(cells[0][0].colorIndex, 2);
    EXPECT_TRUE(cells[0][1].occupied);
    EXPECT_EQ(cells[0][1].gem, GoalItemType::GemRed);
    EXPECT_FALSE(cells[0][2].occupied);
    EXPECT_FALSE(cells[1][1].occupied);
    EXPECT_FALSE(board.Context().At(1, 1)->HasMoney);
    EXPECT_FALSE(cells[2][2].occupied);
    EXPECT_EQ(board.Context().At(3, 3)->goalItemType, GoalItemType::None);
    ASSERT_TRUE(ScoreManager::Ins()->CurrentTargetData());
    EXPECT_EQ(ScoreManager::Ins()->CurrentTargetData()->score, 300);
    EXPECT_TRUE(GameplayManager::Ins()->IsInGame);
    RunSeconds(1.5f);
    int offered = 0;
    for (const Ref<Shape>& shape : board.Shapes()) offered += shape->CurrentShape().empty() ? 0 : 1;
    EXPECT_EQ(offered, 3);
}

TEST_F(GameFlow, AStopEndsThePlayTimeAndTheRunAsALoss) {
    Enter(PlayMode::Adventure);
    GameplayManager::Ins()->StopGame();
    const int playTime = GameplayManager::Ins()->PlayTime;
    RunSeconds(3);

    EXPECT_EQ(GameplayManager::Ins()->PlayTime, playTime);
    EXPECT_FALSE(GameplayManager::Ins()->IsInGame);
    EXPECT_FALSE(TQSaveData::Ins()->HasProgress);
}

// A stop's end is reported as its payout begins, not while the ladder falls: a kill during the fall leaves the run to
// the menu's payout at the next entry, which reports it once.
TEST_F(GameFlow, AStopReportsTheRunsEndWithItsPayout) {
    Enter(PlayMode::Adventure);
    Drop(0);
    RunSeconds(0.5f);
    ASSERT_GE(TQSaveData::Ins()->ActionNum, 1);
    GameplayManager::Ins()->StopGame();
    RunSeconds(0.5f);
    EXPECT_GE(TQSaveData::Ins()->ActionNum, 1) << "reported before the ladder's fall ended";
    RunUntil([] { return Shown<PopupCollectMoney>() > 0; });
    EXPECT_EQ(TQSaveData::Ins()->ActionNum, 0);
}

TEST_F(GameFlow, AWonLevelsBannerPlaysBeforeTheEndPopupWhichThenFinishesItsEntrance) {
    Enter(PlayMode::Adventure);
    ScoreManager::Ins()->CheatWin();
    // The banner comes 1 s after the win; the popup the banner's and the well-done panel's time after that.
    RunSeconds(1.2f);
    EXPECT_TRUE(TQCanvasTop::Ins()->VictoryShown());
    const int score = static_cast<int>(TargetType::Score);
    const float popupAt = TQCanvasTop::GetTimeVictoryEffect(score);
    EXPECT_FLOAT_EQ(popupAt, 3.65f + 1.46f);
    EXPECT_FLOAT_EQ(TQCanvasTop::GetTimeVictoryEffect(static_cast<int>(TargetType::Both)), 2.85f + 1.46f);
    RunSeconds(2.5f);
    EXPECT_EQ(Shown<PopupEndAdventure>(), 0);
    RunUntil([] { return Shown<PopupEndAdventure>() == 1; });
    const Ref<PopupEndAdventure> popup = World::Find<PopupEndAdventure>();
    const Ref<Node> next = popup->GetNode().FindDescendant("nextLevelBtn2");
    ASSERT_TRUE(next);
    // The banners fly in for 1.6 s, then 0.3 s, then the tier climbs for 2.5 s: the next button waits for all of it.
    RunSeconds(4.2f);
    EXPECT_FALSE(popup->Finished());
    EXPECT_EQ(next->LocalScale().x, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(popup->Finished());
    EXPECT_GT(next->LocalScale().x, 0);
    popup->NextLevel();
    RunSeconds(0.5f);
    EXPECT_FALSE(TQCanvasTop::Ins()->VictoryShown());
}

TEST_F(GameFlow, TheStopGoesThroughTheSettingsAndOnlyWhileAGameRuns) {
    Enter(PlayMode::Adventure);
    const Ref<TQCanvasTop> top = TQCanvasTop::Ins();
    top->OnClickStop();
    top->OnClickStop();
    RunSeconds(0.5f);
    ASSERT_EQ(Shown<PopupSetting>(), 1);
    EXPECT_EQ(Shown<PopupRemind>(), 0);

    // Home twice leads once to the stop question; the music switch flips, is saved and reaches the mixer.
    const Ref<PopupSetting> settings = World::Find<PopupSetting>();
    const bool music = UserProperty::MusicOn();
    settings->ToggleMusic(true);
    EXPECT_EQ(UserProperty::MusicOn(), !music);
    settings->ToggleMusic(true);
    EXPECT_EQ(UserProperty::MusicOn(), music);
    settings->OnClickHome();
    settings->OnClickHome();
    RunSeconds(1);
    EXPECT_EQ(Shown<PopupRemind>(), 1);
    World::Find<PopupRemind>()->OnClickContinue();
    RunSeconds(1);
    EXPECT_TRUE(GameplayManager::Ins()->IsInGame);

    // Between games the button does nothing.
    GameplayManager::Ins()->StopGame();
    RunSeconds(3);
    const int settingsShown = Shown<PopupSetting>();
    top->OnClickStop();
    RunSeconds(0.5f);
    EXPECT_EQ(Shown<PopupSetting>(), settingsShown);
}

TEST_F(GameFlow, ALostClassicBoardStaysSavedUntilItsCashIsPaidWithIt) {
    Enter(PlayMode::Classic);
    Drop(0);
    RunSeconds(1);
    ASSERT_TRUE(BoardSaveData::Ins()->GetClassic());
    const double cash = Cash::Value();
    BoardManager::Ins()->CheatLose();
    RunUntil([] { return Shown<PopupWatchAds>() == 1; });
    // A kill here resumes the lost board, which ends again and pays.
    EXPECT_TRUE(BoardSaveData::Ins()->GetClassic());

    World::Find<PopupWatchAds>()->OnDontWatchAds();
    RunUntil([] { return Shown<PopupEndClassic>() == 1; });
    EXPECT_FALSE(BoardSaveData::Ins()->GetClassic());
    EXPECT_EQ(Cash::Value(), cash + ScoreManager::Ins()->CashTemp());
}

TEST_F(GameFlow, AReleasedShapeIsDroppedByTheBoardThroughTheSharedEvent) {
    Enter(PlayMode::Classic);
    const std::optional<TileAddress> spot = FreeSpot(0);
    ASSERT_TRUE(spot);
    Hold(0, spot->rowIndex, spot->columnIndex);
    GameEvents::checkIfShapeCanPlaced();
    EXPECT_EQ(GameplayManager::Ins()->CurrentShapeCount, 2);
}

// The grant counts the game bought, whether or not the menu's button asked for it (an order approved long after its
// attempt failed as awaiting approval); a completion that no grant counted, such as one another mode spent, starts
// none.
TEST_F(GameFlow, ALadderStartsOnTheGameThatItsGrantCountedAndSpendsIt) {
    TQSaveData::Ins()->SetHasProgress(false);
    platform::Product fiveMillion;
    fiveMillion.definition.storeSpecificId = std::string(zelto::ShippedProducts::TenMillion16.productId);
    zelto::IPurchaseListener& handler = *World::Find<IAPPurchaseHandler>();

    handler.OnPurchaseCompleted(fiveMillion);
    EXPECT_FALSE(TQSaveData::Ins()->HasProgress);

    GameEventBus::Send("GoToTQMainMenu");
    RunSeconds(1);
    UserProperty::PaidGames16_10M.Set(1);
    handler.OnPurchaseCompleted(fiveMillion);
    EXPECT_TRUE(TQSaveData::Ins()->HasProgress);
    EXPECT_EQ(TQSaveData::Ins()->MoneyModeEnum, MoneyModeEnum::M5M);
    EXPECT_EQ(UserProperty::PaidGames16_10M(), 0);
}

TEST(FakeLoading, ThePercentIsTheNearestWholeNumberAHalfToTheEven) {
    const std::pair<float, const char*> cases[] = {{0, "00%"},      {0.6f, "60%"},   {1, "100%"},
                                                   {0.125f, "12%"}, {0.375f, "38%"}, {0.05f, "05%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PopupFakeLoading::PercentText(value), text) << value;
    EXPECT_FLOAT_EQ(PopupFakeLoading::EaseOut(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(PopupFakeLoading::EaseOut(2), 1);
}

// Over the menu, the shortest and the longest ladder at three shapes of screen: the panel ends where its rungs do, the
// money above it stands clear of the menu's bar, and the start and the boosters below it stay above the banner.
TEST_F(GameFlow, TheLadderAndWhatStandsAboutItFitBetweenTheMenusBarAndTheBanner) {
    GameEventBus::Send("GoToTQMainMenu");
    RunSeconds(2);
    const Ref<Node> menuBar = World::FindNode("MainMenu/TopBar");
    const Ref<Node> banner = World::FindNode("BannerBG");
    ASSERT_TRUE(menuBar && banner);
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{720, 960}}) {
        Screen::FitToWindow(width, height);
        for (const MoneyModeEnum mode : {MoneyModeEnum::M500K, MoneyModeEnum::M10M}) {
            StreakManager::Ins()->StartMode(mode);
            const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::Show({});
            RunSeconds(4);
            const std::string where =
                fmt::format("{} rungs at {}x{}", StreakProperty::MilestoneDatas->size(), width, height);
            const tests::LadderLayout look = tests::MeasureLadder(popup->GetNode(), *menuBar, {"Reached"}, "IntroRows");
            tests::ExpectFitted(look, static_cast<int>(StreakProperty::MilestoneDatas->size()), where);
            const Rect boosters = Canvas::ScreenRect(*popup->GetNode().FindDescendant("BoosterRemainingBomb"));
            const Rect start = Canvas::ScreenRect(*popup->GetNode().FindDescendant("matchPlayButton"));
            EXPECT_FALSE(boosters.Overlaps(Canvas::ScreenRect(*banner))) << where;
            EXPECT_FALSE(start.Overlaps(Canvas::ScreenRect(*banner))) << where;
            popup->Hide();
            RunSeconds(1);
        }
    }
    Screen::FitToWindow(540, 960);
}

// The offered shapes stand clear of the booster bar at every screen shape: the tallest shape of the pools, in the right
// slot, stays below the one-tile booster beside it.
TEST_F(GameFlow, TheTallestShapeInTheRightSlotStaysClearOfTheBoosters) {
    Enter(PlayMode::Classic);
    const ShapeData* tallest = nullptr;
    for (const PoolShapeConfig& pool : TevrinQuassConfig::Ins()->ShapeSpawnerConfig->PoolShapeConfigs) {
        for (const ShapeRatio& ratio : pool.ShapeRatios) {
            const ShapeData* shape = ratio.Shape();
            if (shape && (!tallest || shape->rows > tallest->rows)) tallest = shape;
        }
    }
    ASSERT_TRUE(tallest);
    ASSERT_GE(tallest->rows, 5);
    const Ref<Node> booster = BoardManager::Ins()->GetNode().Parent()->FindDescendant("BoosterOneTille");
    ASSERT_TRUE(booster);
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}, std::pair{720, 1680}}) {
        Screen::FitToWindow(width, height);
        RunFrames(2);
        Slot(2)->RequestNewShape(*tallest, &TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites[0]);
        RunSeconds(0.3f);
        float top = -1e9f;
        for (const Ref<ShapeSquare>& square : Slot(2)->CurrentShape()) {
            for (const Vec3& corner : square->GetNode().WorldCorners()) top = std::max(top, corner.y);
        }
        float bottom = 1e9f;
        for (const Vec3& corner : booster->WorldCorners()) bottom = std::min(bottom, corner.y);
        EXPECT_LT(top, bottom) << width << "x" << height;
    }
}

// The scene's backdrop follows the app's mode: the deal game's picture once the player heads back there, the mode's
// own for the mode, and any other mode leaves it as it is.
TEST_F(GameFlow, TheBackdropFollowsTheModeChange) {
    const Ref<UIBackgroundModifier> modifier = World::Find<UIBackgroundModifier>();
    ASSERT_TRUE(modifier);
    const Ref<Image> stage = modifier->GetNode().Get<Image>();
    const Sprite own = Sprite::Find("games/blockpuzzle/board/backdrop");
    EXPECT_EQ(stage->GetSprite(), own);

    tevrinquass::GameEvents::onChangeGameMode(GameModeEnum::Deal);
    EXPECT_EQ(stage->GetSprite(), Sprite::Find("kit/stage"));
    modifier->ChangeBackground(GameModeEnum::WaterSort);
    EXPECT_EQ(stage->GetSprite(), Sprite::Find("kit/stage"));
    modifier->ChangeBackground(GameModeEnum::TevrinQuass);
    EXPECT_EQ(stage->GetSprite(), own);
    EXPECT_TRUE(stage->GetNode().IsActiveSelf());
}

// Each line's outline stands 50 past the grid on every side: the outline art keeps its stroke inside a clear border.
TEST_F(GameFlow, LineOutlinesReachFiftyPastTheGridOnEverySide) {
    Enter(PlayMode::Classic);
    const Ref<BoardOutlineRenderer> renderer = World::Find<BoardOutlineRenderer>();
    ASSERT_TRUE(renderer);
    const std::vector<float>& x = BoardManager::Ins()->Context().LineColumnPositions;
    const std::vector<float>& y = BoardManager::Ins()->Context().LineRowPositions;
    ASSERT_EQ(renderer->RowOutlines().size(), y.size() - 1);
    ASSERT_EQ(renderer->ColumnOutlines().size(), x.size() - 1);
    const Node& row = renderer->RowOutlines()[2]->GetNode();
    EXPECT_FLOAT_EQ(row.Size().x, x.back() - x.front() + 100);
    EXPECT_FLOAT_EQ(row.Size().y, y[2] - y[3] + 100);
    EXPECT_FLOAT_EQ(row.AnchoredPosition().y, (y[2] + y[3]) / 2);
    const Node& column = renderer->ColumnOutlines()[5]->GetNode();
    EXPECT_FLOAT_EQ(column.Size().x, x[6] - x[5] + 100);
    EXPECT_FLOAT_EQ(column.Size().y, y.front() - y.back() + 100);
    EXPECT_FLOAT_EQ(column.AnchoredPosition().x, (x[5] + x[6]) / 2);
}

} // namespace
} // namespace tevrinquass
