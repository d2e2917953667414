#include "main/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text/Strings.h"

namespace {

Int2 ParseSize(const std::string& text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const Int2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < Smallest || std::max(size.x, size.y) > Largest) {
        throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 540x960");
    }
    return size;
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now", "give a date and time, such as 2026-01-05T12:00:00");
    return *now;
}

std::string CheckRemote(const std::string& text) {
    return Contains(text, "=") && !text.starts_with('=') ? "" : "give a key and a value, such as p_deal=1";
}

void AddSharedOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.data, "Keep saves and settings in this folder")->type_name("DIR");
    app.add_option("--seed", options.seed, "Seed for everything left to chance")->type_name("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    app.add_option("--profile", options.profile, "default, services or developer")->type_name("NAME");
    app.add_option("--remote", options.remote, "Override a remote value; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CheckRemote);
    app.add_option("--link", options.link, "Start as if opened by this deep link")->type_name("URL");
}

void ParseOrExit(CLI::App& app, int argc, char** argv) {
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error));
    }
}

} // namespace

Options Options::ForGame(int argc, char** argv) {
    Options options;
    CLI::App app("Tarnowvale: pick a case, open the rest, and outwit the banker.", "tarnowvale");
    AddSharedOptions(app, options);
    app.add_option("--scene", options.scene, "Open this workbench scene after start-up")->type_name("NAME");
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
    app.add_option("SCRIPT", options.script, "A file, or - to answer each line of standard input")->required();
    ParseOrExit(app, argc, argv);
    return options;
}
