/*
 * Checks a sound's entry, boils it down to text and a few settings, and renders that by running
 * SoX, abc2midi, FluidSynth and Flite in a scratch folder. The steps hand over through fixed file
 * names: a source step leaves source.wav, the effects turn it into shaped.wav, and the last step
 * levels that into the wanted file. Two renders therefore must not share a scratch folder at the
 * same time. The digest covers the settings but not the programs' fixed arguments.
 */
#include "tools/bake/sounds/Recipe.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Program.h"
#include "tools/bake/sounds/Midi.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Raise this when the same recipes should sound different: it retires what the cache holds.
constexpr std::string_view Version = "sounds 1";
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SampleRate = 44100;

constexpr float EffectPeak = -5;
constexpr float MusicPeak = -14;
constexpr int Vibraphone = 11;
constexpr int DefaultTempo = 200;
// The reverb does not lengthen its input, so 0.3 s of silence is added first for it to ring into.
constexpr std::string_view Room = "pad 0 0.3 reverb 24 50 35";
// Trims the start, then reverses the sound to trim its end the same way. The fade runs while it is
// reversed, so it softens the end and not the attack.
constexpr std::string_view TrimSilence = "silence 1 1s -60d reverse silence 1 1s -48d fade 0.02 reverse";

const std::map<std::string, std::set<std::string>> OptionsBySource = {
    {"synth", {}}, {"notes", {"instrument", "tempo"}}, {"tune", {}}, {"say", {"voice"}}};

// The first source found in the map's alphabetical order is the one the others are checked
// against. An entry with both notes and synth counts as notes, and is then refused for its synth
// key.
void CheckKeys(const Value& entry) {
    const auto source = std::ranges::find_if(OptionsBySource, [&](const auto& row) { return entry.Find(row.first); });
    if (source == OptionsBySource.end()) throw std::runtime_error("a sound needs one of synth, notes, tune and say");
    for (const auto& [key, value] : entry.Members()) {
        if (key != source->first && key != "effects" && key != "peak" && !source->second.contains(key)) {
            throw std::runtime_error(fmt::format("\"{}\" does not go with {}", key, source->first));
        }
    }
}

// A line break separates layers, so those inside one layer become spaces. Nested lists are
// flattened into the same run of lines.
std::string Layers(const Value& synth) {
    if (!synth.IsList()) return Replace(synth.ToString(), "\n", " ");
    std::vector<std::string> layers;
    for (const Value& layer : synth.Items()) layers.push_back(Layers(layer));
    return Join(layers, "\n");
}

std::string ScoreOfNotes(const Value& entry) {
    return fmt::format("X:1\nT:Notes\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                       entry["tempo"].AsInt(DefaultTempo), entry["instrument"].AsInt(Vibraphone),
                       entry["notes"].ToString());
}

// -R makes noise and dither the same on every run.
std::string Sox(const fs::path& scratch, std::string_view arguments) {
    return RunProgram(scratch, Words(fmt::format("sox -R -V1 {}", arguments)));
}

// Each of these leaves the raw sound in source.wav.

void Synthesise(const fs::path& scratch, const std::string& text) {
    const std::vector<std::string> layers = Split(text, '\n');
    // SoX mixes only two or more inputs, so a single layer is copied without -m.
    std::string inputs = layers.size() > 1 ? "-m" : "";
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        // Without a length SoX would go on until the disk is full.
        const Arguments words = Words(layers[layer]);
        if (words.empty() || !(ParseFloat(words[0]).value_or(0) > 0)) {
            throw std::runtime_error("a synth layer starts with its length in seconds");
        }
        Sox(scratch, fmt::format("-r {} -c 1 -n layer{}.wav synth {}", SampleRate, layer, layers[layer]));
        inputs += fmt::format(" layer{}.wav", layer);
    }
    Sox(scratch, inputs + " source.wav");
}

void Play(const fs::path& scratch, const std::string& score) {
    ReplaceFile(scratch / "score.abc", score);
    // The converter reports a bad note or a bar of the wrong length, and still succeeds.
    const std::string report = RunProgram(scratch, {"abc2midi", "score.abc", "-o", "score.mid"});
    if (Contains(report, "Error") || Contains(report, "Warning")) throw std::runtime_error(report);
    RunProgram(scratch, Words(fmt::format("fluidsynth -niq -g 0.4 -r {} -O float -T wav -F source.wav {} score.mid",
                                          SampleRate, SoundFont)));
}

void Speak(const fs::path& scratch, const std::string& words, const std::string& voice) {
    // Given a voice that it lacks, Flite quietly takes another.
    const Arguments voices = Words(RunProgram(scratch, {"flite", "-lv"}));
    if (std::ranges::count(voices, voice) == 0) throw std::runtime_error(fmt::format("there is no voice {}", voice));
    RunProgram(scratch, {"flite", "-voice", voice, "-t", words, "-o", "dry.wav"});
    Sox(scratch, fmt::format("dry.wav -b 32 source.wav gain -6 rate {} {}", SampleRate, Room));
}

// Lays what rings on after the last bar over the first, just as it would sound if the band played on.
void FoldIntoLoop(const fs::path& scratch) {
    // Counted in samples, as the "s" suffix below expects: a loop of 2 s is 88200. A missing
    // score.mid reads as empty, which makes MidiSeconds throw.
    const long length = std::lround(MidiSeconds(ReadFile(scratch / "score.mid").value_or("")) * SampleRate);
    // The padding lets the body reach its full length even if the sound stops early. If a 2 s loop
    // rings for 2.5 s, the tail holds the last half second, which the mix lays over the first.
    Sox(scratch, fmt::format("shaped.wav body.wav pad 0 {0}s trim 0 {0}s", length));
    Sox(scratch, fmt::format("shaped.wav tail.wav pad 0 {0}s trim {0}s {0}s", length));
    Sox(scratch, "-m body.wav tail.wav shaped.wav");
}

} // namespace

Recipe Recipe::Read(const Value& entry, const std::function<std::string(const std::string&)>& readTune) {
    CheckKeys(entry);
    Recipe recipe{.effects = entry["effects"].ToString()};
    if (entry.Find("synth")) {
        recipe.text = Layers(entry["synth"]);
    } else if (entry.Find("notes")) {
        recipe.kind = Kind::Notes;
        recipe.text = ScoreOfNotes(entry);
    } else if (entry.Find("tune")) {
        recipe.kind = Kind::Tune;
        recipe.text = readTune(entry["tune"].ToString());
    } else {
        recipe.kind = Kind::Speech;
        recipe.text = entry["say"].ToString();
        recipe.voice = entry.Find("voice") ? entry["voice"].ToString() : "rms";
    }
    // Only a tune gets the quieter default; notes are levelled as an effect although both are
    // played from a score.
    recipe.peakDecibels = entry["peak"].AsFloat(recipe.kind == Kind::Tune ? MusicPeak : EffectPeak);
    return recipe;
}

// The kind goes in as its number, so reordering the enum changes the digests.
std::string Recipe::Digest() const {
    return bake::Digest(
        {Version, fmt::to_string(fmt::underlying(kind)), text, voice, effects, fmt::to_string(peakDecibels)});
}

double Recipe::Render(const fs::path& scratch, const std::string& file) const {
    switch (kind) {
        case Kind::Synth:
            Synthesise(scratch, text);
            break;
        case Kind::Notes:
        case Kind::Tune:
            Play(scratch, text);
            break;
        case Kind::Speech:
            Speak(scratch, text, voice);
            break;
    }
    // The effects get some headroom to work in.
    Sox(scratch, fmt::format("source.wav shaped.wav norm -9 {}", effects));
    // Comes after the effects so that their ringing is folded in too, and before the final norm
    // because mixing changes the peak.
    if (kind == Kind::Tune) FoldIntoLoop(scratch);

    // A tune must keep its exact loop length, and a synth sound keeps the lengths its layers
    // state.
    const bool trimmed = kind == Kind::Notes || kind == Kind::Speech;
    Sox(scratch, fmt::format("shaped.wav -C 4 {} {} norm {}", file, trimmed ? TrimSilence : "", peakDecibels));
    // Measured on the finished file, so trimming is accounted for. An unreadable length counts as
    // zero and is refused as well.
    const double seconds = ParseDouble(RunProgram(scratch, {"sox", "--info", "-D", file})).value_or(0);
    if (seconds <= 0) throw std::runtime_error("it makes no sound");
    return seconds;
}

} // namespace bake
