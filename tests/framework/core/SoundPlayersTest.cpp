/*
 * Plays effects and music through their players and inspects the engine's list of sounding clips.
 * The list tells whether a call started a sound, was held back or replaced another. Sounds have
 * lives of their own: music goes on after its player is destroyed, and fades advance with the
 * frames that are run. The last test leaves clips aside and fades a mixer group.
 */
#include "engine/audio/Audio.h"
#include "framework/core/feedback/MusicPlayer.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

Ref<SoundyPlayer> SingleChannelPlayer() {
    return Build("zelto.SoundyPlayer: {soundyData: Kit/Coin, singleChannel: true}")->Get<SoundyPlayer>();
}

Ref<MusicPlayer> StartMusic(const std::string& clip) {
    // The player starts its music by itself, so a frame has to run before the list of playing
    // sounds is worth reading.
    const Ref<Node> node = Build("zelto.MusicPlayer: {loop: true, volume: 0.8, musicData: " + clip + "}");
    RunFrames();
    return node->Get<MusicPlayer>();
}

TEST(SoundPlayers, AnEffectIsNotRestartedAndItsChannelOpensAgainWithoutItsPlayer) {
    const Ref<SoundyPlayer> first = SingleChannelPlayer();
    const Ref<SoundyPlayer> second = SingleChannelPlayer();
    first->Play();
    // The two players share the effect's channel, so this call, right after the first, adds no
    // sound.
    second->Play();
    first->SetActive(false);
    RunSeconds(0.15f);
    // After 0.15 s, calling the first player leaves the count at 1 and doesn't close the channel
    // again: the second player can then add its own sound, although the first is switched off.
    first->Play();
    EXPECT_EQ(Audio::Playing().size(), 1u);

    second->Play();
    EXPECT_EQ(Audio::Playing().size(), 2u);
}

TEST(SoundPlayers, AnEffectSwapsItsClipByNameAndKnowsItsLength) {
    const Ref<SoundyPlayer> player = Build("zelto.SoundyPlayer: {soundyData: Kit/Coin}")->Get<SoundyPlayer>();
    EXPECT_EQ(player->Database(), "Kit");
    EXPECT_FLOAT_EQ(player->Seconds(), AudioClip::Find("Kit/Coin").Seconds());
    EXPECT_GT(player->Seconds(), 0);

    // Changing the name keeps the database, so the full id becomes Kit/Reward and the length
    // follows the new clip.
    player->SetSoundName("Reward");
    EXPECT_EQ(player->soundyData.Id(), "Kit/Reward");
    EXPECT_EQ(player->SoundName(), "Reward");
    EXPECT_FLOAT_EQ(player->Seconds(), AudioClip::Find("Kit/Reward").Seconds());
    player->Play();
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_EQ(Audio::Playing().front()->Clip().Id(), "Kit/Reward");
    EXPECT_TRUE(player->IsPlaying());

    // A missing name silences it, and keeps the database for the next.
    const LogCapture log;
    player->SetSoundName("Nothing");
    EXPECT_TRUE(log.Has("has no sound Kit/Nothing"));
    EXPECT_EQ(player->Seconds(), 0);
    EXPECT_EQ(player->SoundName(), "");
    // The Reward clip may still be sounding. It is stopped first, so that an empty list proves
    // that Play without a clip starts nothing.
    player->Stop();
    RunFrames();
    player->Play();
    EXPECT_TRUE(Audio::Playing().empty());
    player->SetSoundName("Click");
    EXPECT_EQ(player->soundyData.Id(), "Kit/Click");

    // This sets database and name together. The plain name given next is therefore looked up in
    // Slot, no longer in Kit.
    player->SetSound("Slot", "Stop");
    EXPECT_EQ(player->Database(), "Slot");
    player->SetSoundName("Win2");
    EXPECT_EQ(player->soundyData.Id(), "Slot/Win2");
}

TEST(SoundPlayers, MusicCrossFadesAndOutlivesItsPlayer) {
    StartMusic("Kit/Coin")->GetNode().Destroy();
    RunSeconds(1);
    // The first player is gone, yet its music plays on. Asking for the same clip must not put a
    // second copy beside it, so one sound is counted.
    StartMusic("Kit/Coin");
    ASSERT_EQ(Audio::Playing().size(), 1u);
    const Ref<Sound> old = Audio::Playing().front();

    const Ref<MusicPlayer> player = StartMusic("Kit/Reward");
    const Ref<Sound> next = Audio::Playing().back();
    RunSeconds(0.25f);
    // At 0.25 s both sounds are at half of 0.8, one falling and one rising. By 0.55 s the old one
    // has ended and its reference reads as empty.
    EXPECT_NEAR(old->Volume(), 0.4f, 0.05f);
    EXPECT_NEAR(next->Volume(), 0.4f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FALSE(old);
    EXPECT_FLOAT_EQ(next->Volume(), 0.8f);

    Audio::StopAll();
    // After everything is stopped from outside, the player must notice that its music is gone and
    // start it again.
    player->Play();
    EXPECT_EQ(Audio::Playing().size(), 1u);
}

TEST(SoundPlayers, AFadeOfTheMixerTakesOverFromTheOneBefore) {
    Soundy::ToMute("music", 2);
    RunSeconds(0.5f);
    // A quarter of the two-second fade gives -20, the pace of a straight fade from 0 to -80.
    EXPECT_NEAR(Soundy::GetVolume("music"), -20, 1);
    // The mute still has 1.5 s to run here. If it weren't dropped, it would go on pulling the
    // volume down against the new fade.
    Soundy::ToUnmute("music");
    RunSeconds(2);
    EXPECT_EQ(Soundy::GetVolume("music"), 0);
}

} // namespace
} // namespace zelto
