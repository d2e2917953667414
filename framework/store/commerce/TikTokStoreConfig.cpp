/*
 * Holds the commerce store's settings, builds the service's addresses and converts Beans to money.
 * Describe binds the fields to the asset's names, Validate reports missing addresses, and Init
 * corrects numbers and fills in empty storage keys.
 */
#include "framework/store/commerce/TikTokStoreConfig.h"

#include <algorithm>

#include "engine/content/ContentCheck.h"
#include "engine/content/Fields.h"
#include "engine/core/text/Strings.h"
#include "platform/backend/LocalBackend.h"

namespace zelto::tiktok {
namespace {

// Text made only of blanks counts as empty; other text is kept as it is, untrimmed.
void Fallback(std::string& value, std::string_view whenEmpty) {
    if (Trim(value).empty()) value = whenEmpty;
}

} // namespace

REGISTER_CLASS(TikTokStoreConfig);

// Slashes at the end of the base are dropped because the format adds its own. With slug "demo" and
// path "/orders", the base is followed by "/api/v1/games/demo/orders".
std::string TikTokStoreConfig::Url(std::string_view path) const {
    std::string base = platform::ServiceAddress("commerce", baseUrl);
    while (base.ends_with('/')) base.pop_back();
    return fmt::format("{}/api/v1/games/{}{}", base, gameSlug, path);
}

double TikTokStoreConfig::BeansToCurrency(int beans) const {
    // The cast keeps the fraction: 250 Beans at 100 to the unit give 2.5, not 2. The check on the
    // rate also prevents a division by zero, as Init doesn't correct that field.
    return beans > 0 && beansPerCurrencyUnit > 0 ? static_cast<double>(beans) / beansPerCurrencyUnit : 0;
}

void TikTokStoreConfig::Describe(Fields& f) {
    f.Optional("baseUrl", baseUrl);
    f.Optional("gameSlug", gameSlug);
    f.Optional("pollAttempts", pollAttempts);
    f.Optional("pollIntervalMs", pollIntervalMs);
    f.Optional("sessionTokenKey", sessionTokenKey);
    f.Optional("playerIdKey", playerIdKey);
    f.Optional("deliveredGrantsKey", deliveredGrantsKey);
    f.Optional("processedProductsKey", processedProductsKey);
    f.Optional("loginTimeoutSeconds", loginTimeoutSeconds);
    f.Optional("payTimeoutSeconds", payTimeoutSeconds);
    f.Optional("beansPerCurrencyUnit", beansPerCurrencyUnit);
    f.Optional("reportedCurrency", reportedCurrency);
    f.Optional("stubBeans", stubBeans);
    f.Optional("stubPurchaseDelayMs", stubPurchaseDelayMs);
}

void TikTokStoreConfig::Validate(Problems& problems) {
    if (Trim(baseUrl).empty()) return problems.Add("BaseUrl is empty");
    if (Trim(gameSlug).empty()) problems.Add("GameSlug is empty");
}

void TikTokStoreConfig::Init() {
    // Only lower limits are applied: an interval of 20 ms becomes 100, while a large one stays.
    pollAttempts = std::max(pollAttempts, 1);
    pollIntervalMs = std::max(pollIntervalMs, 100);
    loginTimeoutSeconds = std::max(loginTimeoutSeconds, 1);
    payTimeoutSeconds = std::max(payTimeoutSeconds, 1);
    stubBeans = std::max(stubBeans, 0);
    stubPurchaseDelayMs = std::max(stubPurchaseDelayMs, 0);
    // Each record needs its own key, or one would overwrite another. Changing a default here would
    // cut players off from what is already stored under it.
    Fallback(sessionTokenKey, "tiktok_session_token");
    Fallback(playerIdKey, "tiktok_player_id");
    Fallback(deliveredGrantsKey, "tiktok_delivered_grants");
    Fallback(processedProductsKey, "tiktok_processed_products");
}

} // namespace zelto::tiktok
