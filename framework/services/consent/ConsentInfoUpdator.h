// Drives the consent plug-in, and passes the player's answer on to the cloud services and the ad networks.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/services/consent/ConsentResults.h"

namespace zelto {

class ConsentInfoUpdator : public SingletonMono<ConsentInfoUpdator> {
public:
    // Shows the form if an answer is needed. Throws when the plug-in can't be called.
    void UpdateConsentInfo();
    // Changes nothing when the stored answer can't be read.
    static void LoadStoredConsent();

    static bool PrivacyOptionsRequired();
    // `onDone` replaces any that is still waiting. Throws when the plug-in can't be called.
    static void ShowPrivacyOptions(Callback<> onDone);

    static const ConsentResults& PurposeConsentsResult() { return purposeConsentsResult; }
    static bool UsOptedOut() { return usOptedOut; }

    void Describe(Fields& f) override;

    // After each update, and after the privacy options have closed.
    static inline Event<> onUpdateCompleted;

private:
    void OnCreate() override;
    void OnCompleted(const std::string& result);
    void OnPrivacyOptionsClosed();
    static void Apply(std::string_view result);

    static inline ConsentResults purposeConsentsResult;
    static inline bool usOptedOut = false;
    static inline Callback<> privacyOptionsDone;
};

} // namespace zelto
