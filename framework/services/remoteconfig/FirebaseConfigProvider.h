// Serves the cloud's remote values, and fetches them once a run with a few retries.
#pragma once

#include "framework/services/remoteconfig/RemoteConfigProvider.h"

namespace zelto {

class FirebaseConfigProvider : public RemoteConfigProvider {
public:
    // The fetch waits for the cloud services, if they aren't ready yet.
    void Init() override;
    void SetDefault(std::string_view key, const Value& defaultValue) override;
    std::optional<std::string> Find(std::string_view key, std::string_view getter,
                                    std::optional<std::string_view> shownDefault) const override;
};

} // namespace zelto
