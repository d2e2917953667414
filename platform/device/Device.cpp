#include "platform/device/Device.h"

#include <cstdlib>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/maths/Numbers.h"

namespace platform {
namespace {

// A locale is named like "ru_RU.UTF-8".
std::optional<std::string> SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.empty()) continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language.size() == 2 ? std::optional(language) : std::nullopt;
    }
    return std::nullopt;
}

Device ReadFromSystem() {
    constexpr long Megabyte = 1 << 20;
    Device device;
    if (utsname system{}; uname(&system) == 0) {
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
        device.model = system.machine;
    }
    device.language = SystemLanguage().value_or(device.language);
    device.memoryMb = Saturate<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte);
    device.processorCount = Saturate<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return device;
}

} // namespace

Device& Device::Current() {
    static Device device = ReadFromSystem();
    return device;
}

} // namespace platform
