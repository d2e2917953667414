// The machine's sound output. Voices can be made while it is open, and must be gone before it closes.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/device/Voice.h"

inline namespace engine {

class AudioDevice {
public:
    // Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    // The device runs a little behind the engine's clock, so a voice whose sound is over is left to finish.
    void RingOut(std::unique_ptr<Voice> voice);

private:
    AudioDevice() = default;

    std::vector<std::unique_ptr<Voice>> ringingOut;
};

} // namespace engine
