// The command-line options that the game and the test driver share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/core/time/DateTime.h"

struct Options {
    // Prints the help, or what is wrong, and exits when the program shouldn't run.
    static Options ForGame(int argc, char** argv);
    static Options ForDriver(int argc, char** argv);

    std::string data;
    std::optional<uint64_t> seed;
    std::optional<Int2> size;
    // Local time.
    std::optional<DateTime> now;
    std::string profile;
    // Each is "KEY=VALUE".
    std::vector<std::string> remote;
    std::string link;
    std::string scene;
    std::string script;
    // The driver plays the sound on the sound device, in real time.
    bool sound = false;
};
