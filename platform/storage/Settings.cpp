/*
 * Answers typed settings from one tree in memory, parsed from the settings file at the first
 * request and kept for the rest of the run. The readers go through Find, which walks the dotted
 * path and gives null for a value that is absent or of another kind, and the reader then falls
 * back on its caller's default. Override edits the same tree, so later reads see the new value
 * while the file stays as it was.
 */
#include "platform/storage/Settings.h"

#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

Value ReadSettings() {
    const std::filesystem::path path = DataFolder::SettingsPath();
    std::error_code ignored;
    // A missing file is no error: the null tree makes the readers use their defaults without a
    // warning.
    if (!std::filesystem::exists(path, ignored)) return {};
    const std::optional<Value> settings = Value::ParseJson(ReadFile(path).value_or(""));
    if (settings && settings->IsMap()) return *settings;
    Log::Warning("{} can't be read as a JSON object: using the default settings", path.string());
    return {};
}

Value& Tree() {
    static Value tree = ReadSettings();
    return tree;
}

// The value stays out of the warning, since it may be a key.
void WarnOnce(std::string_view path, std::string_view kind) {
    static std::set<std::string> warned;
    // The set holds the path alone, so a path already warned about for one kind stays quiet for
    // another.
    if (warned.emplace(path).second) Log::Warning("The setting \"{}\" must be {}: using its default", path, kind);
}

// Null unless the setting is there and of the right kind.
Value Find(std::string_view path, bool (Value::*isRightKind)() const, std::string_view kind) {
    const Value* found = &Tree();
    for (const std::string& key : Split(path, '.')) {
        // With "saves" set to 5, "saves.password" warns here at its second key. A null section
        // passes quietly, being merely absent.
        if (!found->IsNull() && !found->IsMap()) WarnOnce(path, "inside a section");
        found = &(*found)[key];
    }
    if ((found->*isRightKind)()) return *found;
    if (!found->IsNull()) WarnOnce(path, kind);
    return {};
}

} // namespace

std::string Settings::Text(std::string_view path, std::string_view fallback) {
    const Value found = Find(path, &Value::IsText, "a text");
    return found.IsNull() ? std::string(fallback) : found.AsText();
}

bool Settings::Bool(std::string_view path, bool fallback) {
    return Find(path, &Value::IsBool, "true or false").AsBool(fallback);
}

int Settings::Int(std::string_view path, int fallback) {
    const Value found = Find(path, &Value::IsInteger, "a whole number");
    // A number beyond an int's range would be read as the nearest end of it, which the setting never meant.
    if (found.IsInteger() && found.AsInt64() != found.AsInt()) {
        // 3000000000 comes here, since AsInt stops at 2147483647.
        WarnOnce(path, "a whole number from -2147483648 to 2147483647");
        return fallback;
    }
    return found.AsInt(fallback);
}

double Settings::Number(std::string_view path, double fallback) {
    return Find(path, &Value::IsNumber, "a number").AsDouble(fallback);
}

Value::Map Settings::Section(std::string_view path) {
    return Find(path, &Value::IsMap, "a section").Members();
}

void Settings::Override(std::string_view path, Value value) {
    Value* setting = &Tree();
    for (const std::string& key : Split(path, '.')) setting = &setting->EditMembers()[key];
    *setting = std::move(value);
}

} // namespace platform
