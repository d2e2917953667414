// The numbers, switches and texts that can be tuned from the server. Each reader brings its own default.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codec.h"

namespace zelto {

class RemoteConfigProvider;

// A key without a value, a value of another kind, and any read before Init give the default.
class RemoteConfig {
public:
    // Starts one fetch, whose end FirebaseManager announces. Until then, reads give the last run's values.
    static void Init();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // The default, with the fields that the value's JSON names written over it.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        const Value json = GetJson(key, typeid(T));
        if (json.IsNull()) return defaultValue;
        try {
            T merged = defaultValue;
            FromValue(json, merged);
            return merged;
        } catch (const std::runtime_error&) {
            return defaultValue;
        }
    }

    template <class T>
    static T GetObject(std::string_view key, T defaultValue) {
        return Get(key, std::move(defaultValue));
    }

private:
    static Value GetJson(std::string_view key, const std::type_info& type);
    static std::unique_ptr<RemoteConfigProvider>& Provider();
};

} // namespace zelto
