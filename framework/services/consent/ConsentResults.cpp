/*
 * Splits the stored answer at "|" into a string of purpose flags and the additional consent, from
 * which it looks up two ad providers.
 */
#include "framework/services/consent/ConsentResults.h"

#include "engine/core/text/Strings.h"

namespace zelto {
namespace {

constexpr std::string_view AppLovinProviderId = "1301";
constexpr std::string_view LevelPlayProviderId = "2878";

// The text is "version~consented.ids", perhaps followed by "~disclosed.ids", which grant nothing.
bool HasAdditionalConsent(std::string_view addTlConsent, std::string_view providerId) {
    const std::vector<std::string> parts = Split(addTlConsent, '~');
    if (parts.size() < 2 || (parts[0] != "1" && parts[0] != "2")) return false;
    // Ids are compared whole, so "12878" doesn't pass for "2878".
    return std::ranges::count(Split(parts[1], '.'), providerId) > 0;
}

} // namespace

ConsentResults::ConsentResults(std::string_view result) {
    const std::vector<std::string> parts = Split(result, '|');
    purposeConsents = parts[0];
    if (parts.size() < 2) return;
    // For "1111|2~2878.90" this flag becomes true and the next stays false.
    isLevelPlayConsent = HasAdditionalConsent(parts[1], LevelPlayProviderId);
    isAppLovinConsent = HasAdditionalConsent(parts[1], AppLovinProviderId);
}

bool ConsentResults::CheckPurposeConsentsAt(int id) const {
    // A purpose beyond the end counts as refused: in "101", 3 is granted, 2 and 4 are not.
    return id >= 1 && id <= std::ssize(purposeConsents) && purposeConsents[static_cast<size_t>(id - 1)] == '1';
}

} // namespace zelto
