// tarnowvale-drive: plays the real app by a script, without a display, as fast as it can.
#include <iostream>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "tools/drive/Run.h"
#include "tools/drive/ScriptLine.h"

namespace {

// Fixed, so that a script gives the same run on any day.
const DateTime DefaultNow(2026, 1, 5, 12);
constexpr uint64_t DefaultSeed = 1;

// Gives a run without a data folder of its own a place to save, removed with all its contents when
// the object dies.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp makes the folder and writes its real name over the six X's in place, so path
        // names it from here on.
        if (!mkdtemp(path.data())) throw std::runtime_error("Can't make a temporary folder");
    }
    ~TemporaryFolder() {
        // The overload that takes an error code keeps remove_all from throwing out of a
        // destructor; a folder that can't be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tarnowvale-drive-XXXXXX";
};

// The runs of one script.
class Runs {
public:
    explicit Runs(Options given) : options(std::move(given)) {
        // The folder belongs to Runs and not to one run, so what a killed or restarted run saved
        // is there for the next.
        if (options.data.empty()) options.data = folder.emplace().path;
        options.seed = options.seed.value_or(DefaultSeed);
        // Seeded once, from the first run's seed, and carried on across restarts.
        kills = RandomStream(*options.seed);
        run.emplace(options, Surroundings{Calendar::ToUtc(options.now.value_or(DefaultNow))});
    }

    // Plays one line. Only restart and kill end the run and start another; any other line, an
    // empty one included, goes whole to the run in hand.
    std::string Answer(const std::string& line) {
        std::string answer = "ok";
        try {
            ScriptLine words(line);
            const std::string command = words.AtEnd() ? "" : words.TakeWord("a command");
            if (command != "restart" && command != "kill") return run->Answer(line);
            if (command == "restart") {
                words.End();
                run->Quit();
            } else if (words.AtEnd()) {
                run->KillOnceSaved();
            } else if (line.find("kill together ") == 0) {
                // Inside the first group that the rest of the line, played in the app, saves.
                answer = run->KillWhilePlaying(line.substr(std::string_view("kill together ").size()), kills);
            } else {
                const double seconds = words.TakeSeconds();
                Run::Strike strike = Run::Strike::Anywhere;
                if (!words.AtEnd()) {
                    const std::string where = words.TakeWord("saving or together");
                    if (where != "saving" && where != "together")
                        throw Failure("expected saving, together, or nothing");
                    // "kill 2.5 saving" gives InSave, "kill 2.5 together" InGroup, and plain "kill
                    // 2.5" stays Anywhere.
                    strike = where == "saving" ? Run::Strike::InSave : Run::Strike::InGroup;
                }
                words.End();
                answer = run->KillWhilePlaying(seconds, strike, kills);
            }
        } catch (const Failure& failure) {
            // Returns before the seed moves on or a new run is made.
            return std::string("fail: ") + failure.what();
        }
        // Kept here because the old run, with its own record, is destroyed below.
        hadFault |= run->HadFault();
        // As on a real machine, the next run draws other numbers.
        ++*options.seed;
        // The argument is built from the old run before emplace destroys it.
        run.emplace(options, Surroundings(run->Left()));
        return answer;
    }

    // Says whether every run was free of faults.
    bool Finish() {
        // Quits first, so that a fault while quitting counts too.
        run->Quit();
        return !hadFault && !run->HadFault();
    }

private:
    Options options;
    std::optional<TemporaryFolder> folder;
    // Declared after folder, so it is destroyed before the folder is removed.
    std::optional<Run> run;
    // When `kill S` strikes.
    RandomStream kills;
    bool hadFault = false;
};

void AnswerStandardInput(Runs& runs) {
    // endl flushes each answer, so a program at the other end of a pipe can wait for it before its
    // next line. A failed line doesn't end the loop.
    for (std::string line; std::getline(std::cin, line);) std::cout << runs.Answer(line) << std::endl;
}

// Stops at the first failed line, numbered from 1 with blank lines counted.
bool PlayScript(Runs& runs, const std::string& file) {
    const std::optional<std::string> script = ReadFile(file);
    if (!script) throw std::runtime_error("Can't read the script " + file);
    int number = 0;
    for (const std::string& line : Split(*script, '\n')) {
        ++number;
        const std::string answer = runs.Answer(line);
        if (answer.starts_with("fail")) {
            fmt::print(stderr, "{}:{}: {}: {}\n", file, number, line, answer);
            return false;
        }
        if (answer != "ok") std::cout << answer << std::endl;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Options::ForDriver(argc, argv);
    try {
        Runs runs(options);
        bool passed = true;
        if (options.script == "-") {
            AnswerStandardInput(runs);
        } else {
            passed = PlayScript(runs, options.script);
        }
        // Asked even after a failed script; 0 needs both a passed script and runs without faults.
        if (runs.Finish()) return passed ? 0 : 1;
        fmt::print(stderr, "The app logged an exception or crashed; see above.\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
