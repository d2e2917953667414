/*
 * Gives settings by key as typed values. Each getter asks the current provider for text and parses
 * it here, so a provider deals in strings alone. The caller's default answers for a missing key,
 * and in the number and switch getters for unreadable text too. Until Init brings in the cloud
 * provider a DefaultsConfigProvider is asked, so an early getter has something to call.
 */
#include "framework/services/remoteconfig/RemoteConfig.h"

#include "engine/core/Object.h"
#include "engine/core/text/Strings.h"
#include "framework/services/remoteconfig/FirebaseConfigProvider.h"

namespace zelto {
namespace {

// Ignores case and outer spaces: " Yes " is true, while "maybe" gives nothing and leaves the
// choice to the caller's default.
std::optional<bool> ParseSwitch(std::string_view text) {
    static const std::set<std::string> on{"1", "true", "t", "yes", "y", "on"};
    // Blank text counts as off, so a key set to nothing gives false even where the default is
    // true.
    static const std::set<std::string> off{"0", "false", "f", "no", "n", "off", ""};
    const std::string word = ToLower(Trim(text));
    if (!on.contains(word) && !off.contains(word)) return std::nullopt;
    return on.contains(word);
}

} // namespace

// Returned by reference so that Init can replace it. Being a local static, it is built at the
// first call, whichever getter makes it.
std::unique_ptr<RemoteConfigProvider>& RemoteConfig::Provider() {
    static std::unique_ptr<RemoteConfigProvider> configProvider = std::make_unique<DefaultsConfigProvider>();
    return configProvider;
}

void RemoteConfig::Init() {
    // This destroys the previous provider, so no reference to it may be kept across Init.
    Provider() = std::make_unique<FirebaseConfigProvider>();
    Provider()->Init();
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) {
    // The default is passed as text only to be shown in the provider's log line; the fallback
    // itself happens below.
    const auto text = Provider()->Find(key, "GetInt", std::to_string(defaultValue));
    // A wider number keeps its low 32 bits.
    return static_cast<int>(text ? ParseInt64(*text).value_or(defaultValue) : defaultValue);
}

int64_t RemoteConfig::GetLong(std::string_view key, int64_t defaultValue) {
    const auto text = Provider()->Find(key, "GetLong", std::to_string(defaultValue));
    return text ? ParseInt64(*text).value_or(defaultValue) : defaultValue;
}

double RemoteConfig::GetDouble(std::string_view key, double defaultValue) {
    const auto text = Provider()->Find(key, "GetDouble", fmt::to_string(defaultValue));
    return text ? ParseDouble(*text).value_or(defaultValue) : defaultValue;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
    return Provider()->Find(key, "GetString", defaultValue).value_or(std::string(defaultValue));
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) {
    const auto text = Provider()->Find(key, "GetBool", defaultValue ? "True" : "False");
    return text ? ParseSwitch(*text).value_or(defaultValue) : defaultValue;
}

// Takes no default: a missing key and malformed JSON both give an empty Value. The type only names
// the getter in the log, and the result isn't checked against it.
Value RemoteConfig::GetJson(std::string_view key, const std::type_info& type) {
    const auto text = Provider()->Find(key, fmt::format("Get<{}>", ShortClassName(type)), std::nullopt);
    return text ? Value::ParseJson(*text).value_or(Value()) : Value();
}

} // namespace zelto
