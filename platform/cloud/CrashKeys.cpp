/*
 * Holds two lists for the life of the process: named values, where setting a key again replaces
 * its value, and a log of limited length.
 */
#include "platform/cloud/CrashKeys.h"

namespace platform::CrashKeys {
namespace {

constexpr size_t MaxLines = 256;
std::deque<std::string> lines;

OrderedMap<std::string, std::string> keys;

} // namespace

void Set(const std::string& key, std::string value) {
    keys[key] = std::move(value);
}

const OrderedMap<std::string, std::string>& All() {
    return keys;
}

void AddLine(std::string line) {
    // At 256 lines the oldest goes before the new one enters.
    if (lines.size() == MaxLines) lines.pop_front();
    lines.push_back(std::move(line));
}

const std::deque<std::string>& Lines() {
    return lines;
}

} // namespace platform::CrashKeys
