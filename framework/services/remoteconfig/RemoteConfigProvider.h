// Where remote values come from.
#pragma once

#include "engine/core/Value.h"

namespace zelto {

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void Init() = 0;
    virtual void SetDefault(std::string_view key, const Value& defaultValue) = 0;
    // The value's text. `getter` and `shownDefault` go into the warning when there is none.
    virtual std::optional<std::string> Find(std::string_view key, std::string_view getter,
                                            std::optional<std::string_view> shownDefault) const = 0;
};

// Has no values, so every reader gets its default.
class DefaultsConfigProvider : public RemoteConfigProvider {
public:
    void Init() override {}
    void SetDefault(std::string_view, const Value&) override {}
    std::optional<std::string> Find(std::string_view, std::string_view,
                                    std::optional<std::string_view>) const override {
        return std::nullopt;
    }
};

} // namespace zelto
