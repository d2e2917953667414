/*
 * Checks the boosters from the inside out: the wave builders on hand-made boards, the bomb and
 * rocket against a fake game, then the stock, the purchase notice and the bar built from its scene
 * data. Firing only starts a drop; its landing requests the match, and the match's completion
 * reports the booster finished, so the fake keeps these callbacks and the tests call them in that
 * order. Stock and bar tests share the BoosterSaveData singleton. Writing its map directly
 * notifies nobody, while Add and a successful Use tell the listeners, which the bar tests rely on
 * for a refresh.
 */
#include "engine/render/particles/Particles.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/colourchain/boosters/BoosterAbility.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterPurchaseHandler.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/boosters/BoosterWaves.h"
#include "games/colourchain/level/SaveData.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// A full board of pawns; `holes` lists the cells left empty.
Board FullBoard(int rows, int cols, std::vector<std::pair<int, int>> holes = {}) {
    Board board;
    board.Prepare(rows, cols, {ChessColorEnum::RED, ChessColorEnum::BLUE}, {});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (std::ranges::find(holes, std::pair{r, c}) != holes.end()) continue;
            // Cells whose row and column add up to a multiple of 3 hold objects, such as (0, 0)
            // and (1, 2); the rest hold pawns. The counts expected below therefore also show that
            // a blast takes both kinds.
            board.Add(r, c, (r + c) % 3 == 0 ? ChessType::OBJECT : ChessType::PAWN, ChessColorEnum::RED);
        }
    }
    return board;
}

// Keeps the order of the waves, so that ElementsAre checks the sorting as well as which cells are
// hit.
std::vector<std::tuple<int, int, int>> Cells(const std::vector<MatchWave>& waves) {
    std::vector<std::tuple<int, int, int>> cells;
    for (const MatchWave& w : waves) cells.emplace_back(w.chess->Row, w.chess->Col, w.wave);
    return cells;
}

TEST(BoosterWaves, ABombOnACornerClearsTheNinePiecesInsideByDistanceRowAndColumn) {
    const Board board = FullBoard(7, 7);
    // The distance is the larger of the row and column offsets, so (1, 1) is in wave 1, not 2. The
    // square reaches two cells out, and the corner leaves 3 x 3 of its 5 x 5. Within a wave the
    // lower row comes first, then the lower column.
    const auto waves = BuildBombWave(board, *board.GetBall(0, 0));
    EXPECT_THAT(Cells(waves), testing::ElementsAre(std::tuple{0, 0, 0}, std::tuple{0, 1, 1}, std::tuple{1, 0, 1},
                                                   std::tuple{1, 1, 1}, std::tuple{0, 2, 2}, std::tuple{1, 2, 2},
                                                   std::tuple{2, 0, 2}, std::tuple{2, 1, 2}, std::tuple{2, 2, 2}));
    // In the middle: the whole 5 x 5 square, objects too, less the empty cells and the pieces on their way out.
    Board middle = FullBoard(7, 7, {{3, 4}});
    // Marks only the piece at (1, 1), two rows and two columns from the target and so just inside
    // the square. The 25 cells less this piece and the hole at (3, 4) make 23.
    for (Piece& piece : middle.Balls()) piece.isKickedOut = piece.Row == 1 && piece.Col == 1;
    EXPECT_EQ(BuildBombWave(middle, *middle.GetBall(3, 3)).size(), 23u);
    // A pop time is the wave number times the interval. The exact comparison of floats holds
    // because doubling 0.1f gives exactly 0.2f.
    EXPECT_EQ(WavePopTimes(waves, 0.1f), (std::vector<float>{0, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}));
}

TEST(BoosterWaves, ARocketTakesTheRowBeforeTheColumnAtEachDistance) {
    // The cross covers 4 + 5 - 1 = 8 cells. The hole is the row's only cell at distance 2, so the
    // last wave has column pieces alone and 7 remain.
    const Board board = FullBoard(5, 4, {{2, 3}});
    const auto waves = BuildCrossWave(board, *board.GetBall(2, 1));
    EXPECT_THAT(Cells(waves),
                testing::ElementsAre(std::tuple{2, 1, 0}, std::tuple{2, 0, 1}, std::tuple{2, 2, 1}, std::tuple{1, 1, 1},
                                     std::tuple{3, 1, 1}, std::tuple{0, 1, 2}, std::tuple{4, 1, 2}));
    // The trails fly down, up, left and right, each outwards and only over pieces.
    const auto trails = CrossDirections(board, *board.GetBall(2, 1));
    const auto rows = [](const std::vector<const Piece*>& trail) {
        std::vector<std::pair<int, int>> cells;
        for (const Piece* p : trail) cells.emplace_back(p->Row, p->Col);
        return cells;
    };
    // The position in the array is the direction, so the order of the four trails is part of the
    // contract. Down runs towards row 0. The target is in none of the trails, and the right one
    // ends at (2, 2) because (2, 3) is empty.
    EXPECT_THAT(rows(trails[0]), testing::ElementsAre(std::pair{1, 1}, std::pair{0, 1}));
    EXPECT_THAT(rows(trails[1]), testing::ElementsAre(std::pair{3, 1}, std::pair{4, 1}));
    EXPECT_THAT(rows(trails[2]), testing::ElementsAre(std::pair{2, 0}));
    EXPECT_THAT(rows(trails[3]), testing::ElementsAre(std::pair{2, 2}));
    // The three values fit 0.6 of the input held between 0.05 and 0.18: 0.15 gives 0.09, 0.01
    // would give 0.006 and is raised, 1.0 would give 0.6 and is cut.
    EXPECT_FLOAT_EQ(MiniWaveHop(0.15f), 0.09f);
    EXPECT_FLOAT_EQ(MiniWaveHop(0.01f), 0.05f);
    EXPECT_FLOAT_EQ(MiniWaveHop(1.0f), 0.18f);
    EXPECT_FLOAT_EQ(BoosterExtraDelay(BoostType::BOMB), 0.75f);
    EXPECT_FLOAT_EQ(BoosterExtraDelay(BoostType::ROCKET), 0.1f);
    EXPECT_FLOAT_EQ(BoosterExtraDelay(BoostType::COLOR_BLAST), 0.75f);
}

// Records what the boosters ask of the game; a drop lands when the test says so.
struct FakeGame : IBoosterGame {
    // Seven by seven leaves room for the bomb's whole 5 x 5 square around the centre, (3, 3).
    Board board = FullBoard(7, 7);
    std::vector<std::function<void()>> landings;
    std::vector<int> matched;
    std::vector<float> popTimes;
    // Negative until a match is requested, as no booster asks for such a delay.
    float extraDelay = -1;
    // Empty until DoBoosterMatch has run; calling it sooner throws std::bad_function_call.
    std::function<void()> complete;
    std::vector<std::string> log;
    std::vector<BoostType> finished;

    const Board& BoosterBoard() const override { return board; }
    float PopInterval() const override { return 0.1f; }
    void DoBoosterMatch(const std::vector<int>& ids, const std::vector<float>& times, float delay,
                        std::function<void()> onComplete) override {
        matched = ids;
        popTimes = times;
        extraDelay = delay;
        complete = std::move(onComplete);
    }
    void ShowAreaPreview(const Piece&, int radius) override { log.push_back("area " + std::to_string(radius)); }
    void ShowCrossPreview(const Piece&) override { log.push_back("cross"); }
    void HideAreaPreview() override { log.push_back("hide"); }
    bool SpawnBoosterDrop(BoostType, int, const BoosterDrop& drop, std::function<void()> onLanded) override {
        // std::to_string writes six decimals, hence "drop 1.500000" in the expected logs.
        log.push_back("drop " + std::to_string(drop.travelDuration));
        landings.push_back(std::move(onLanded));
        return true;
    }
    void SpawnMiniWaves(int, const std::array<std::vector<int>, 4>&, float, float) override { log.push_back("trails"); }
    void Shake(bool, float, float) override {}
    void PunchPiece(int id, float strength, float, int, float) override {
        // The label compares with the piece at the centre, so "target" is right only for a booster
        // fired at (3, 3).
        log.push_back(fmt::format("punch {} {}", id == board.GetBall(3, 3)->id ? "target" : "other", strength));
    }
    void PlayOneShot(std::string_view name) override { log.emplace_back(name); }
    void ActivateShuffleBooster() override { log.push_back("roulette"); }
    void BoosterFinished(BoostType type) override { finished.push_back(type); }
};

TEST(Boosters, ABombMarksItsSquareAndClearsItWhenItsDropLands) {
    FakeGame game;
    FireBomb(game, *game.board.GetBall(3, 3));
    EXPECT_THAT(game.log, testing::ElementsAre("sfx_booster_boomthrow", "drop 1.500000"));
    EXPECT_TRUE(game.matched.empty()) << "nothing pops before the landing";
    // An assertion, not an expectation: indexing an empty vector in the next step would be
    // undefined.
    ASSERT_EQ(game.landings.size(), 1u);
    game.landings[0]();
    EXPECT_EQ(game.matched.size(), 25u);
    // The target is wave 0 and so leads the ids. The last id belongs to wave 2, which pops at 2 x
    // 0.1 = 0.2 s.
    EXPECT_EQ(game.matched.front(), game.board.GetBall(3, 3)->id);
    EXPECT_FLOAT_EQ(game.popTimes.back(), 0.2f);
    EXPECT_FLOAT_EQ(game.extraDelay, 0.75f);
    EXPECT_THAT(game.log, testing::ElementsAre("sfx_booster_boomthrow", "drop 1.500000", "sfx_booster_boomexplosive",
                                               "punch target 0.18", "hide"));
    // Requesting the match is not the end of the booster; it reports itself finished only once the
    // game calls the completion back.
    EXPECT_TRUE(game.finished.empty());
    game.complete();
    EXPECT_THAT(game.finished, testing::ElementsAre(BoostType::BOMB));
}

TEST(Boosters, ARocketFliesItsTrailsAndClearsItsCross) {
    FakeGame game;
    FireRocket(game, *game.board.GetBall(0, 6));
    EXPECT_THAT(game.log, testing::ElementsAre("sfx_booster_boomthrow", "drop 0.600000"));
    game.landings.at(0)();
    EXPECT_THAT(game.log, testing::ElementsAre("sfx_booster_boomthrow", "drop 0.600000", "sfx_booster_missilefly",
                                               "trails", "hide"));
    // From the corner (0, 6) the cross is a full row and a full column that share the target: 7 +
    // 7 - 1 = 13. The exact log above also rules out the bomb's punch.
    EXPECT_EQ(game.matched.size(), 13u);
    EXPECT_FLOAT_EQ(game.extraDelay, 0.1f);
    game.complete();
    EXPECT_THAT(game.finished, testing::ElementsAre(BoostType::ROCKET));
}

TEST(Boosters, EachTypeMakesItsAbilityOnTheInstalledGame) {
    const std::vector<std::pair<BoostType, bool>> cases{
        {BoostType::BOMB, true}, {BoostType::ROCKET, true}, {BoostType::COLOR_BLAST, false}};
    for (const auto& [type, targeted] : cases) {
        const auto ability = CreateAbilityForType(type);
        // Checked before the type is read back, because a null ability also answers BOMB, as the
        // last expectation shows.
        ASSERT_TRUE(ability);
        EXPECT_EQ(GetBoostTypeFromAbility(ability.get()), type);
        EXPECT_EQ(ability->RequiresTarget(), targeted);
    }
    EXPECT_EQ(CreateAbilityForType(static_cast<BoostType>(7)), nullptr);
    EXPECT_EQ(GetBoostTypeFromAbility(nullptr), BoostType::BOMB);
}

TEST(BoosterStock, ANewPlayerGetsTheDefaultsAndARunTheLaddersStock) {
    BoosterSaveData& stock = *BoosterSaveData::Ins();
    for (const BoostType type : AllBoostTypes) EXPECT_EQ(stock.GetAmount(type), 1);
    int changes = 0;
    stock.OnBoosterChanged.Add(&stock, [&] { ++changes; });
    // Removes the entry itself, not just its amount. Adding 4 then gives 4, not 5, so a missing
    // entry counts from zero and not from the default of 1.
    stock.boosters.erase(BoostType::ROCKET);
    stock.Add(BoostType::ROCKET, 4);
    EXPECT_EQ(stock.GetAmount(BoostType::ROCKET), 4);
    EXPECT_TRUE(stock.Use(BoostType::ROCKET));
    stock.boosters[BoostType::BOMB] = 0;
    EXPECT_FALSE(stock.Use(BoostType::BOMB));
    // One change for the Add and one for the successful Use. The direct writes and the refused Use
    // send nothing.
    EXPECT_EQ(changes, 2);

    for (const auto& [mode, amount] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 3}}) {
        // Replaces the amounts instead of adding to them, and sends no change: the count is still
        // 2 after the loop.
        stock.SetBoostersAmountPerMode(mode);
        for (const BoostType type : AllBoostTypes) EXPECT_EQ(stock.GetAmount(type), amount) << mode;
    }
    stock.SetBoostersAmountPerMode(9);
    EXPECT_EQ(stock.GetAmount(BoostType::BOMB), 3);
    EXPECT_EQ(changes, 2);
    // The listener refers to the local `changes`, so it must go before the test ends, or a later
    // stock change would write to a dead variable.
    stock.OnBoosterChanged.Remove(&stock);

    const BoosterConfig& config = *BoosterConfig::Ins();
    // The unlock level itself counts as unlocked: 2 is too low for the bomb, 3 is enough.
    EXPECT_FALSE(config.CheckIfBoosterIsUnlocked(BoostType::BOMB, 2));
    EXPECT_TRUE(config.CheckIfBoosterIsUnlocked(BoostType::BOMB, 3));
    EXPECT_EQ(config.FindBoosterByType(BoostType::ROCKET)->UnlockLevel, 5);
    EXPECT_EQ(config.FindBoosterByType(BoostType::COLOR_BLAST)->UnlockLevel, 8);
}

TEST(BoosterStock, APurchaseIsToldToWhoeverListens) {
    const Ref<BoosterPurchaseHandler> handler = Build("ZMR.BoosterPurchaseHandler: {}")->Get<BoosterPurchaseHandler>();
    ASSERT_EQ(BoosterPurchaseHandler::Ins().Get(), handler.Get());
    // Sent with nobody listening, this one is lost: a listener added later hears only the rocket.
    handler->NotifyBoosterPurchased(BoostType::BOMB);
    std::vector<BoostType> heard;
    handler->OnBoosterPurchased.Add(handler, [&](BoostType type) { heard.push_back(type); });
    handler->NotifyBoosterPurchased(BoostType::ROCKET);
    EXPECT_THAT(heard, testing::ElementsAre(BoostType::ROCKET));
}

TEST(BoosterBar, EachButtonIsNamedAfterItsBoosterAndShowsItsStockAndLock) {
    const Ref<Node> bar = Build("{size: [700, 150], use: games/colourchain/boosters/bar}");
    RunFrames(1);
    const auto buttons = bar->GetAllInChildren<BoosterUIButton>();
    ASSERT_EQ(buttons.size(), 3u);
    for (const Ref<BoosterUIButton>& button : buttons) {
        EXPECT_EQ(button->GetNode().Name(),
                  "Booster - " + BoosterConfig::Ins()->FindBoosterByType(button->boostType)->BoosterName);
    }
    // A new player is on level 1: every booster is locked and shows its level, and the stock that waits for it.
    const Ref<Node> bomb = bar->FindChild("Booster - Bomb");
    ZMR_UserSaveData::Ins()->Level = 1;
    // The direct write is silent, so the Add after it brings the amount to 1 and sends the change
    // that the bar follows.
    BoosterSaveData::Ins()->boosters[BoostType::BOMB] = 0;
    BoosterSaveData::Ins()->Add(BoostType::BOMB, 1);
    EXPECT_TRUE(bomb->FindDescendant("Locked")->IsActiveSelf());
    EXPECT_TRUE(bomb->FindDescendant("Count")->IsActiveSelf());
    // Set before the Add, so that the refresh it causes already sees the unlock level.
    ZMR_UserSaveData::Ins()->Level = 3;
    BoosterSaveData::Ins()->Add(BoostType::BOMB, 1);
    EXPECT_FALSE(bomb->FindDescendant("Locked")->IsActiveSelf());
    EXPECT_TRUE(bomb->FindDescendant("Count")->IsActiveSelf());
    EXPECT_EQ(bomb->FindDescendant("Count")->FindDescendant("Text")->Get<Label>()->Text(), "2");
    // Going from 1 to 0 through Use, rather than writing 0, is what notifies the bar.
    BoosterSaveData::Ins()->boosters[BoostType::BOMB] = 1;
    BoosterSaveData::Ins()->Use(BoostType::BOMB);
    EXPECT_TRUE(bomb->FindDescendant("Add")->IsActiveSelf()) << "at none the + offers more";
    EXPECT_FALSE(bomb->FindDescendant("WatchAd")->IsActiveSelf()) << "the ladder's bar has no ad";
}

TEST(BoosterBar, TheArmedEntryPulsesAndTwinklesAndRenameNamesEachButton) {
    const Ref<Node> bar = Build("{size: [700, 150], use: games/colourchain/boosters/bar}");
    RunFrames(1);
    const Ref<BoosterViewController> view = bar->Get<BoosterViewController>();
    const BoosterUI& bomb = view->Entries().front();
    ASSERT_TRUE(bomb.ActiveParticle);
    const Vec3 rest = bomb.BoosterImage->LocalScale();
    view->SetActiveBooster(BoostType::BOMB);
    // A second call for the same booster must not take the enlarged scale as its new rest. Growing
    // twice would give 1.125 x 1.125 = 1.27 times the rest scale, well outside the tolerance.
    view->SetActiveBooster(BoostType::BOMB);
    EXPECT_TRUE(bomb.ActiveParticle->IsEmitting());
    RunSeconds(0.5f);
    EXPECT_NEAR(bomb.BoosterImage->LocalScale().x, rest.x * 1.125f, 0.01f) << "lit twice grows no further";
    view->SetActiveBooster(std::nullopt);
    EXPECT_FALSE(bomb.ActiveParticle->IsEmitting());
    // Switching off also removes the particles already in the air at once, instead of letting them
    // fade.
    EXPECT_FALSE(bomb.ActiveParticle->IsAlive());
    RunSeconds(0.25f);
    EXPECT_NEAR(bomb.BoosterImage->LocalScale().x, rest.x, 1e-3);

    for (const BoosterUI& entry : view->Entries()) entry.BoosterBtn->GetNode().SetName("button");
    view->Rename();
    EXPECT_TRUE(bar->FindChild("Booster - Bomb"));
    EXPECT_TRUE(bar->FindChild("Booster - Rocket"));
    EXPECT_TRUE(bar->FindChild("Booster - Colour Blast"));
}

TEST(BoosterBar, TheInGameBarsAdAtNoneAddsFiveUnderItsOwnPlacement) {
    const Ref<Node> bar = Build("{size: [700, 150], use: games/colourchain/boosters/bar, with: {watchAd: true}}");
    // Level 8 unlocks the colour blast, the last of the three, so no lock hides what the ad button
    // shows.
    ZMR_UserSaveData::Ins()->Level = 8;
    BoosterSaveData::Ins()->boosters[BoostType::COLOR_BLAST] = 1;
    BoosterSaveData::Ins()->Use(BoostType::COLOR_BLAST);
    RunFrames(1);
    const Ref<Node> blast = bar->FindChild("Booster - Colour Blast")->FindDescendant("WatchAd");
    const Ref<Node> rocket = bar->FindChild("Booster - Rocket")->FindDescendant("WatchAd");
    EXPECT_TRUE(blast->IsActiveSelf());
    EXPECT_FALSE(rocket->IsActiveSelf()) << "in stock, no ad";
    const Ref<zelto::ads::UIRewardAdsButton> ad = blast->Get<zelto::ads::UIRewardAdsButton>();
    EXPECT_TRUE(ad->adsPlacementName.ends_with("_booster_color_blast")) << ad->adsPlacementName;
    // The rocket's placement is set although its ad button is hidden.
    EXPECT_TRUE(rocket->Get<zelto::ads::UIRewardAdsButton>()->adsPlacementName.ends_with("_booster_rocket"));
    // Stands in for a watched ad: 0 + 5 = 5, and the refilled stock hides the button.
    ad->onAdsRewarded();
    EXPECT_EQ(BoosterSaveData::Ins()->GetAmount(BoostType::COLOR_BLAST), 5);
    EXPECT_FALSE(blast->IsActiveSelf());
    // Every refresh rebinds the reward: one ad still adds five, not five for each refresh.
    BoosterSaveData::Ins()->boosters[BoostType::COLOR_BLAST] = 1;
    BoosterSaveData::Ins()->Use(BoostType::COLOR_BLAST);
    ad->onAdsRewarded();
    EXPECT_EQ(BoosterSaveData::Ins()->GetAmount(BoostType::COLOR_BLAST), 5);
}

} // namespace
} // namespace ZMR
