/*
 * Checks the mode's sounds by asking the audio engine which clips are playing as simulated time
 * passes. The tests start and stop sounds through SoundManager, then look for clip ids with Heard
 * and Hears. Playing sounds and the player's music and effects switches are shared state, so tests
 * that turn a switch off turn it on again at the end.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "games/colourchain/sound/SoundManager.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// Keeps one id for each playing sound, repeats included, so comparing the whole list also shows a
// clip that was started twice.
std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const Ref<Sound>& sound : Audio::Playing()) heard.push_back(sound->Clip().Id());
    return heard;
}

bool Hears(const std::string& id) {
    const std::vector<std::string> heard = Heard();
    return std::find(heard.begin(), heard.end(), id) != heard.end();
}

TEST(Sound, MusicStartsOnceAndNotAtAllWithMusicSwitchedOff) {
    UserProperty::SetMusicOn(true);
    SoundManager::PlayBGMusicHome();
    ASSERT_TRUE(Hears("Music_ZMR/Home"));
    RunSeconds(1);
    // After a second the music is well past its start, so a restart would move the position back
    // towards 0 and miss the tolerance.
    const float position = Audio::Playing().front()->Position();
    // A second start while it plays keeps the same playing.
    SoundManager::PlayBGMusicHome();
    EXPECT_EQ(Audio::Playing().size(), 1u);
    EXPECT_NEAR(Audio::Playing().front()->Position(), position, 1e-3f);
    SoundManager::StopBGMusicHome();
    EXPECT_TRUE(Audio::Playing().empty());

    UserProperty::SetMusicOn(false);
    SoundManager::PlayBGMusicIngame();
    SoundManager::PlayBGMusicHome();
    EXPECT_TRUE(Audio::Playing().empty());
    UserProperty::SetMusicOn(true);
}

TEST(Sound, TheRollLoopFadesInOnceKeepsItsVolumeForTheNextRollAndPlaysSilentWithEffectsOff) {
    // The first roll fades in; the next starts where the first left it; with effects off it is silent throughout.
    struct Roll {
        bool effects;
        float atStart;
        float lowAfterABit;
        float highAfterABit;
    };
    // The order matters: the second roll expects volume 1 at its start only because the first has
    // faded up to it. The first must still be between 0.3 and 0.95 after 1.25 s and be full by
    // 2.75 s.
    for (const Roll roll : {Roll{true, 0, 0.3f, 0.95f}, Roll{true, 1, 1, 1}, Roll{false, 0, 0, 0}}) {
        SCOPED_TRACE(roll.atStart);
        UserProperty::SetSfxOn(roll.effects);
        SoundManager::PlayLoopingSource();
        // The repeated start must leave one loop, which the exact list below checks.
        SoundManager::PlayLoopingSource();
        ASSERT_EQ(Heard(), std::vector<std::string>{"Sfx_ZMR/sfx_roll_loop"});
        const Ref<Sound> loop = Audio::Playing().front();
        EXPECT_NEAR(loop->Volume(), roll.atStart, 1e-3f);
        RunSeconds(1.25f);
        EXPECT_GE(loop->Volume(), roll.lowAfterABit - 1e-3f);
        EXPECT_LE(loop->Volume(), roll.highAfterABit + 1e-3f);
        RunSeconds(1.5f);
        EXPECT_NEAR(loop->Volume(), roll.effects ? 1.0f : 0.0f, 1e-3f);
        EXPECT_TRUE(loop) << "it loops on";
        SoundManager::StopLoopingSource();
        EXPECT_TRUE(Audio::Playing().empty());
    }
    UserProperty::SetSfxOn(true);
}

TEST(Sound, TheLadderAnnouncementNamesTheModeAtOnceThenItsRuleAndTheGeneralRuleAfterTheModesDelay) {
    struct Case {
        int mode;
        const char* line;
        const char* rule;
        float delay;
    };
    // For mode 0 the checks fall at 2.9 s and 3.1 s around its rule, then at 10.65 s and 10.95 s
    // around the general rule, which fits 3 s plus the delay of 7.75 s.
    for (const Case c : {Case{0, "MoneyMode/Mode_$500K", "Sfx_Streak/Rule_01", 7.75f},
                         Case{1, "MoneyMode/Mode_$1M", "Sfx_Streak/Rule_02", 8.5f},
                         Case{3, "MoneyMode/Mode_$10M", "Sfx_Streak/Rule_03", 8.5f}}) {
        SCOPED_TRACE(c.mode);
        SoundManager::PlayEnterMilestone(c.mode);
        EXPECT_TRUE(Hears(c.line)) << "the board's line gives way to the mode's at once";
        EXPECT_TRUE(SoundManager::IsMCPlaying());
        RunSeconds(2.9f);
        EXPECT_FALSE(Hears(c.rule));
        RunSeconds(0.2f);
        EXPECT_TRUE(Hears(c.rule));
        RunSeconds(c.delay - 0.2f);
        EXPECT_FALSE(Hears("MC_ZMR/Rule"));
        RunSeconds(0.3f);
        EXPECT_TRUE(Hears("MC_ZMR/Rule"));
        // The timeline is stopped as well as the sounds, so nothing left from this case can start
        // during the next one.
        SoundManager::StopRuleRoutine();
        Audio::StopAll();
        RunSeconds(1);
    }
    // A second announcement ends the first one's timeline.
    SoundManager::PlayEnterMilestone(0);
    RunSeconds(1);
    SoundManager::PlayEnterMilestone(1);
    // This is 3.5 s after the first announcement, past the time its rule was due, but only 2.5 s
    // after the second.
    RunSeconds(2.5f);
    EXPECT_FALSE(Hears("Sfx_Streak/Rule_01"));
    RunSeconds(0.6f);
    EXPECT_TRUE(Hears("Sfx_Streak/Rule_02"));
}

TEST(Sound, EnteringTheModeTalksUntilTheLadderAnnouncementCutsIn) {
    SoundManager::PlayEnterMinigame(false);
    EXPECT_TRUE(Hears("Sfx_Streak/StartGame"));
    EXPECT_TRUE(Hears("MC_ZMR/Open_01"));
    EXPECT_TRUE(SoundManager::IsMCPlaying());
    RunSeconds(5.1f);
    EXPECT_TRUE(Hears("Sfx_Streak/Open_02"));
    SoundManager::StopEnterMinigame();
    EXPECT_TRUE(Audio::Playing().empty());
    EXPECT_FALSE(SoundManager::IsMCPlaying());

    // With a saved run waiting the second opening line never comes.
    SoundManager::PlayEnterMinigame(true);
    // The wait goes beyond the 5.1 s by which the line was heard above.
    RunSeconds(5.5f);
    EXPECT_FALSE(Hears("Sfx_Streak/Open_02"));
}

} // namespace
} // namespace ZMR
