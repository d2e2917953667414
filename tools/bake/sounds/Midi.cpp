/*
 * Walks the chunks of a MIDI file, gathering the tempo changes of all tracks in one map and
 * keeping the highest end tick. Only then are ticks turned into seconds, because a tempo set in
 * one track governs the others too. Bytes are taken through one bounds-checked cursor, so data
 * that ends early throws.
 */
#include "tools/bake/sounds/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace bake {

namespace {

constexpr uint32_t MetaEvent = 0xff;
constexpr uint32_t SetTempo = 0x51;
constexpr uint32_t DefaultMicrosecondsPerBeat = 500'000;
constexpr int SixteenthsPerBeat = 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }

    std::string_view Take(size_t count) {
        if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    uint32_t Number(size_t byteCount) {
        uint32_t number = 0;
        for (const unsigned char byte : Take(byteCount)) number = number << 8 | byte;
        return number;
    }

    // Each byte gives seven bits, and a set top bit says that another follows: 0x81 0x48 is 1 *
    // 128 + 72 = 200.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        uint32_t byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return number;
    }

    Reader Chunk() {
        Take(4);
        return Reader(Take(Number(4)));
    }

private:
    std::string_view rest;
};

// Microseconds per beat, by the tick at which they take over, the latest first.
using Tempos = std::map<double, uint32_t, std::greater<>>;

// Gives the track's length in ticks.
double ReadTrack(Reader track, Tempos& tempos) {
    double tick = 0;
    size_t dataBytes = 2;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status >= 0xf0) {
            // Only a meta event has a type byte before its length, so the && must not read one for
            // the other statuses from 0xf0 up.
            const bool isTempo = status == MetaEvent && track.Number(1) == SetTempo;
            Reader data(track.Take(track.VariableNumber()));
            if (isTempo) tempos[tick] = data.Number(3);
        } else if (status >= 0x80) {
            const bool isProgramOrPressure = status >= 0xc0 && status < 0xe0;
            dataBytes = isProgramOrPressure ? 1 : 2;
            track.Take(dataBytes);
        } else {
            // The last status is repeated, and this was its first data byte.
            track.Take(dataBytes - 1);
        }
    }
    return tick;
}

} // namespace

double MidiSeconds(std::string_view bytes) {
    Reader file(bytes);
    Reader header = file.Chunk();
    header.Take(4);
    const double ticksPerBeat = header.Number(2);

    // Tick 0 needs a tempo even when no track sets one; a track's own tempo at tick 0 replaces
    // this entry.
    Tempos tempos{{0, DefaultMicrosecondsPerBeat}};
    double end = 0;
    while (!file.AtEnd()) end = std::max(end, ReadTrack(file.Chunk(), tempos));
    const double sixteenth = ticksPerBeat / SixteenthsPerBeat;
    end = std::round(end / sixteenth) * sixteenth;

    double microseconds = 0;
    // Each tempo holds until the next one starts. At 480 ticks a beat, with the end at 1920 and
    // 250,000 from tick 960, this adds 0.5 s and then 1 s.
    for (const auto& [start, perBeat] : tempos) {
        if (start >= end) continue;
        microseconds += (end - start) / ticksPerBeat * perBeat;
        end = start;
    }
    return microseconds / 1e6;
}

} // namespace bake
