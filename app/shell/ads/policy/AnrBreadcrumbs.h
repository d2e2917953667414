// Keeps the crash report's keys up to date, so that the report of a freeze shows where the app was.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class AdsManager;

class AnrBreadcrumbs : public Component {
public:
    // It lasts the run.
    static void Create();

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;

    std::string ImmersiveSlot();
    void Write(const std::string& key, std::string_view value);

    float nextCheck = 0;
    float nextAdsManagerScan = 0;
    Ref<AdsManager> adsManager;
    OrderedMap<std::string, std::string> written;
};
