/*
 * Counts each line by level, writes it to standard error on the calling thread, and hands it to
 * OnLine's listeners on the main thread. The info switch is tested in Write, so WriteUnfiltered
 * passes it by.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

#include "engine/core/async/MainThread.h"

inline namespace engine {
namespace {

// Indexed by LogLevel, as counts is, so the order must follow the enumeration's.
constexpr std::array<std::string_view, 4> Prefixes{"", "warning: ", "error: ", "exception: "};

std::atomic<bool> infoEnabled = true;
std::array<std::atomic<int>, Prefixes.size()> counts;

void Announce(LogLevel level, const std::string& line) {
    // A listener that logs must not hear itself.
    static bool announcing = false;
    // A line logged by a listener is still written and counted, just not announced.
    if (announcing) return;
    announcing = true;
    Log::OnLine()(level, line);
    announcing = false;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !infoEnabled) return;
    WriteUnfiltered(level, line);
}

void Log::WriteUnfiltered(LogLevel level, std::string_view line) {
    ++counts[static_cast<size_t>(level)];
    const std::string text = fmt::format("{}{}\n", Prefixes[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);

    if (MainThread::IsCurrent()) {
        Announce(level, std::string(line));
    } else {
        // The view may be gone by the time the posted work runs, so the text is copied.
        MainThread::Post({App, [level, copy = std::string(line)] { Announce(level, copy); }});
    }
}

void Log::SetInfoEnabled(bool enabled) {
    infoEnabled = enabled;
}

bool Log::IsInfoEnabled() {
    return infoEnabled;
}

int Log::Count(LogLevel level) {
    return counts[static_cast<size_t>(level)];
}

Event<LogLevel, const std::string&>& Log::OnLine() {
    // Never deleted, so that lines logged while statics are destroyed still find it.
    static auto& event = *new Event<LogLevel, const std::string&>;
    return event;
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

} // namespace engine
