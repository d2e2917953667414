/*
 * Checks how sounds, audio sources and the mixer behave as frames pass, using two clips that exist
 * only as index entries with a length. Each test starts sounds, moves the clock with RunSeconds
 * and then looks at the Ref it holds, which reads as empty once the sound has ended. Pausing,
 * stopping and gain are told apart by group and by whether a sound was started directly or by an
 * AudioSource.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/time/Time.h"
#include "tests/support/Harness.h"

namespace {

class Sounds : public testing::Test {
protected:
    Sounds() {
        AddContent("sounds.index.yaml", R"(
Test/Beep: {file: beep.ogg, seconds: 1, music: false}
Test/Tune: {file: tune.ogg, seconds: 2, music: true})");
    }

    static Ref<AudioSource> Source() {
        return Build("AudioSource: {clip: Test/Tune, playOnEnable: true}")->Get<AudioSource>();
    }
};

TEST_F(Sounds, LastTheirLengthOnTheUnscaledClockAtTheirPitch) {
    // A scale of zero freezes scaled time, so whatever advances below runs on the unscaled clock.
    Time::SetScale(0);
    const Ref<Sound> plain = Audio::Play("Test", "Beep");
    // At pitch 2 the one-second beep lasts half a second, so it is gone at 0.9 while the plain one
    // still plays.
    const Ref<Sound> high = Audio::Play(plain->Clip(), {.pitch = 2});
    const Ref<Sound> looping = Audio::Play(plain->Clip(), {.loop = true});
    int ends = 0;
    // Counts the end only if the Ref already reads as empty inside the callback.
    plain->onEnd = {App, [&] { ends += plain ? 0 : 1; }};

    RunSeconds(0.9f);
    EXPECT_TRUE(plain);
    EXPECT_FALSE(high);
    RunSeconds(0.3f);
    EXPECT_EQ(ends, 1);
    // 0.9 + 0.3 = 1.2 seconds, which is 0.2 into the second pass.
    EXPECT_NEAR(looping->Position(), 0.2f, 0.02f);
    EXPECT_FALSE(Audio::Play("Test", "Missing"));
}

TEST_F(Sounds, AnEndCallbackMayStopAndStartOthers) {
    const Ref<Sound> first = Audio::Play("Test", "Beep");
    const Ref<Sound> second = Audio::Play("Test", "Beep");
    int secondEnds = 0;
    second->onEnd = {App, [&] { ++secondEnds; }};
    // Both beeps are due to end together, so this callback changes the set of playing sounds while
    // ends are being handled. The second must still report its end exactly once, and the tune
    // started after StopAll must be the one sound left.
    first->onEnd = {App, [] {
                        Audio::StopAll();
                        Audio::Play("Test", "Tune");
                    }};
    RunSeconds(1.1f);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(Audio::Playing().size(), 1u);
}

TEST_F(Sounds, TheGlobalPauseUndoesNoOtherPauseButResumeAllDoes) {
    const Ref<AudioSource> source = Source();
    const Ref<Sound> held = Audio::Play("Test", "Beep");
    // PauseAll holds the beep but not the source's tune. The global pause then freezes both for
    // three seconds, and lifting it frees only the tune.
    Audio::PauseAll();
    Audio::SetPaused(true);
    RunSeconds(3);
    Audio::SetPaused(false);
    RunSeconds(0.5f);
    EXPECT_EQ(held->Position(), 0);
    EXPECT_NEAR(source->Position(), 0.5f, 0.02f);

    Audio::ResumeAll();
    RunSeconds(0.25f);
    EXPECT_NEAR(held->Position(), 0.25f, 0.02f);
    EXPECT_NEAR(source->Position(), 0.75f, 0.02f);

    Audio::StopAll();
    EXPECT_FALSE(held);
    // StopAll ends sounds started directly and leaves the one that belongs to an AudioSource.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sounds, ASourceGoesOnAfterAPauseAndFallsSilentWithItsNode) {
    const Ref<AudioSource> source = Source();
    int finishes = 0;
    source->onFinished.Add(App, [&] { ++finishes; });
    // Half a second of the two-second tune is left. The paused second must use none of it, and the
    // 0.6 seconds after Play run past the end.
    source->SetPosition(1.5f);
    source->Pause();
    RunSeconds(1);
    source->Play();
    RunSeconds(0.6f);
    EXPECT_EQ(finishes, 1);

    source->Play();
    source->GetNode().Destroy();
    RunFrames();
    EXPECT_TRUE(Audio::Playing().empty());
    // Being cut off with its node does not count as finishing, so the count stays at 1.
    EXPECT_EQ(finishes, 1);
}

TEST_F(Sounds, MixerParametersReachTheirOwnGroupsOnly) {
    const Ref<Sound> music = Audio::Play("Test", "Tune");
    const Ref<Sound> effect = Audio::Play("Test", "Beep");
    const Ref<Sound> inGame = Audio::Play(effect->Clip(), {.group = "IngameSfx"});
    const float full = music->Gain();

    Mixer::SetParameter("musicVolume", -20);
    Mixer::SetParameter("ingame-sfx", -20);
    // -20 decibels is a factor of 10^(-20/20) = 0.1.
    EXPECT_FLOAT_EQ(music->Gain(), full / 10);
    EXPECT_FLOAT_EQ(effect->Gain(), full);

    // Silence set through `sfx` also reaches the IngameSfx sound, and the later `sfxVolume` does
    // not lift it.
    Mixer::SetParameter("sfx", Mixer::SilentDecibels);
    Mixer::SetParameter("sfxVolume", 5);
    EXPECT_EQ(inGame->Gain(), 0);

    Mixer::SetParameter("unheard-of", 3);
    // A parameter the mixer does not know is not kept and reads as 0.
    EXPECT_EQ(Mixer::Parameter("unheard-of"), 0);
}

} // namespace
