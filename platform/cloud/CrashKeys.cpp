#include "platform/cloud/CrashKeys.h"

namespace platform::CrashKeys {
namespace {

OrderedMap<std::string, std::string> keys;

} // namespace

void Set(const std::string& key, std::string value) {
    keys[key] = std::move(value);
}

const OrderedMap<std::string, std::string>& All() {
    return keys;
}

} // namespace platform::CrashKeys
