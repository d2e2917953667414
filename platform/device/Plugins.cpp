/*
 * Finds a handler under "class.method" in one table and runs it with the caller's arguments. The
 * table starts with two fixed answers, and Provide adds to it or replaces entries.
 */
#include "platform/device/Plugins.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace platform::Plugins {
namespace {

constexpr int VersionCode = 1;
constexpr const char* AdvertisingId = "7e57ad1d-0000-4000-8000-000000000001";

std::map<std::string, StandIn>& StandIns() {
    static std::map<std::string, StandIn> standIns{
        {"com.zeltos.AndroidNative.GetVersionCode", [](const Value::List&) { return VersionCode; }},
        {"com.zeltos.GaidHelper.getGAID", [](const Value::List&) { return AdvertisingId; }},
    };
    return standIns;
}

std::string FullName(std::string_view className, std::string_view method) {
    return fmt::format("{}.{}", className, method);
}

} // namespace

Value Call(std::string_view className, std::string_view method, const Value::List& arguments) {
    const std::string name = FullName(className, method);
    onCall(name, arguments);
    // A copy, since a stand-in may replace itself.
    const StandIn standIn = StandIns()[name];
    if (!standIn) throw std::runtime_error("There is no plug-in method " + name);
    return standIn(arguments);
}

void Provide(std::string_view className, std::string_view method, StandIn standIn) {
    StandIns()[FullName(className, method)] = std::move(standIn);
}

} // namespace platform::Plugins
