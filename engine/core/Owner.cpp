/*
 * Names and compares owners through their object's life token, and turns a caught exception into a
 * log line that names the owner.
 */
#include "engine/core/Owner.h"

#include "engine/core/Log.h"

inline namespace engine {

Owner::Owner(const Object* object) {
    if (object) life = object->Life();
}

std::string Owner::LogName() const {
    if (isApp) return "App";
    const auto object = life.lock();
    return object ? object->LogName() : "a destroyed owner";
}

bool Owner::operator==(const Owner& other) const {
    // Compares the control blocks, which still tells two destroyed owners apart; locked pointers
    // would both be null and look equal.
    return isApp == other.isApp && !life.owner_before(other.life) && !other.life.owner_before(life);
}

void LogException(const Owner& owner, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, fmt::format("{} (in {})", exception.what(), owner.LogName()));
    } catch (...) {
        Log::Write(LogLevel::Exception, fmt::format("Unknown exception (in {})", owner.LogName()));
    }
}

} // namespace engine
