// How one sound is made: from SoX layers, a score or a spoken line, then effects and a level.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace bake {

struct Recipe {
    enum class Kind { Synth, Notes, Tune, Speech };

    // `readTune` gives the text of a file beside the recipe. Throws on an entry that makes no sense.
    static Recipe Read(const Value& entry, const std::function<std::string(const std::string& file)>& readTune);

    std::string Digest() const;
    // Writes `file` inside the scratch folder as Ogg Vorbis, and gives its length in seconds.
    double Render(const std::filesystem::path& scratch, const std::string& file) const;

    Kind kind = Kind::Synth;
    // The SoX layers one to a line, the ABC score, or the words.
    std::string text;
    std::string voice;
    std::string effects;
    float peakDecibels = 0;
};

} // namespace bake
