#include "engine/audio/device/AudioDevice.h"

#include <cstdio>

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

inline namespace engine {

namespace {

// The sound libraries underneath write their own lines to standard error while they look for a device, ten or more
// when there is none; the game says in one line of its own whether it plays in silence.
ALCdevice* OpenQuietly() {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (kept >= 0 && nowhere >= 0) dup2(kept, STDERR_FILENO);
    for (const int each : {kept, nowhere}) {
        if (each >= 0) close(each);
    }
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    ringingOut.clear();
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::RingOut(std::unique_ptr<Voice> voice) {
    ringingOut.push_back(std::move(voice));
    std::erase_if(ringingOut, [](const std::unique_ptr<Voice>& each) { return each->IsSilent(); });
}

} // namespace engine
