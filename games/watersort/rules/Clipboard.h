// The mode's own copy and paste of whole lists, held in memory as JSON with the type of their items: a paste into a
// list of another type gets nothing, and every paste is a copy of its own.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

class Clipboard {
public:
    template <class T>
    static void Copy(const std::vector<T>& list) {
        if (list.empty()) {
            GameLog::Warn("Clipboard → Nothing to copy.");
            jsonClipboard.clear();
            storedType = nullptr;
            return;
        }
        Items<T> wrapper;
        wrapper.items = list;
        jsonClipboard = ToValue(wrapper).ToJson(2);
        storedType = &typeid(T);
        GameLog::Success(
            fmt::format("Clipboard → Copied {} items of type [{}].", list.size(), ShortClassName(typeid(T))));
    }

    template <class T>
    static std::vector<T> Paste() {
        if (jsonClipboard.empty()) {
            GameLog::Warn("Clipboard → Empty.");
            return {};
        }
        if (!storedType || *storedType != typeid(T)) {
            GameLog::Fail("Clipboard → Type mismatch. Expected [" + ShortClassName(typeid(T)) + "], got [" +
                          (storedType ? ShortClassName(*storedType) : std::string()) + "].");
            return {};
        }
        try {
            const std::optional<Value> value = Value::ParseJson(jsonClipboard);
            if (!value || value->IsNull()) return {};
            Items<T> wrapper = FromValue<Items<T>>(*value);
            GameLog::Success(fmt::format("Clipboard → Pasted {} items of type [{}].", wrapper.items.size(),
                                         ShortClassName(typeid(T))));
            return std::move(wrapper.items);
        } catch (const std::exception& error) {
            GameLog::Fail(std::string("Clipboard → Paste failed: ") + error.what());
            return {};
        }
    }

    static void Clear() {
        jsonClipboard.clear();
        storedType = nullptr;
        GameLog::Info("Clipboard → Cleared.");
    }

    // The held text; empty when nothing is held.
    static const std::string& Text() { return jsonClipboard; }

private:
    template <class T>
    struct Items {
        void Describe(Fields& f) { f.Optional("items", items); }
        std::vector<T> items;
    };

    static inline std::string jsonClipboard;
    static inline const std::type_info* storedType = nullptr;
};

} // namespace CoreKavo
