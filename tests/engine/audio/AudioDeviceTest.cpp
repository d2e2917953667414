/*
 * Plays a short clip through OpenAL Soft, which a configuration file in the test folder tells to
 * write a wave file instead of driving a sound card. ChooseDriver has to come before
 * Audio::OpenDevice, because the driver is picked as the device opens, and the recording is read
 * after Audio::Shutdown has ended it. The last test needs no device and compares decoded bytes
 * directly.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/device/OggFile.h"
#include "engine/core/Files.h"
#include "tests/support/Harness.h"

namespace {

constexpr std::string_view Click = "Kit/Click";

void ChooseDriver(const std::string& configuration) {
    const std::filesystem::path file = TestFolder() / "alsoft.conf";
    ReplaceFile(file, configuration);
    setenv("ALSOFT_CONF", file.c_str(), true);
    // OpenAL Soft lets ALSOFT_DRIVERS override the `drivers` line of its configuration, so a value
    // set on the machine would defeat the file.
    unsetenv("ALSOFT_DRIVERS");
}

void RunInRealTime(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// The loudest of the 16-bit samples that the device writes in the third of a second after `play`.
int RecordPeak(const std::function<void()>& play) {
    constexpr size_t HeaderRoom = 128;
    const std::filesystem::path recording = TestFolder() / "out.wav";
    ChooseDriver("drivers = wave\nsample-type = int16\ndither = false\n[wave]\nfile = " + recording.string() + "\n");
    Audio::OpenDevice();
    play();
    RunInRealTime(20);
    Audio::Shutdown();

    const std::string bytes = ReadFile(recording).value();
    int peak = 0;
    // The bound keeps the two-byte copy inside the string when the file has an odd length.
    for (size_t at = HeaderRoom; at + 1 < bytes.size(); at += sizeof(int16_t)) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        // std::abs works on an int here, so a sample of -32768 gives 32768 without overflow.
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(AudioDevice, HearsWhatPlaysAndNothingThatIsMutedOrPaused) {
    const AudioClip click = AudioClip::Find(Click);
    // The click is loud for its first milliseconds only, so this also fails when a sound loses its start.
    EXPECT_GT(RecordPeak([&] { Audio::Play(click); }), 1000);
    EXPECT_EQ(RecordPeak([&] {
                  Audio::Play(click, {.mute = true});
                  Audio::Play(click)->Pause();
              }),
              0);
}

TEST(AudioDevice, WithoutOneSoundsPlayOnInSilence) {
    // The wave driver is given no file to write, so no device can open.
    ChooseDriver("drivers = wave\n");
    LogCapture log;
    Audio::OpenDevice();
    EXPECT_TRUE(log.Has("no sound device"));

    const Ref<Sound> sound = Audio::Play(AudioClip::Find(Click));
    RunFrames();
    EXPECT_TRUE(sound);
    RunSeconds(1);
    EXPECT_FALSE(sound);
}

TEST(OggFile, ALoopRepeatsTheClipWithoutAGap) {
    const AudioClip click = AudioClip::Find(Click);
    const std::string once = OggFile(click.File()).Read(10, false);
    // Two and a half lengths leave room for two whole passes and part of a third, so both joins
    // lie inside the text compared.
    const std::string looped = OggFile(click.File()).Read(click.Seconds() * 2.5, true);
    EXPECT_TRUE(looped.starts_with(once + once));
}

} // namespace
