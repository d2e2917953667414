// What the app knows of itself and of the machine that it runs on.
#pragma once

#include <string>

namespace platform {

struct Device {
    // Read from the system on first use. Tests may write to it.
    static Device& Current();

    std::string appIdentifier = "com.zeltos.tarnowvale";
    std::string appVersion = "1.0.0";
    bool isDevelopmentBuild = false;
    std::string operatingSystem;
    std::string model;
    // Two letters, "en" when the system doesn't say.
    std::string language = "en";
    int memoryMb = 0;
    int processorCount = 0;
};

} // namespace platform
