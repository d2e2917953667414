/*
 * Collects the steps that constants register as they are constructed, and runs them in that order.
 * Steps return nothing: the verdict is whether the log's fault count grew meanwhile.
 */
#include "engine/content/ContentCheck.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

inline namespace engine {
namespace {

bool running = false;

std::vector<void (*)()>& Steps() {
    // Made on first call, so it exists however early another source file's constant registers.
    static std::vector<void (*)()> steps;
    return steps;
}

int FaultCount() {
    return Log::Count(LogLevel::Error) + Log::Count(LogLevel::Exception);
}

} // namespace

void Problems::Add(std::string_view what) const {
    static std::set<std::string> reported;
    const auto [line, isNew] = reported.insert(fmt::format("{}: {}", Content::Locate(origin), what));
    if (isNew) Log::Write(LogLevel::Error, *line);
}

ContentCheck::ContentCheck(void (*step)()) {
    Steps().push_back(step);
}

bool ContentCheck::Run() {
    const int faultsBefore = FaultCount();
    // While this is set, reading content also calls the records' Validate.
    running = true;
    for (const auto step : Steps()) RunGuarded(App, step);
    running = false;
    return FaultCount() == faultsBefore;
}

bool ContentCheck::IsRunning() {
    return running;
}

} // namespace engine
