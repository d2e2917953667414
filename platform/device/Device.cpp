/*
 * Describes the machine in one Device, filled on the first call of Current and shared from then
 * on. Language and culture come from the same locale variables, each by its own pass, and a value
 * that can't be read leaves the field's default.
 */
#include "platform/device/Device.h"

#include <cstdlib>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/maths/Numbers.h"

namespace platform {
namespace {

// A locale is named like "ru_RU.UTF-8".
std::optional<std::string> SystemLanguage() {
    // The order is that of POSIX: LC_ALL overrides the category, and LANG comes last.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.empty()) continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        // The first variable that isn't empty decides, even if it is unusable: with LC_ALL=C and
        // LANG=ru_RU.UTF-8 the result is empty, and "en" stays.
        return language.size() == 2 ? std::optional(language) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> SystemCulture() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string culture = CultureOfLocale(value);
        return culture.empty() ? std::nullopt : std::optional(std::move(culture));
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
    device.culture = SystemCulture().value_or(device.culture);
    // Counted in long and divided before narrowing: 4194304 pages of 4096 bytes make 16384 MB,
    // while the byte count wouldn't fit an int.
    device.memoryMb = Saturate<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte);
    device.processorCount = Saturate<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return device;
}

} // namespace

// "ja_JP.UTF-8" is cut to "ja_JP"; the split is at 2 and two characters follow it, which gives
// "ja-JP". A longer second part is left out, so "zh_Hant" gives "zh".
std::string CultureOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t split = locale.find('_');
    const std::string_view language = locale.substr(0, split);
    if (language.size() != 2) return {};
    std::string culture(language);
    if (split != std::string_view::npos && locale.size() - split - 1 == 2)
        culture += "-" + std::string(locale.substr(split + 1));
    return culture;
}

Device& Device::Current() {
    static Device device = ReadFromSystem();
    return device;
}

} // namespace platform
