/*
 * Builds each console line in Line and sends it one of two ways. The normal levels go through one
 * helper that writes unfiltered, while Error and Exception use the engine's ordinary error write.
 */
#include "games/watersort/rules/GameLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace CoreKavo {
namespace {

// The mode's lines pass whatever the engine's info switch says: the logger has no switch of its own.
void Normal(std::string_view color, std::string_view word, std::string_view tag, std::string_view message) {
    Log::WriteUnfiltered(LogLevel::Info, GameLog::Line(color, word, tag, message));
}

} // namespace

// Info("hi") with the default tag gives "[Kavo]<color=#00C8FF>[INFO-Common]</color> hi". The
// message is an argument and not the format, so braces in it come out as they are.
std::string GameLog::Line(std::string_view color, std::string_view word, std::string_view tag,
                          std::string_view message) {
    return fmt::format("[{}]<color={}>[{}-{}]</color> {}", Author, color, word, tag, message);
}

void GameLog::Info(std::string_view message, std::string_view tag) {
    Normal(COLOR_INFO, "INFO", tag, message);
}

void GameLog::Success(std::string_view message, std::string_view tag) {
    Normal(COLOR_SUCCESS, "SUCCESS", tag, message);
}

void GameLog::Show(std::string_view message, std::string_view tag) {
    Normal(COLOR_DEFAULT, "COMMON", tag, message);
}

void GameLog::Fail(std::string_view message, std::string_view tag) {
    Normal(COLOR_FAILED, "FAILED", tag, message);
}

void GameLog::Warn(std::string_view message, std::string_view tag) {
    Normal(COLOR_WARN, "WARN", tag, message);
}

void GameLog::Error(std::string_view message, std::string_view tag) {
    Log::Write(LogLevel::Error, Line(COLOR_ERROR, "ERROR", tag, message));
}

void GameLog::Exception(std::string_view message, std::string_view trace, std::string_view tag) {
    // The trace starts on a line of its own, and the break is written even when the trace is
    // empty.
    Log::Write(LogLevel::Error, Line(COLOR_EXCEPTION, "EXCEPTION", tag, fmt::format("{}\n{}", message, trace)));
}

void GameLog::Color(std::string_view message, std::string_view hexColor, std::string_view tag) {
    // The colour goes into the markup as given, so it needs its own leading "#".
    Normal(hexColor, "CUSTOM", tag, message);
}

} // namespace CoreKavo
