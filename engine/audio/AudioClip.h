// A cheap handle to a baked sound. Content names it "Database/Name".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/ScalarCodecs.h"

inline namespace engine {

class AudioClip {
public:
    AudioClip() = default;

    // Empty when no such sound was baked.
    static AudioClip Find(std::string_view id);
    static AudioClip Find(std::string_view database, std::string_view name);

    explicit operator bool() const { return !id.empty(); }
    bool operator==(const AudioClip&) const = default;

    // "Database/Name"
    const std::string& Id() const { return id; }
    // 0 for an empty clip.
    float Seconds() const { return seconds; }
    // Music is streamed, and plays on the music group unless told otherwise.
    bool IsMusic() const { return music; }
    std::filesystem::path File() const;

private:
    std::string id;
    float seconds = 0;
    bool music = false;
};

DECLARE_CODEC(AudioClip);

} // namespace engine
