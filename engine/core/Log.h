// The log, written to standard error from any thread.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

inline namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Lines take a literal format: write Log::Info("{}", text) for a text made elsewhere.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsInfoEnabled()) Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view line);

    // For a module logger that has no switch of its own: the line is written even while info is off.
    static void WriteUnfiltered(LogLevel level, std::string_view line);

    // Warnings, errors and exceptions can't be silenced.
    static void SetInfoEnabled(bool enabled);
    static bool IsInfoEnabled();

    // How many lines of a level this run has written.
    static int Count(LogLevel level);

    // Raised on the main thread for each line; another thread's lines arrive with the next frame.
    static Event<LogLevel, const std::string&>& OnLine();

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace engine
