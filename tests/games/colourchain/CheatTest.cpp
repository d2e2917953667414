/*
 * Checks how the cheat panel reads its text fields and what its buttons then do to the saved
 * boosters, the moves and the saved level. The panel reaches the running level through the
 * ICheatGame set by SetCheatGame, so a fake that records its calls replaces the board here. Both
 * panel tests build their nodes from templates and run two frames before they look at them.
 */
#include "engine/scene/Template.h"
#include "engine/ui/controls/TextField.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/cheats/CheatManager.h"
#include "games/colourchain/level/SaveData.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// Text that is no whole number gives an empty optional and not 0, so a caller can tell a typed
// zero from a mistake. Outer spaces and a minus sign are accepted; 99999999999 is refused because
// it does not fit a 32-bit int.
TEST(Cheats, OnlyAWholeNumberInAFieldDoesAnything) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{{"4", 4},
                                                                        {" 12 ", 12},
                                                                        {"-3", -3},
                                                                        {"", std::nullopt},
                                                                        {"  ", std::nullopt},
                                                                        {"4.5", std::nullopt},
                                                                        {"x", std::nullopt},
                                                                        {"3x", std::nullopt},
                                                                        {"99999999999", std::nullopt}};
    for (const auto& [text, number] : cases) EXPECT_EQ(WholeNumber(text), number) << text;
}

struct FakeLevel : ICheatGame {
    bool IsIngame() const override { return true; }
    void ReplaySavedLevel() override { ++replays; }
    void SetTurn(int moves) override { turn = moves; }
    void CheatNextWave() override {}
    void CheatNextLevel() override {}
    void CheatLoseLevel() override {}
    int replays = 0;
    // Starts at a value that the test never types, so an unchanged -1 proves that SetTurn was not
    // called.
    int turn = -1;
};

TEST(Cheats, ThePanelAddsBoostersSetsMovesAndJumpsToALevel) {
    FakeLevel level;
    SetCheatGame(&level);
    const Ref<Node> panel = Instantiate("games/colourchain/cheats/cheat-panel");
    RunFrames(2);
    CheatManager& cheats = *panel->Get<CheatManager>();
    const auto type = [&](const char* field, const char* text) {
        panel->FindDescendant(field)->Get<TextField>()->SetText(text);
    };
    // From a known 1, the entry 4 makes 5, and 4.5 must add nothing, not even a rounded 4.
    BoosterSaveData::Ins()->boosters[BoostType::BOMB] = 1;
    type("BombInput", "4");
    cheats.OnCheatBombButtonClick();
    type("BombInput", "4.5");
    cheats.OnCheatBombButtonClick();
    EXPECT_EQ(BoosterSaveData::Ins()->GetAmount(BoostType::BOMB), 5);
    type("TurnInput", "oops");
    cheats.OnCheatTurnButtonClick();
    EXPECT_EQ(level.turn, -1);
    type("TurnInput", "7");
    cheats.OnCheatTurnButtonClick();
    EXPECT_EQ(level.turn, 7);
    type("LevelInput", "12");
    cheats.OnCheatLevelButtonClick();
    EXPECT_EQ(ZMR_UserSaveData::Ins()->Level, 12);
    EXPECT_EQ(level.replays, 1);
    // The fake is a local of this test, so its pointer is withdrawn before it goes.
    SetCheatGame(nullptr);
}

TEST(Cheats, TheShownPanelDrawsOverWhatItsCanvasGainsLater) {
    const Ref<Node> canvas = Instantiate("kit/blank-popup");
    const Ref<Node> panel = Instantiate("games/colourchain/cheats/cheat-panel", canvas);
    RunFrames(2);
    ASSERT_TRUE(panel->IsActive()) << "cheats are on without a profile";
    Instantiate("kit/blank-popup", canvas);
    RunFrames(1);
    // The highest sibling index is the last child, so the panel has moved behind the popup added
    // after it.
    EXPECT_EQ(panel->SiblingIndex(), canvas->ChildCount() - 1);
}

} // namespace
} // namespace ZMR
