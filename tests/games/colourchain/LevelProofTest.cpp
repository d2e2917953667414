// Every shipped level is won by the chain bot on the game's rules, without a booster or extra moves: an authored level
// with one of the seeds the level maker tries, a random template on every level it makes from the template seeds.
// Six cases of ten levels each run side by side.
#include "engine/core/Log.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/LevelProof.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

class LevelProof : public ::testing::TestWithParam<int> {};

TEST_P(LevelProof, EveryLevelOfTheGroupIsWon) {
    Log::SetInfoEnabled(false);
    const GameManager* manager = GameManager::Ins();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->MoneyIcon(), kMoneyIcon);
    const std::shared_ptr<LevelChain> chain = manager->levelChain.Load();
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->levels.size(), 60u);
    EXPECT_TRUE(chain->levelStartLoop >= 1 && chain->levelStartLoop <= 60);
    for (int n = GetParam(); n < GetParam() + 10; ++n) {
        const std::shared_ptr<LevelData> level = chain->GetLevelData(n);
        ASSERT_TRUE(level) << n;
        ASSERT_FALSE(level->levelConditionConfigs.empty()) << n;
        EXPECT_EQ(level->levelConditionConfigs[0].condition, LevelCondition::MOVE) << n;
        // The in-game bar has room for so many goals side by side.
        if (const auto* random = dynamic_cast<const RandomLevelConfig*>(level.get())) {
            for (const LevelGoalWaveRandomConfig& wave : random->levelGoalWaveRandomConfigs) {
                EXPECT_LE(wave.levelGoalConfigs.size(), IngameView::GoalSlots) << n;
            }
        }
        for (const LevelGoalWaveConfig& wave : level->levelGoalWaveConfigs) {
            EXPECT_LE(wave.levelGoalConfigs.size(), IngameView::GoalSlots) << n;
        }
        if (!dynamic_cast<const RandomLevelConfig*>(level.get())) {
            ASSERT_FALSE(level->levelGoalWaveConfigs.empty()) << n;
            for (size_t w = 1; w < level->levelGoalWaveConfigs.size(); ++w) {
                for (const LevelGoalConfig& goal : level->levelGoalWaveConfigs[w].levelGoalConfigs) {
                    EXPECT_NE(goal.chessType, ChessType::OBJECT) << n << ": later waves get no drops";
                }
            }
            if (level->gameMode == ZMR_GameMode::DRAW) {
                EXPECT_EQ(level->levelGoalWaveConfigs.size(), 1u) << n;
                std::set<ChessColorEnum> colours;
                for (const LevelGoalConfig& goal : level->levelGoalWaveConfigs[0].levelGoalConfigs) {
                    EXPECT_EQ(goal.count, 2) << n;
                    EXPECT_TRUE(colours.insert(goal.chessColor).second) << n;
                }
            }
        }
        EXPECT_TRUE(ProveLevel(*level)) << "level " << n;
    }
}

TEST(LevelProofOfTheChain, FailsALevelWithoutMovesAndLoopsPastTheEnd) {
    Log::SetInfoEnabled(false);
    const std::shared_ptr<LevelChain> chain = GameManager::Ins()->levelChain.Load();
    ASSERT_TRUE(chain);
    for (int n : {3, 12, 25, 40, 55}) {
        const std::shared_ptr<LevelData> shipped = chain->GetLevelData(n);
        ASSERT_TRUE(shipped) << n;
        const auto* made = dynamic_cast<const RandomLevelConfig*>(shipped.get());
        std::shared_ptr<LevelData> starved =
            made ? std::make_shared<RandomLevelConfig>(*made) : std::make_shared<LevelData>(*shipped);
        starved->levelConditionConfigs = {{LevelCondition::MOVE, 1}};
        EXPECT_FALSE(ProveLevel(*starved)) << n;
    }
    EXPECT_EQ(chain->GetLevelData(61), chain->GetLevelData(chain->levelStartLoop));
    EXPECT_EQ(chain->GetLevelData(60 + 60 - chain->levelStartLoop + 2), chain->GetLevelData(chain->levelStartLoop));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, ::testing::Values(1, 11, 21, 31, 41, 51));

} // namespace
} // namespace ZMR
