// The player's privacy answer, read from its stored form: the purposes, "|", and the additional consent.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

class ConsentResults {
public:
    ConsentResults() = default;
    explicit ConsentResults(std::string_view result);

    // False when the player has given no answer.
    bool HavePurposeConsents() const { return !purposeConsents.empty(); }
    // Purposes are numbered from 1.
    bool CheckPurposeConsentsAt(int id) const;

    bool isLevelPlayConsent = false;
    bool isAppLovinConsent = false;

private:
    std::string purposeConsents;
};

} // namespace zelto
