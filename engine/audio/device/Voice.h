// The audible side of a sound: a channel of the device, fed from the clip's file a little at a time.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/device/OggFile.h"

inline namespace engine {

class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    // Throws when the file can't be read or the device has no channel left.
    Voice(const std::filesystem::path& path, double position);
    ~Voice();

    // Must be called every frame, to keep the channel fed.
    void Update(const Controls& controls);
    // Whether the device has played all that it was given.
    bool IsSilent() const;

private:
    // Together they last longer than the hitch of a scene load.
    static constexpr size_t BufferCount = 4;

    void TakeBackPlayedBuffers();
    void Feed(bool loop);

    OggFile file;
    unsigned source = 0;
    std::array<unsigned, BufferCount> buffers{};
    std::vector<unsigned> freeBuffers;
};

} // namespace engine
