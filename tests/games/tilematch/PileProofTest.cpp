// The shipped levels on the real pile: poured as bodies, settled, and cleared by the bot tapping only what a ray
// from the camera reaches, within the level's time. A pile of 150 bodies takes some seconds under the sanitizers, so
// each case plays two levels of its ten, the first and the sixth; the plain bot (LevelProofTest) clears them all.
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/LevelMaker.h"
#include "tools/tilematch/PileBot.h"

namespace Match3 {
namespace {

class TileMatchPileProof : public ::testing::TestWithParam<int> {};

TEST_P(TileMatchPileProof, EachLevelIsClearedTappingWhatTheCameraSees) {
    Log::SetInfoEnabled(false);
    const Match3GameConfig* config = Match3GameConfig::Ins();
    ASSERT_TRUE(config);
    const std::vector<int> ids = config->TileIds();
    for (const int number : {GetParam() * 10 + 1, GetParam() * 10 + 6}) {
        const LevelConfig& level = config->levelConfigs.at(size_t(number - 1));
        bool won = false;
        for (uint64_t seed = 1; !won && seed <= LevelBot::kSeeds; ++seed) {
            const PileBot::Result result = PileBot::Play(level, LevelBot::NewPlayerPool(ids, seed), 3, seed);
            won = result.won;
            if (!won) {
                std::printf("level %d seed %llu: %d taps, %.1f s of %.0f%s\n", number, (unsigned long long)seed,
                            result.taps, result.seconds, level.levelTime, result.stuck ? ", stuck" : "");
            }
        }
        EXPECT_TRUE(won) << "level " << number << " is cleared by no seed";
        RunFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TileMatchPileProof, ::testing::Range(0, LevelMaker::kLevels / 10));

} // namespace
} // namespace Match3
