#include "engine/audio/device/AudioDevice.h"

#include <AL/alc.h>

inline namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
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
