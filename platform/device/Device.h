// What the app knows of itself and of the machine that it runs on.
#pragma once

#include <string>
#include <string_view>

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
    // Language and region, like "hi-IN"; "en-US" when the system doesn't say.
    std::string culture = "en-US";
    int memoryMb = 0;
    int processorCount = 0;
};

// A system locale such as "ja_JP.UTF-8" as a culture name, "ja-JP"; a language alone stays alone; empty for a
// locale that names no language ("C", "POSIX").
std::string CultureOfLocale(std::string_view locale);

} // namespace platform
