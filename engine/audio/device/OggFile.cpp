/*
 * Keeps one Vorbis decoder open and pulls samples from it in pieces. Its position lives in the
 * decoder, so each Read carries on where the last Read or Seek stopped.
 */
#include "engine/audio/device/OggFile.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

inline namespace engine {
namespace {

constexpr int WholeFile = -1;
constexpr int BytesPerSample = 2;
constexpr bool BigEndian = std::endian::native == std::endian::big;
constexpr bool Signed = true;

} // namespace

OggFile::OggFile(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw std::runtime_error("Can't read the sound " + path.string());
}

OggFile::~OggFile() {
    ov_clear(file.get());
}

int OggFile::Channels() const {
    return ov_info(file.get(), WholeFile)->channels;
}

int OggFile::SampleRate() const {
    return static_cast<int>(ov_info(file.get(), WholeFile)->rate);
}

void OggFile::Seek(double seconds) {
    ov_time_seek(file.get(), seconds);
}

std::string OggFile::Read(double seconds, bool loop) {
    // Rounding up before multiplying keeps whole frames: 0.5 seconds of 44100 Hz stereo is 22050 *
    // 2 * 2 = 88200 bytes.
    std::string samples(static_cast<size_t>(std::ceil(seconds * SampleRate()) * Channels() * BytesPerSample), '\0');
    size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const long count = ov_read(file.get(), samples.data() + filled, static_cast<int>(samples.size() - filled),
                                   BigEndian, BytesPerSample, Signed, nullptr);
        // Zero means the end of the file. A second zero straight after a rewind means it has no
        // samples at all, and without this test a looping read would never finish.
        if (count < 0 || (count == 0 && (!loop || justRewound))) break;
        justRewound = count == 0;
        if (justRewound) Seek(0);
        filled += static_cast<size_t>(count);
    }
    samples.resize(filled);
    return samples;
}

} // namespace engine
