// The partner-offer client's log lines. Each has its tokens masked; only errors can't be switched off.
#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace pocket_offer {

struct PartnerLog {
    // The four methods differ only in level and mark. fmt::format_string ties the format to the
    // argument types at compile time, and make_format_args merely refers to the arguments, so
    // Write has to format them before it returns.
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Info, "ℹ️", format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Success(fmt::format_string<Args...> format, Args&&... args) const {
        // Success has no level of its own: it is an Info line with another mark.
        Write(LogLevel::Info, "✅", format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Warning, "⚠️", format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogLevel::Error, "❌", format, fmt::make_format_args(args...));
    }

    // Copied along with the struct, so a copy keeps the setting it had when it was made.
    bool enableDebugLogs = true;

private:
    void Write(LogLevel level, std::string_view mark, fmt::string_view format, fmt::format_args args) const;
};

} // namespace pocket_offer
