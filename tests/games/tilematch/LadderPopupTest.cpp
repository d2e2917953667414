// The matching modes' cash ladder in its three presentations: the intro of a new run, the climb after a won level and
// the walk down to the safe rung after a lost run, each settling once.
#include <optional>

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakPopup.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/MatchStreakPopup.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/tilematch/streak/StreakViewController.h"
#include "tests/support/Harness.h"
#include "tests/support/LadderLayout.h"

namespace tilematch::streak {
namespace {

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;

void EnterMode(std::string_view mode) {
    Build(fmt::format("GameModeController: {{mode: {}}}", mode));
}

std::string MoneyShown(const StreakPopup& popup) {
    const Ref<Node> amount = popup.GetNode().FindDescendant("Reached/Amount");
    return amount ? amount->Get<Label>()->Text() : "";
}

bool Revealed(const StreakPopup& popup, std::string_view button) {
    const Ref<Node> node = popup.GetNode().FindDescendant(button);
    return node && node->IsActiveSelf() && node->LocalScale().x > 0.99f;
}

TEST(TileMatchLadder, EachModeOpensItsOwnLadder) {
    const std::pair<std::string_view, bool> modes[] = {{"Match3", true}, {"Match", false}};
    for (const auto& [mode, triple] : modes) {
        EnterMode(mode);
        StreakGameSession::selectedMode = 0;
        StreakGameSession::currentStreak = 0;
        const Ref<StreakPopup> popup = StreakPopup::Show({});
        EXPECT_EQ(dynamic_cast<Match3::Match3StreakPopup*>(popup.Get()) != nullptr, triple) << mode;
        EXPECT_EQ(dynamic_cast<Ziriz2::MatchStreakPopup*>(popup.Get()) != nullptr, !triple) << mode;
        // A fresh run has won nothing yet.
        EXPECT_EQ(MoneyShown(*popup), "$0") << mode;
        RunSeconds(2);
        EXPECT_TRUE(Revealed(*popup, "matchPlayButton")) << mode << ": the intro brings in the way to play";
        popup->Hide();
        RunSeconds(1);
    }
}

TEST(TileMatchLadder, TheLadderTakesItsRowsHeightAndATallOneIsScaledIntoItsRoom) {
    // Rows of 84 with 8 between them and no bottom padding, in a room of 1070.
    const std::tuple<std::string_view, int, float, float> runs[] = {
        {"Match3", 0, 9 * 84 + 8 * 8, 1}, {"Match", 2, 15 * 84 + 14 * 8, 1070.0f / (15 * 84 + 14 * 8)}};
    for (const auto& [mode, tier, height, scale] : runs) {
        EnterMode(mode);
        StreakGameSession::selectedMode = tier;
        StreakGameSession::currentStreak = 0;
        const Ref<StreakPopup> popup = StreakPopup::Show({});
        RunSeconds(1);
        const Ref<Node> ladder = popup->GetNode().FindDescendant("Ladder");
        EXPECT_FLOAT_EQ(ladder->SizeDelta().y, height) << mode;
        EXPECT_NEAR(ladder->LocalScale().y, scale, 1e-4f) << mode;
        EXPECT_FLOAT_EQ(ladder->SizeDelta().x, 700) << mode;
        popup->Hide();
        RunSeconds(1);
    }
}

// Over each mode's home, on each tier's ladder at its first showing and at three shapes of screen: the panel ends
// where its rungs do, and the money and boosters above it stand clear of the home's own bar, its title and, in the
// pair mode, the chests beside it.
TEST(TileMatchLadder, ThePanelFitsItsRungsAndItsBarClearsTheHomesBarAndTitle) {
    const std::pair<int, int> windows[] = {{540, 960}, {540, 1170}, {720, 960}};
    for (const std::string_view mode : {"Match3", "Match"}) {
        Finish(Scenes::Load(mode));
        Instantiate("app/shell/services");
        EnterMode(mode);
        RunFrames(2);
        GameEventBus::Send(fmt::format("GoTo{}MainMenu", mode));
        RunSeconds(8);
        const Ref<Node> homeBar = World::FindNode("MainView/TopBar");
        ASSERT_TRUE(homeBar) << mode;
        std::vector<Node*> home{homeBar.Get()};
        for (const std::string_view part : {"Logo", "StarChest", "LevelChest"}) {
            if (const Ref<Node> node = World::FindNode(fmt::format("Title/{}", part))) home.push_back(node.Get());
        }
        ASSERT_EQ(home.size(), mode == "Match" ? 4u : 2u) << mode;
        for (const auto& [width, height] : windows) {
            Screen::FitToWindow(width, height);
            for (const int tier : {0, 1, 2}) {
                World::Find<StreakManagerBase>()->StartMode(tier);
                const Ref<StreakPopup> popup = StreakPopup::Show({});
                ASSERT_TRUE(dynamic_cast<MatchLadderPopup*>(popup.Get())) << mode;
                RunSeconds(4);
                const std::string where = fmt::format("{} tier {} at {}x{}", mode, tier, width, height);
                const tests::LadderLayout look =
                    tests::MeasureLadder(popup->GetNode(), home, {"Reached", "Boosters"}, "IntroRows");
                tests::ExpectFitted(look, 9 + 3 * tier, where);
                popup->Hide();
                RunSeconds(1);
            }
        }
    }
    Screen::FitToWindow(540, 960);
}

TEST(TileMatchLadder, TheIntroBuildsTheLadderAndEndsOnTheRungsOfTheTier) {
    EnterMode("Match3");
    StreakGameSession::selectedMode = 0;
    StreakGameSession::currentStreak = 0;
    const Ref<StreakPopup> popup = StreakPopup::Show({});
    RunSeconds(40);
    const Ref<Node> rows = popup->GetNode().FindDescendant("Rows");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->IsActiveSelf());
    EXPECT_FALSE(popup->GetNode().FindDescendant("IntroRows")->IsActiveSelf());
    // The free tier's nine rungs, lowest first.
    const std::vector<Ref<Feature::Streak::StreakMoneyTierView>> views =
        rows->GetAllInChildren<Feature::Streak::StreakMoneyTierView>();
    ASSERT_EQ(views.size(), 9u);
    EXPECT_EQ(views.front()->Money(), 1000);
    EXPECT_EQ(views.back()->Money(), 500000);
}

TEST(TileMatchLadder, AWonRungCountsUpAndOffersToContinueOnlyBelowTheTop) {
    EnterMode("Match3");
    StreakGameSession::selectedMode = 0;
    // Rung, money shown after the climb, continue offered, settled by itself.
    const std::tuple<int, std::string, bool, bool> cases[] = {
        {0, "$1,000", true, false}, {4, "$25,000", true, false}, {8, "$250,000", false, true}};
    for (const auto& [rung, money, offered, settled] : cases) {
        StreakGameSession::currentStreak = rung;
        int autoClaims = 0;
        const Ref<StreakPopup> popup =
            StreakPopup::ShowCompleteStreak(settled ? Callback<>{App, [&] { ++autoClaims; }} : Callback<>{}, {});
        RunSeconds(8);
        EXPECT_EQ(MoneyShown(*popup), money) << rung;
        EXPECT_EQ(Revealed(*popup, "continueButton"), offered) << rung;
        EXPECT_EQ(autoClaims, settled ? 1 : 0) << rung;
        EXPECT_FALSE(Revealed(*popup, "Claim")) << rung << ": the top rung settles without the button";
        popup->Hide();
        RunSeconds(1);
    }
}

TEST(TileMatchLadder, ALostRunWalksDownToItsSafeRungAndSettlesOnce) {
    EnterMode("Match3");
    StreakGameSession::selectedMode = 0;
    // Rung being played, money shown at the end: rung 5 falls back to the safe 5,000, rung 2 to the lowest, which
    // counts as safe; rung 0 has nothing to lose.
    const std::pair<int, std::string> cases[] = {{5, "$5,000"}, {2, "$1,000"}, {0, "$0"}};
    for (const auto& [rung, money] : cases) {
        StreakGameSession::currentStreak = rung;
        int autoClaims = 0;
        const Ref<StreakPopup> popup = StreakPopup::ShowFailStreak({App, [&] { ++autoClaims; }}, {});
        RunSeconds(10);
        EXPECT_EQ(MoneyShown(*popup), money) << rung;
        EXPECT_EQ(autoClaims, 1) << rung;
        popup->Hide();
        RunSeconds(1);
    }
    // Without an automatic settlement the claim button is the way out.
    StreakGameSession::currentStreak = 3;
    const Ref<StreakPopup> popup = StreakPopup::ShowFailStreak({}, {});
    RunSeconds(10);
    EXPECT_TRUE(Revealed(*popup, "Claim"));
}

// In each mode's scene a won rung climbs from the level's tier into its row of the ladder: it shows the row's money all
// the way, is drawn over the ladder's panel, and lands on the row at the row's own size, though the tier's canvas draws
// through the scene's camera, before the ladder, and the ladder's through none; then it is back on its own canvas at
// its own size. The top rung climbs wherever the ladder is shown.
TEST(TileMatchLadder, AWonRungClimbsIntoItsRowOfTheLadder) {
    const std::pair<std::string_view, const ShellMode*> modes[] = {{"Match3", &kMatch3Shell}, {"Match", &kZiriz2Shell}};
    for (const auto& [mode, shell] : modes) {
        Finish(Scenes::Load(mode));
        Instantiate("app/shell/services");
        EnterMode(mode);
        RunFrames(2);
        StreakTierView* view = TierViewOf(*shell);
        ASSERT_TRUE(view) << mode;
        const Ref<Node> tier = view->GetNode().FindDescendant("MoneyTier");
        ASSERT_TRUE(tier) << mode;
        const auto& tierView = *tier->Get<Feature::Streak::StreakMoneyTierView>();
        const Ref<Canvas> home = Canvas::RootOf(*tier);
        const Vec2 size = tier->Size();
        StreakGameSession::selectedMode = 0;
        StreakGameSession::currentStreak = 8;
        // The level won presents its rung first, which the ladder then takes up.
        view->DoCompleteStreakTierAnimation({});
        RunSeconds(3);
        const Ref<StreakPopup> popup = StreakPopup::ShowCompleteStreak({}, {});
        Ref<Node> row;
        std::optional<Rect> landed;
        // The frames in which the tier is drawn where the panel is.
        int overPanel = 0;
        Rect place;
        for (int frame = 0; frame < 600 && (!landed || tier->IsActive()); ++frame) {
            RunFrames(1);
            if (!tier->IsActive()) continue;
            // The row won, among those the ladder shows by the time the tier climbs.
            for (Node* each : popup->GetNode().FindDescendant("Rows")->Children()) {
                const auto* rung = each->Get<Feature::Streak::StreakMoneyTierView>().Get();
                if (!row && each->IsActive() && rung && rung->Money() == 500000) row = Ref<Node>(each);
            }
            if (!row) continue;
            landed = Canvas::ScreenRect(*tier);
            place = Canvas::ScreenRect(*row);
            EXPECT_TRUE(Screen::Area().Contains(landed->Centre())) << mode << " frame " << frame << " off the screen";
            EXPECT_EQ(tierView.Money(), 500000) << mode << " frame " << frame;
            const std::string drawn = tests::AgainstPanel(popup->GetNode(), *tier);
            EXPECT_TRUE(drawn == "over" || drawn == "apart")
                << mode << " frame " << frame << ": the panel covers " << drawn;
            overPanel += drawn == "over";
            if (HasFailure()) break;
        }
        ASSERT_TRUE(landed) << mode << ": no row won, or the tier never climbed";
        EXPECT_GT(overPanel, 0) << mode << ": the tier never climbed over the panel";
        EXPECT_NEAR(glm::distance(landed->Centre(), place.Centre()), 0, 2) << mode;
        EXPECT_NEAR(landed->Width(), place.Width(), 1) << mode;
        EXPECT_NEAR(landed->Height(), place.Height(), 1) << mode;
        EXPECT_EQ(Canvas::RootOf(*tier), home) << mode;
        EXPECT_EQ(tier->Size(), size) << mode;
        // The ladder plays the tune its mode's scene names for it.
        EXPECT_TRUE(shell::SoundsOf(*shell).GetBgmPlayer(shell::BgmKind::Streak)) << mode;
        if (popup) popup->Hide();
        RunSeconds(1);
    }
}

TEST(TileMatchLadder, TheMoneyLabelReadsBackWhatItShows) {
    const std::pair<std::string_view, int64_t> cases[] = {
        {"$0", 0}, {"$500,000", 500000}, {"$1,500,000", 1500000}, {"", 0}, {"$12x", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(MatchLadderPopup::ReadBack(text), value) << text;
}

} // namespace
} // namespace tilematch::streak
