/*
 * Reads the command lines of the game and of its scripted driver into Options. Both entry points
 * register the shared options, add their own, and parse through ParseOrExit, which ends the
 * process on help or on a mistake. Values are checked or converted while CLI11 parses, so a bad
 * one is reported like any other parse error. Unknown options and scenes are compared with the
 * known names to suggest the nearest.
 */
#include "main/Options.h"

#include <algorithm>
#include <numeric>

#include <CLI/CLI.hpp>

#include "engine/content/Content.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Scenes.h"

namespace {

// Edits that turn one word into the other, a swap of two neighbours counting as one.
size_t Edits(std::string_view a, std::string_view b) {
    // cost[i][j] is the number of edits from the first i letters of `a` to the first j of `b`. The
    // first row and column are the cost of building a word from nothing or deleting it whole.
    std::vector<std::vector<size_t>> cost(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) cost[i][0] = i;
    std::iota(cost[0].begin(), cost[0].end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            cost[i][j] =
                std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1, cost[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Covers the last two letters standing in swapped order. For "sede" and "seed" it
            // takes the 0 edits of "se" and "se" and adds one, where plain replacements would cost
            // 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                cost[i][j] = std::min(cost[i][j], cost[i - 2][j - 2] + 1);
            }
        }
    }
    return cost[a.size()][b.size()];
}

// The choice that a slip of the fingers would most likely have made into `typed`, or nothing when none is that near.
std::string Closest(std::string_view typed, const std::vector<std::string>& choices) {
    const std::string lower = ToLower(typed);
    std::string best;
    // One more than the edits allowed, as the test below is strict. Six letters such as "--sede"
    // allow 2 edits, and words of up to five letters allow 1, so that short words don't match
    // nearly everything.
    size_t bestEdits = std::max<size_t>(1, lower.size() / 3) + 1;
    for (const std::string& choice : choices) {
        const size_t edits = Edits(lower, ToLower(choice));
        // Between equally near choices the first one stays, so the order of the list decides.
        if (edits < bestEdits) {
            best = choice;
            bestEdits = edits;
        }
    }
    return best;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Document* scene : Content::OfKind("scene")) names.push_back(scene->name);
    // Sorted for the list in CheckScene's message, and so that ties in Closest fall the same way
    // whatever order the content comes in.
    std::ranges::sort(names);
    return names;
}

Int2 ParseSize(const std::string& text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that isn't a number becomes 0, which the range test then refuses. In "540" the front
    // and the back are the same piece, and "540x2x960" would pass on its ends alone, so the count
    // of pieces is tested too.
    const Int2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < Smallest || std::max(size.x, size.y) > Largest) {
        throw CLI::ValidationError(
            "--size " + text,
            fmt::format("give a width and a height in pixels from {} to {}, such as 540x960", Smallest, Largest));
    }
    return size;
}

uint64_t ParseSeed(const std::string& text) {
    const std::optional<int64_t> seed = ParseInt64(text);
    // The text is read as a signed number, so the largest seed is the largest int64_t.
    if (!seed || *seed < 0) throw CLI::ValidationError("--seed " + text, "give a whole number, such as 7");
    return static_cast<uint64_t>(*seed);
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now " + text, "give a date and time, such as 2026-01-05T12:00:00");
    return *now;
}

// As CLI11 expects of a check, an empty result accepts the value and any other text is the
// complaint. The key can't be empty but the value can: "p_deal=" passes and "=1" doesn't.
std::string CheckRemote(const std::string& text) {
    return Contains(text, "=") && !text.starts_with('=') ? "" : "give a key and a value, such as p_deal=1";
}

std::string CheckScene(const std::string& name) {
    if (Scenes::Exists(name)) return "";
    const std::vector<std::string> names = SceneNames();
    const std::string closest = Closest(name, names);
    return fmt::format("there is no scene \"{}\". {}The scenes are {}.", name,
                       closest.empty() ? "" : fmt::format("Did you mean {}? ", closest), Join(names, ", "));
}

// The profiles that the game's configuration holds; a settings file may still name another, which the start refuses.
std::string CheckProfile(const std::string& name) {
    static const std::vector<std::string> Profiles{"default", "services", "developer"};
    if (std::ranges::find(Profiles, name) != Profiles.end()) return "";
    return fmt::format("there is no profile \"{}\". Choose {}.", name, Join(Profiles, ", "));
}

// Every long name that the command line takes, such as "--size".
std::vector<std::string> OptionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    }
    return names;
}

// One line for each word that the command line didn't take, with the option that was likely meant.
std::string ExplainExtras(const CLI::App& app) {
    std::string explanation;
    bool mayBeValue = false;
    for (const std::string& extra : app.remaining()) {
        // A lone "-" counts as a plain word, not as an option.
        if (extra.size() < 2 || !extra.starts_with('-')) {
            // After an unknown option, it is that option's value and needs no line of its own.
            if (!mayBeValue) explanation += fmt::format("\"{}\" belongs to no option.\n", extra);
            mayBeValue = false;
            continue;
        }
        // In "--sede 7" the 7 is taken for the option's value and passed over, but in "--sede=7
        // extra" the value is already there, so "extra" gets its own line. Only one word is passed
        // over for each option.
        mayBeValue = !Contains(extra, "=");
        // The value is cut off first, or its letters would count as edits against the option
        // names.
        const std::string name = extra.substr(0, extra.find('='));
        const std::string closest = Closest(name, OptionNames(app));
        explanation += closest.empty() ? fmt::format("There is no option {}.\n", name)
                                       : fmt::format("There is no option {}. Did you mean {}?\n", name, closest);
    }
    return explanation;
}

// What went wrong, in a sentence or two, and where the whole list is; CLI11's own texts name its error classes.
std::string FailureMessage(const CLI::App* app, const CLI::Error& error) {
    const std::string program = app->get_name();
    // Only words left over get the detailed account; other errors, such as a refused size, keep
    // their own text.
    std::string explanation = dynamic_cast<const CLI::ExtrasError*>(&error) ? ExplainExtras(*app) : "";
    if (explanation.empty()) explanation = std::string(error.what()) + "\n";
    return fmt::format("{}: {}{} --help lists every option.\n", program, explanation, program);
}

void AddSharedOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.data, "Keep saves and settings in this folder")->type_name("DIR");
    // The callback keeps a reference to `options`, so the caller's object must stay in place until
    // parsing is done. What ParseSeed throws passes through the parser to ParseOrExit.
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); },
           "Seed for everything left to chance; a new one each run by default")
        ->type_name("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size in pixels; by default it fits the screen")
        ->type_name("WxH");
    app.add_option("--profile", options.profile, "default, services or developer")
        ->type_name("NAME")
        ->check(CheckProfile);
    // One value for each --remote. Otherwise a repeatable option could go on to take the words
    // after it, such as the driver's SCRIPT.
    app.add_option("--remote", options.remote, "Override a remote value; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CheckRemote);
    app.add_option("--link", options.link, "Start as if opened by this deep link")->type_name("URL");
}

void ParseOrExit(CLI::App& app, int argc, char** argv) {
    app.failure_message(FailureMessage);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too. CLI11's exit prints the help or the
        // failure message and returns the matching exit code, which is 0 for help.
        std::exit(app.exit(error));
    }
}

} // namespace

Options Options::ForGame(int argc, char** argv) {
    Options options;
    CLI::App app("Tarnowvale: pick a case, open the rest, and outwit the banker.", "tarnowvale");
    app.footer(
        "The mouse is your finger, and Escape goes back.\n"
        "Saves are kept in $XDG_DATA_HOME/tarnowvale (else ~/.local/share/tarnowvale), and settings are read\n"
        "from $XDG_CONFIG_HOME/tarnowvale/settings.json (else ~/.config/tarnowvale); --data puts both in DIR.");
    AddSharedOptions(app, options);
    app.add_option("--scene", options.scene, "Open this workbench scene after start-up")
        ->type_name("NAME")
        ->check(CheckScene);
    // Returns only after a successful parse, so the options handed back have passed their checks.
    ParseOrExit(app, argc, argv);
    return options;
}

Options Options::ForDriver(int argc, char** argv) {
    Options options;
    CLI::App app("Runs the game without a display, by a script. docs/driver.md lists its lines.", "tarnowvale-drive");
    AddSharedOptions(app, options);
    app.add_option_function<std::string>(
           "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "The local time at the start")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    app.add_flag("--sound", options.sound,
                 "Play the sound on the sound device, and run no faster than real time so that it is heard as played");
    // Required, so a driver started without a script ends with a message in ParseOrExit.
    app.add_option("SCRIPT", options.script, "A file, or - to answer each line of standard input")->required();
    ParseOrExit(app, argc, argv);
    return options;
}
