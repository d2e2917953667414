// One run of the app, in a process of its own so that a script can quit it, kill it and start another.
#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "main/Options.h"

// What one run hands on to the next.
struct Surroundings {
    DateTime utcNow;
    bool online = true;
};

class Run {
public:
    // Throws std::runtime_error when the app can't start.
    Run(const Options& options, const Surroundings& surroundings);
    Run(const Run&) = delete;
    ~Run() { Kill(); }

    std::string Answer(const std::string& line);
    void Quit();
    void Kill();

    const Surroundings& Left() const { return surroundings; }
    // It logged an exception, crashed, or quit with an error.
    bool HadFault() const { return hadFault; }

private:
    std::string Receive();
    // Says whether the process ended by itself with no error.
    bool Reap();

    pid_t process = 0;
    int socket = -1;
    Surroundings surroundings;
    bool hadFault = false;
};
