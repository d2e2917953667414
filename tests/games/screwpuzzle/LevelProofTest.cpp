// Every shipped stage is well made and is cleared in time by the moves the level maker kept, replayed on the game's
// own board and physics; level 1 can never lock. Ten cases of fifteen levels run side by side.

#include "engine/content/Resources.h"
#include "engine/physics/Physics2D.h"
#include "games/screwpuzzle/config/JSONConverter.h"
#include "games/screwpuzzle/rules/BoardFit.h"
#include "tests/support/Harness.h"
#include "tools/screwpuzzle-levels/StagePlay.h"

namespace HZ {
namespace {

constexpr int kLevels = 150;
constexpr int kCases = 10;

// The board at its start, for a look at what the stage builds.
template <class Look>
void AtTheStart(const ChildLevelConfig& stage, const HZConfig& config, Look look) {
    StagePlay::Play(stage, config, [&](StageBoard& board, int, bool& done) -> std::optional<StagePlay::Move> {
        done = true;
        look(board);
        return std::nullopt;
    });
}

// The area kept for the board on the narrowest screen, 9:21, at the stage's camera.
Vec2 NarrowArea(float cameraSize) {
    return {2 * cameraSize * 9 / 21 * 0.92f, 2 * cameraSize * 0.7f};
}

void ExpectWellMade(const ChildLevelConfig& stage, const HZConfig& config, int level) {
    const std::string where = "level " + std::to_string(level) + " stage " + std::to_string(stage.GetIdx());
    ASSERT_FALSE(stage.blocks.empty()) << where;
    EXPECT_TRUE(stage.time >= 75 && stage.time <= 150) << where;
    EXPECT_TRUE(stage.nAdsHoles >= 0 && stage.nAdsHoles <= 2) << where;
    if (level < 5) EXPECT_EQ(stage.nAdsHoles, 0) << where;
    if (stage.nAdsHoles > 0) EXPECT_GT(StageBoard::HoleRadius, 0) << where;
    std::vector<int> layers;
    for (const LevelBlockConfig& block : stage.blocks) {
        layers.push_back(block.layer);
        EXPECT_TRUE(std::abs(block.pos.x) <= 127 && std::abs(block.pos.y) <= 127) << where;
        ASSERT_NE(config.GetBlock(block.blockId), nullptr);
        EXPECT_EQ(config.GetBlock(block.blockId)->id, block.blockId) << where;
    }
    std::ranges::sort(layers);
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    EXPECT_EQ(layers.front(), 0) << where;
    EXPECT_EQ(layers.back(), static_cast<int>(layers.size()) - 1) << where << ": layers with a gap";
    for (const LevelHoleConfig& hole : stage.holes) {
        EXPECT_TRUE(std::abs(hole.pos.x) <= 127 && std::abs(hole.pos.y) <= 127) << where;
    }
    AtTheStart(stage, config, [&](StageBoard& board) {
        // A screw under every plate hole, and each plate whole: an outline beside its cut-outs, reaching beyond them.
        for (int p = 0; p < board.PlateCount(); ++p) {
            EXPECT_EQ(board.PinsOfPlate(p), static_cast<int>(board.PlateHoles(p).size())) << where << " plate " << p;
            const Ref<PolygonCollider2D> hitbox = board.PlateNode(p)->Get<PolygonCollider2D>();
            EXPECT_GT(hitbox->PathCount(), static_cast<int>(board.PlateHoles(p).size())) << where << " plate " << p;
            EXPECT_GT(board.PlateReach(p, Vec2(0)), 0.75f) << where << " plate " << p;
        }
        int free = 0;
        Zone zone;
        for (int h = 0; h < board.HoleCount(); ++h) {
            if (board.HasScrew(h)) EXPECT_GT(board.PinsAt(h), 0) << where << ": a screw that pins nothing";
            if (!board.IsLockedByAds(h) && !board.HasScrew(h) && !board.IsCoveredByBlocks(h)) ++free;
            zone.Add(board.HolePosition(h) - Vec2(StageBoard::HoleRadius));
            zone.Add(board.HolePosition(h) + Vec2(StageBoard::HoleRadius));
        }
        EXPECT_GT(free, 0) << where << ": no free hole at the start";
        for (int p = 0; p < board.PlateCount(); ++p) {
            const Bounds bounds = board.PlateNode(p)->Get<PolygonCollider2D>()->WorldBounds();
            zone.Add(Vec2(bounds.min));
            zone.Add(Vec2(bounds.max));
        }
        // Holes farther apart than 0.1 at the fitted scale, or the screw's flight never ends.
        const float scale = FitBoard(zone, Vec2(0), NarrowArea(stage.cameraSize), Vec2(20), Vec2(0)).scale;
        float nearest = 1e9f;
        for (int a = 0; a < board.HoleCount(); ++a) {
            for (int b = a + 1; b < board.HoleCount(); ++b) {
                nearest = std::min(nearest, glm::distance(board.HolePosition(a), board.HolePosition(b)));
            }
        }
        EXPECT_GT(nearest * scale, 0.1f) << where;
    });
}

class LevelProof : public ::testing::TestWithParam<int> {};

TEST_P(LevelProof, EachStageIsClearedInTimeByItsMoves) {
    Log::SetInfoEnabled(false);
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->GetLevelGeneralConfig());
    ASSERT_EQ(config->LevelCount(), kLevels);
    const int first = GetParam() * kLevels / kCases + 1;
    for (int level = first; level < first + kLevels / kCases; ++level) {
        const LevelConfig& record = config->GetLevelGeneralConfig()->levels[static_cast<size_t>(level - 1)];
        ASSERT_EQ(record.levels.size(), 2u) << level;
        for (int stage = 1; stage <= 2; ++stage) {
            const ChildLevelConfig* config_stage = config->GetStageConfig(level, stage);
            ExpectWellMade(*config_stage, *config, level);
            const std::vector<StagePlay::Move>* moves = StagePlay::KeptMovesOf(level, stage);
            ASSERT_NE(moves, nullptr) << "level " << level << " stage " << stage << " has no moves";
            const StagePlay::Result result = StagePlay::Replay(*config_stage, *config, *moves);
            EXPECT_EQ(result.refused, -1) << "level " << level << " stage " << stage;
            EXPECT_TRUE(result.cleared) << "level " << level << " stage " << stage;
            EXPECT_LE(result.seconds, static_cast<float>(config_stage->time))
                << "level " << level << " stage " << stage;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, ::testing::Range(0, kCases));

// A plate reaches as far as its outline from any hole it can come to hang on: its screws' holes at the start, and
// every board hole within its reach of one of those, and so on. A hole above every plate's reach is never covered;
// with more of them than screws, one of them is always empty, so some move is always open.
TEST(LevelProof, LevelOneNeverLocks) {
    Log::SetInfoEnabled(false);
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->LevelCount() >= 1);
    for (int stage = 1; stage <= 2; ++stage) {
        AtTheStart(*config->GetStageConfig(1, stage), *config, [&](StageBoard& board) {
            float reachTop = -1e9f;
            int screws = 0;
            for (int h = 0; h < board.HoleCount(); ++h) screws += board.HasScrew(h);
            for (int p = 0; p < board.PlateCount(); ++p) {
                float reach = 0;
                for (Vec2 hole : board.PlateHoles(p)) reach = std::max(reach, board.PlateReach(p, hole));
                reach += StageBoard::RimRadius;
                std::vector<int> open;
                for (int h = 0; h < board.HoleCount(); ++h) {
                    for (int q : board.PlatesPinnedAt(h)) {
                        if (q == p) open.push_back(h);
                    }
                }
                for (size_t i = 0; i < open.size(); ++i) {
                    for (int h = 0; h < board.HoleCount(); ++h) {
                        if (std::ranges::find(open, h) == open.end() &&
                            glm::distance(board.HolePosition(h), board.HolePosition(open[i])) <= reach)
                            open.push_back(h);
                    }
                }
                for (int h : open) reachTop = std::max(reachTop, board.HolePosition(h).y + reach);
            }
            int safe = 0;
            for (int h = 0; h < board.HoleCount(); ++h) {
                if (!board.HasScrew(h) && board.HolePosition(h).y - StageBoard::HoleCheckRadius > reachTop + 0.3f)
                    ++safe;
            }
            EXPECT_GE(safe, screws + 1) << "stage " << stage;
        });
    }
}

TEST(LevelProof, TheBagsAndTheFilesMatchTheLevels) {
    Log::SetInfoEnabled(false);
    const HZConfig* config = HZConfig::Ins();
    ASSERT_TRUE(config && config->GetLevelGeneralConfig());
    const LevelGeneralConfig& levels = *config->GetLevelGeneralConfig();
    EXPECT_EQ(levels.nChildrenLevels, 2);
    EXPECT_EQ(levels.minReplayLevel, 11);
    ASSERT_FALSE(levels.normalLevels.empty());
    EXPECT_EQ(levels.normalLevels.front(), 1);
    // Each bag holds a level that comes back, so no bag runs dry.
    for (const std::vector<int>* bag : {&levels.normalLevels, &levels.hardLevels}) {
        EXPECT_TRUE(std::ranges::any_of(*bag, [&](int level) { return level >= levels.minReplayLevel; }));
    }
    EXPECT_EQ(levels.hardLevels.size() * 5, levels.levels.size());
    std::vector<bool> hard = config->GetHardLevels();
    for (int level = 1; level <= config->LevelCount(); ++level) {
        const bool inHard = std::ranges::find(levels.hardLevels, level) != levels.hardLevels.end();
        const bool inNormal = std::ranges::find(levels.normalLevels, level) != levels.normalLevels.end();
        EXPECT_NE(inHard, inNormal) << level;
        EXPECT_EQ(inHard, hard[static_cast<size_t>(level - 1)]) << level;
    }
    // Level file N is stage N in turn, and reads back as that stage.
    int number = 0;
    for (int level = 1; level <= config->LevelCount(); ++level) {
        for (int stage = 1; stage <= 2; ++stage) {
            const std::optional<std::string> text =
                Resources::LoadText("games/screwpuzzle/levels/" + JSONConverter::LevelFileName(++number));
            ASSERT_TRUE(text) << number;
            std::string error;
            const auto file = JSONConverter::ParseLevel(*text, error);
            ASSERT_TRUE(file) << number << ": " << error;
            const auto read = JSONConverter::ToStage(*file, stage, *config, error);
            ASSERT_TRUE(read) << number << ": " << error;
            const ChildLevelConfig& shipped = *config->GetStageConfig(level, stage);
            ASSERT_EQ(read->holes.size(), shipped.holes.size()) << number;
            ASSERT_EQ(read->blocks.size(), shipped.blocks.size()) << number;
            for (size_t h = 0; h < shipped.holes.size(); ++h) {
                EXPECT_EQ(read->holes[h].pos, shipped.holes[h].pos) << number;
                EXPECT_EQ(read->holes[h].haveScrew, shipped.holes[h].haveScrew) << number;
            }
            for (size_t b = 0; b < shipped.blocks.size(); ++b) {
                EXPECT_EQ(read->blocks[b].blockId, shipped.blocks[b].blockId) << number;
                EXPECT_EQ(read->blocks[b].pos, shipped.blocks[b].pos) << number;
                EXPECT_EQ(read->blocks[b].holes, shipped.blocks[b].holes) << number;
            }
        }
    }
}

} // namespace
} // namespace HZ
