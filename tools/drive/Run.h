// One run of the app, in a process of its own so that a script can quit it, kill it and start another.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "main/Options.h"
#include "tools/drive/Heartbeat.h"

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
    ~Run();

    std::string Answer(const std::string& line);
    void Quit();
    void Kill();
    // SIGKILL once the saves that the app has handed to its writer are on the disk, as after a player's wait; a few
    // real seconds at most.
    void KillOnceSaved();
    // Anywhere, as soon as a save begins, or at a random instant of the first group of records saved together.
    enum class Strike { Anywhere, InSave, InGroup };
    // Lets the monkey play for up to `seconds` and kills the app at a random moment of it, or after that moment as
    // `strike` says. Gives JSON on what the app held when it died, or "fail: why" when it failed or crashed first.
    std::string KillWhilePlaying(double seconds, Strike strike, RandomStream& random);
    // Plays the line, and kills the app at a random instant of the first group of records that it saves together.
    std::string KillWhilePlaying(const std::string& line, RandomStream& random);

    const Surroundings& Left() const { return surroundings; }
    // It logged an exception, crashed, or quit with an error.
    bool HadFault() const { return hadFault; }

private:
    std::string KillDuring(const std::string& line, int64_t moment, Strike strike, RandomStream& random);
    std::string Receive();
    // Says whether the process ended by itself with no error.
    bool Reap();

    // Each says whether it came before the app answered, which it does only when the monkey has ended.
    bool WaitForFrame(int64_t frame) const;
    // Until the group being saved has begun that write, or has ended.
    void AwaitGroupStep(int step, RandomStream& random) const;
    // That the app starts to write a file of its data folder, from now or from the watch's start. Gives the draft's
    // name.
    std::optional<std::string> WaitForSave(int watch, std::string_view prefix, bool skipsEarlier) const;

    pid_t process = 0;
    int socket = -1;
    std::filesystem::path dataFolder;
    // Shared with the app's process.
    Heartbeat* heartbeat = nullptr;
    Surroundings surroundings;
    bool hadFault = false;
};
