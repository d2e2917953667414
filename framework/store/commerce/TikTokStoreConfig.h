// The commerce store's settings. Values out of range are put right as the asset loads.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto::tiktok {

class TikTokStoreConfig : public SingletonScriptObject<TikTokStoreConfig> {
public:
    // `path` begins with "/". The setting "services.commerce" takes the place of the base address.
    std::string Url(std::string_view path) const;
    double BeansToCurrency(int beans) const;

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    std::string baseUrl;
    std::string gameSlug;
    int pollAttempts = 60;
    int pollIntervalMs = 1500;
    std::string sessionTokenKey, playerIdKey, deliveredGrantsKey, processedProductsKey;
    int loginTimeoutSeconds = 60;
    int payTimeoutSeconds = 300;
    int beansPerCurrencyUnit = 100;
    std::string reportedCurrency = "USD";
    int stubBeans = 100;
    int stubPurchaseDelayMs = 300;

private:
    void Init() override;
};

} // namespace zelto::tiktok
