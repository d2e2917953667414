// Each matching mode's home play, on the mode's own scene: whatever daily puzzle came before, it enters a normal level
// once, behind the mode's loading screen, marks the level as running and counts the offer from level 10 on.
#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/shell/InstallShells.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace tilematch::shell {
namespace {

struct Mode {
    const char* scene;
    const ShellMode& shell;
};

// Counts the level entries that reach the mode's broker.
void CountEntries(const ShellMode& mode, Node* probe, int& entries) {
    const auto count = [&entries] { ++entries; };
    if (mode.fork == streak::Fork::Triple) {
        Match3::GameBroker::Subscribe("PreEnterLevel", probe, count);
    } else {
        Ziriz2::GameBroker::Subscribe("PreEnterLevel", probe, count);
    }
}

TEST(TileMatchHomePlay, EntersANormalLevelOnceBehindTheLoadingScreenAndCountsTheOfferFromLevelTen) {
    for (const Mode& mode : {Mode{"Match3", kMatch3Shell}, Mode{"Match", kZiriz2Shell}}) {
        for (const int level : {9, 10}) {
            SCOPED_TRACE(std::string(mode.scene) + " level " + std::to_string(level));
            Finish(Scenes::Load(mode.scene));
            InstallTileMatchShells();
            Instantiate("app/shell/services");
            Build(fmt::format("GameModeController: {{mode: {}}}", mode.scene));
            RunFrames(2);
            GameEventBus::Send(fmt::format("GoTo{}MainMenu", mode.scene));
            RunSeconds(8);
            UserProperty::Match3Level.Set(level);
            UserProperty::MatchLevel.Set(level);
            MatchSaveRecord& save = RecordOf(mode.shell);
            const int offers = save.SpecialOfferCount;
            const Ref<MatchMainView> home = MatchMainView::Ins(mode.shell);
            ASSERT_TRUE(home);
            const Ref<Node> probe = Build("{name: Probe}");
            int entries = 0;
            CountEntries(mode.shell, probe.Get(), entries);
            Match3::ShellServices::Ins().SetDPMode(true);
            home->PlayBtnClick();
            // A second press while the first is on its way enters nothing more.
            home->PlayBtnClick();
            EXPECT_FALSE(Match3::ShellServices::Ins().DPMode()) << "a level from the home is a normal one";
            RunSeconds(0.75f);
            EXPECT_FALSE(MatchLoadingPopup::Ins(mode.shell));
            RunSeconds(0.1f);
            EXPECT_TRUE(MatchLoadingPopup::Ins(mode.shell)) << "the level comes behind the loading screen";
            EXPECT_TRUE(save.inGameOnExit);
            EXPECT_EQ(save.SpecialOfferCount, offers + (level > 9 ? 1 : 0));
            RunSeconds(4);
            EXPECT_EQ(entries, 0) << "the level waits for the loading screen";
            RunSeconds(2);
            EXPECT_FALSE(MatchLoadingPopup::Ins(mode.shell));
            EXPECT_EQ(entries, 1);
            RunSeconds(3);
            EXPECT_EQ(entries, 1) << "one entry";
            EXPECT_EQ(save.SpecialOfferCount, offers + (level > 9 ? 1 : 0));
        }
    }
}

} // namespace
} // namespace tilematch::shell
