// The settings asset's checks: what would stop a level from being set up or won is refused by the content check.
#include <filesystem>

#include <fmt/ranges.h>

#include "app/shell/player/UserProperty.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Files.h"
#include "engine/physics/MeshCollider3D.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "games/tilematch/bench/TripleBatchCommands.h"
#include "games/tilematch/config/LevelSheet.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/CheckVip.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "platform/storage/DataFolder.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/LevelText.h"

namespace Match3 {
namespace {

TEST(TileMatchConfig, LevelFaults) {
    const std::vector<int> ids{0, 1, 2};
    struct Case {
        std::vector<LevelDetail> details;
        const char* fault;
    };
    const Case cases[] = {
        {{{0, 3}, {1, 6}}, nullptr},
        {{{0, 3}, {-1, 3}, {-1, 3}, {-1, 3}}, nullptr},
        {{}, "no details"},
        {{{0, 4}}, "no multiple of 3"},
        {{{0, 0}}, "no multiple of 3"},
        {{{7, 3}}, "tile 7 has no record"},
        {{{1, 3}, {1, 3}}, "two details of tile 1"},
        {{{-1, 3}, {-1, 3}, {-1, 3}, {-1, 3}}, "more pool details than tile records"},
    };
    for (const Case& c : cases) {
        BaseLevelConfig level;
        level.levelDetails = c.details;
        const std::vector<std::string> faults = LevelFaults(level, 3, ids);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
                << c.fault;
        }
    }
}

TEST(TileMatchConfig, TheShippedAssetIsSound) {
    const Match3GameConfig* config = Match3GameConfig::Ins();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->matchAmount, 3);
    ASSERT_EQ(config->tileConfigs.size(), 40u);
    for (const TileConfig& tile : config->tileConfigs) EXPECT_TRUE(tile.sprite) << tile.tileID;
    // The boosters unlock at distinct levels, so their tutorials never meet.
    const std::set<int> unlocks{config->hintUnlockLevel,   config->shuffleUnlockLevel, config->throwOutUnlockLevel,
                                config->freezeUnlockLevel, config->magnetUnlockLevel,  config->clockUnlockLevel};
    EXPECT_EQ(unlocks.size(), 6u);
    EXPECT_GE(config->startLevelRepeat, 1);
}

TEST(TileMatchTools, CsvAndTileChain) {
    Match3GameConfig config;
    for (int i = 0; i < 3; ++i) {
        LevelConfig level;
        level.level = i + 1;
        level.levelTime = i == 1 ? 90.5f : 120;
        level.levelDetails = {{-1, 6}, {-1, static_cast<int>(3 * (i + 1))}};
        config.levelConfigs.push_back(level);
    }
    EXPECT_EQ(LevelSheet::Csv(config), "Level,Time,Total Type, Total Tile\n0,120,2,9\n1,90.5,2,12\n2,120,2,15\n");
    std::string why;
    // A short chain, or a piece that is no number, writes nothing.
    EXPECT_FALSE(LevelSheet::ReadChain("17 5", 3, why));
    EXPECT_NE(why.find("2 entries for 3 levels"), std::string::npos);
    EXPECT_FALSE(LevelSheet::ReadChain("17 x 5", 3, why));
    EXPECT_FALSE(LevelSheet::ReadChain("17  5 4", 3, why));
    const auto chain = LevelSheet::ReadChain("30 17 5", 3, why);
    ASSERT_TRUE(chain);
    LevelSheet::ApplyChain(config, 1, *chain);
    EXPECT_EQ(config.levelConfigs[0].levelDetails.size(), 2u);
    ASSERT_EQ(config.levelConfigs[1].levelDetails.size(), 2u);
    EXPECT_EQ(config.levelConfigs[1].GetTotalTile(), 12);
    EXPECT_TRUE(config.levelConfigs[2].levelDetails.empty());
    // The lists are written below the marker alone.
    const std::string asset =
        "class: Match3.Match3GameConfig\nmatchAmount: 3\n" + std::string(LevelText::kMarker) + "levelConfigs: []\n";
    const std::optional<std::string> written = LevelText::WithLists(asset, config);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->find("matchAmount: 3\n"), 31u);
    EXPECT_NE(written->find("  - {level: 2, levelTime: 90.5, objectScale: 0.8, levelDetails: [{tileID: -1, amount: 6}, "
                            "{tileID: -1, amount: 6}]}\n"),
              std::string::npos);
    EXPECT_FALSE(LevelText::WithLists("no marker", config));
}

// The designers' import remains of the triple mode read the mode's settings and import nothing: the level time import
// reports as it starts, the level string import when asked, and neither the settings nor the checked object change.
TEST(TileMatchTools, TheImportRemainsOnlyReport) {
    LogCapture log;
    const Match3GameConfig* config = Match3GameConfig::Ins();
    ASSERT_TRUE(config);
    const std::string sheet = LevelSheet::Csv(*config);
    const Ref<Node> root = Build(R"(
children:
  - {name: Tile, at: [4, 5], children: [{name: Face, at: [1, 2]}]}
  - name: Reference
    Match3.Tool.ChangeFromAssetToReference: {gameConfig: GameAssets/Match3GameConfig, startIndex: 0, endIndex: 9}
  - {name: Check, Match3.Tool.CheckObjectInLevel: {checkObejct: "@Tile", gameConfig: GameAssets/Match3GameConfig}}
  - {name: Times, Match3.Tool.ImportLevelTimeFromString: {gameConfig: GameAssets/Match3GameConfig, stringTime: "90 45"}}
  - {name: Levels, Match3.Tool.ImportLevelFromString: {gameConfig: GameAssets/Match3GameConfig}}
)");
    RunFrames(2);
    EXPECT_EQ(log.Count("Done Import Level"), 1);
    const Ref<Tool::ImportLevelFromString> levels = root->FindChild("Levels")->Get<Tool::ImportLevelFromString>();
    ASSERT_TRUE(levels);
    levels->ImportDataLevel();
    EXPECT_EQ(log.Count("Done Import Level"), 2);
    const Ref<Tool::ChangeFromAssetToReference> reference =
        root->FindChild("Reference")->Get<Tool::ChangeFromAssetToReference>();
    ASSERT_TRUE(reference && reference->gameConfig);
    EXPECT_EQ(reference->endIndex, 9);
    const std::shared_ptr<Match3GameConfig> named = reference->gameConfig.Load();
    ASSERT_TRUE(named);
    EXPECT_EQ(LevelSheet::Csv(*named), sheet);
    EXPECT_EQ(LevelSheet::Csv(*config), sheet);
    const Ref<Tool::CheckObjectInLevel> check = root->FindChild("Check")->Get<Tool::CheckObjectInLevel>();
    ASSERT_TRUE(check && check->checkObejct && check->gameConfig);
    EXPECT_EQ(check->checkObejct->Child(0).Name(), "Face");
    EXPECT_EQ(check->checkObejct->Child(0).LocalPosition(), Vec3(1, 2, 0));
    root->Destroy();
    RunFrames(1);
}

// The triple's template mesh tool names each mesh that would serve a template's collider and gives it none: the
// triple's templates keep their colliders.
TEST(TileMatchTools, TheTriplesMeshToolNamesTheMatchesAndChangesNoCollider) {
    LogCapture log;
    const Ref<Node> root = Build(R"(
children:
  - {name: Cup, children: [{name: CupBody, MeshCollider3D: {}}]}
  - {name: Bare}
  - {name: CupBody-colliders, MeshRenderer: {shape: Cube}}
  - {name: Plate-colliders, MeshRenderer: {shape: Cube}}
  - {name: Tool, Match3.Tool.ChangePrefabMesh: {listPrefab: ["@Cup", "@Bare"],
                                               listMesh: ["@CupBody-colliders", "@Plate-colliders"]}}
)");
    const Ref<MeshCollider3D> collider = root->FindChild("Cup/CupBody")->Get<MeshCollider3D>();
    const auto before = collider->UsedMesh();
    RunFrames(1);
    EXPECT_EQ(log.Count("Match"), 1);
    EXPECT_EQ(collider->UsedMesh(), before);
    root->Destroy();
}

// The pair's sheet on the work scene goes into the game's data folder too, as the level tool writes it, and nowhere
// without settings.
TEST(TileMatchTools, ThePairsSheetGoesToTheDataFolder) {
    LogCapture log;
    const std::filesystem::path folder = platform::DataFolder::Path();
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "LevelExport.csv");
    const Ref<Node> root = Build(R"(
children:
  - {name: Sheet, Ziriz2.Tool.ExportLevelDataToCSV: {gameConfig: GameAssets/MatchGameConfig}}
  - {name: Bare, Ziriz2.Tool.ExportLevelDataToCSV: {}}
)");
    RunFrames(1);
    const Ref<Ziriz2::Tool::ExportLevelDataToCSV> bare =
        root->FindChild("Bare")->Get<Ziriz2::Tool::ExportLevelDataToCSV>();
    EXPECT_FALSE(bare->ExportLevelDesign());
    EXPECT_FALSE(std::filesystem::exists(folder / "LevelExport.csv"));
    const Ref<Ziriz2::Tool::ExportLevelDataToCSV> sheet =
        root->FindChild("Sheet")->Get<Ziriz2::Tool::ExportLevelDataToCSV>();
    ASSERT_TRUE(sheet->ExportLevelDesign());
    const std::string text = ReadFile(folder / "LevelExport.csv").value_or("");
    EXPECT_EQ(text, Ziriz2::LevelSheet::Csv(*sheet->gameConfig.Load()));
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFLevel,Time,S1 Level Type,"));
    EXPECT_NE(text.find("\n0,"), std::string::npos);
    EXPECT_TRUE(log.Has("CSV exported to: "));
}

// The sheet and the chain on the work scene act on the loaded settings: the sheet goes into the game's data folder,
// and nowhere without settings; a short chain, or one with a word in it, changes no level, and a sound one rebuilds the
// levels from its start on.
TEST(TileMatchTools, TheSheetGoesToTheDataFolderAndTheChainIsReadWholeFirst) {
    LogCapture log;
    const std::filesystem::path folder = platform::DataFolder::Path();
    std::filesystem::create_directories(folder);
    const Ref<Node> root = Build(R"(
children:
  - {name: Sheet, Match3.Tool.ExportLevelDataToCSV: {gameConfig: GameAssets/Match3GameConfig}}
  - {name: Bare, Match3.Tool.ExportLevelDataToCSV: {}}
  - {name: Chain, Match3.Tool.ImportTileChain: {gameConfig: GameAssets/Match3GameConfig, startLevel: 2}}
)");
    RunFrames(1);
    Match3GameConfig& config = *root->FindChild("Chain")->Get<Tool::ImportTileChain>()->gameConfig.Load();
    const std::string sheet = LevelSheet::Csv(config);
    EXPECT_TRUE(root->FindChild("Sheet")->Get<Tool::ExportLevelDataToCSV>()->ExportLevelDesign());
    EXPECT_EQ(ReadFile(folder / "LevelExport.csv").value_or(""), sheet);
    EXPECT_TRUE(log.Has("CSV exported to: "));
    EXPECT_FALSE(root->FindChild("Bare")->Get<Tool::ExportLevelDataToCSV>()->ExportLevelDesign());

    const Ref<Tool::ImportTileChain> chain = root->FindChild("Chain")->Get<Tool::ImportTileChain>();
    const size_t levels = config.levelConfigs.size();
    std::vector<std::string> entries(levels, "17");
    entries[3] = "5";
    for (const std::string& broken : {std::string("17 5"), fmt::format("{} x", fmt::join(entries, " "))}) {
        chain->tileChain = broken;
        EXPECT_FALSE(chain->ImportChain());
        EXPECT_EQ(LevelSheet::Csv(config), sheet);
    }
    chain->tileChain = fmt::format("{}", fmt::join(entries, " "));
    const std::vector<LevelDetail> second = config.levelConfigs[1].levelDetails;
    ASSERT_TRUE(chain->ImportChain());
    EXPECT_TRUE(log.Has("Done Import from level 2"));
    EXPECT_EQ(config.levelConfigs[1].GetTotalTile(), [&] {
        int total = 0;
        for (const LevelDetail& detail : second) total += detail.amount;
        return total;
    }());
    EXPECT_EQ(config.levelConfigs[2].levelDetails.size(), 2u);
    EXPECT_EQ(config.levelConfigs[2].GetTotalTile(), 12);
    EXPECT_TRUE(config.levelConfigs[3].levelDetails.empty());
    EXPECT_EQ(config.levelConfigs[levels - 1].levelDetails[1].tileID, -1);
    Resources::Unload("GameAssets/Match3GameConfig");
    std::filesystem::remove(folder / "LevelExport.csv");
    root->Destroy();
    RunFrames(1);
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

TEST(TileMatchRemote, DefaultsUntilFetchedThenTheServersValues) {
    using Feature::FeatureUnlock;
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::FreeAdsReward), 0);
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::LuckyBox), 13);
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::Piggy), 6);
    EXPECT_FLOAT_EQ(RemoteConfigManager::FakeLoadingDuration(), 5);
    FetchRemoteValues({{"daily_login_unlock", 20}, {"level_show_loading_popup", 3}, {"loading_popup_ads", 7}});
    // Below the loading screen's level no loading screen.
    UserProperty::Match3Level.Set(2);
    EXPECT_FLOAT_EQ(RemoteConfigManager::FakeLoadingDuration(), 0);
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::DailyLogin), 20);
    UserProperty::Match3Level.Set(3);
    EXPECT_FLOAT_EQ(RemoteConfigManager::FakeLoadingDuration(), 7);
    RemoteConfigManager::Ins()->remoteConfigEnabled = false;
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::DailyLogin), 13);
}

} // namespace
} // namespace Match3

namespace Ziriz2 {
namespace {

// The pair mode's loading time by the player's standing, at the start and at each change: 5 s with ads and the mode's
// own time without, until the server's values come; the boosters' unlock levels likewise.
TEST(PairRemote, TheLoadingTimeFollowsThePlayersStanding) {
    UserProperty::Vip.Set(0);
    const Ref<Node> checker = Build("Ziriz2.CheckVip: {}");
    Build("Ziriz2.RemoteConfigManager: {}");
    RunFrames(1);
    const float own = MatchGameConfig::Ins()->loadingDurForVip;
    ASSERT_NE(own, 5);
    EXPECT_FLOAT_EQ(UserProperty::LoadingDuration(), 5);
    UserProperty::Vip.Set(1);
    EXPECT_FLOAT_EQ(UserProperty::LoadingDuration(), own);
    EXPECT_EQ(RemoteConfigManager::LevelUnlockHint(), MatchGameConfig::Ins()->hintUnlockLevel);
    FetchRemoteValues({{"loading_time_ads", 8}, {"loading_time_noads", 3}, {"level_unlock_freeze", 12}});
    // The boosters' unlock levels come from the server too.
    EXPECT_EQ(RemoteConfigManager::LevelUnlockFreeze(), 12);
    struct Case {
        int vip;
        float seconds;
    };
    for (const Case c : {Case{2, 8}, Case{1, 3}, Case{0, 8}}) {
        UserProperty::Vip.Set(c.vip);
        EXPECT_FLOAT_EQ(UserProperty::LoadingDuration(), c.seconds) << "Vip " << c.vip;
    }
}

} // namespace
} // namespace Ziriz2
