// Decodes an Ogg Vorbis file to 16-bit samples.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct OggVorbis_File;

inline namespace engine {

class OggFile {
public:
    // Throws when the file can't be read.
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();

    int Channels() const;
    int SampleRate() const;

    void Seek(double seconds);
    // The next samples, interleaved: fewer than asked for at the end of the file, unless it loops.
    std::string Read(double seconds, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file;
};

} // namespace engine
