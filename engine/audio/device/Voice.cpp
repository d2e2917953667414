#include "engine/audio/device/Voice.h"

#include <AL/al.h>

inline namespace engine {
namespace {

constexpr double BufferSeconds = 0.5;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(const std::filesystem::path& path, double position) : file(path) {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("No channel is left for " + path.string());
    alGenBuffers(BufferCount, buffers.data());
    freeBuffers.assign(buffers.begin(), buffers.end());
    if (position > 0) file.Seek(position);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(BufferCount, buffers.data());
}

void Voice::Update(const Controls& controls) {
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    if (controls.paused) return alSourcePause(source);

    // Asked first: a channel that runs dry later in this call must not play its old buffers again.
    const bool playing = !IsSilent();
    TakeBackPlayedBuffers();
    Feed(controls.loop);
    if (!playing && freeBuffers.size() < BufferCount) alSourcePlay(source);
}

bool Voice::IsSilent() const {
    return Query(source, AL_SOURCE_STATE) != AL_PLAYING;
}

void Voice::TakeBackPlayedBuffers() {
    for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
    }
}

// One buffer a frame gets well ahead of the device, and spreads the decoding so that no frame feels it.
void Voice::Feed(bool loop) {
    if (freeBuffers.empty()) return;
    const std::string samples = file.Read(BufferSeconds, loop);
    if (samples.empty()) return;
    alBufferData(freeBuffers.back(), file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), file.SampleRate());
    alSourceQueueBuffers(source, 1, &freeBuffers.back());
    freeBuffers.pop_back();
}

} // namespace engine
