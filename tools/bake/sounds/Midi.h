// Measures a standard MIDI file.
#pragma once

#include <string_view>

namespace bake {

// Seconds to the end of the longest track, closing rests included, to the nearest sixteenth note: the converter
// leaves a few ticks of slack that would make a loop stumble.
double MidiSeconds(std::string_view bytes);

} // namespace bake
