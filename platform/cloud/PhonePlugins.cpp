/*
 * Answers the phone's consent, privacy, activity and preference calls from the settings and the
 * stored preferences. A consent call starts a coroutine and returns without waiting for it; the
 * outcome comes later, as a message to the receiver node. The form's answer travels through
 * Preferences, so the message is built from what is stored.
 */
#include "platform/cloud/PhonePlugins.h"

#include "engine/scene/World.h"
#include "platform/cloud/SystemDialog.h"
#include "platform/device/Plugins.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace platform::PhonePlugins {
namespace {

// One character is stored for each purpose: a yes writes "1111111111", a no ten zeros.
constexpr size_t PurposeCount = 10;

bool IsConsentRequired() {
    return Settings::Bool("standIns.consent.required");
}

Task<> AskForConsent() {
    const bool granted = co_await SystemDialog::Ask("platform/cloud/consent-form");
    Preferences::SetString(PurposeConsentsKey, std::string(PurposeCount, granted ? '1' : '0'));
    Preferences::SetString(AdditionalConsentKey, granted ? "2~1301.2878~dv." : "2~~dv.1301.2878");
    Preferences::Save();
}

Task<> UpdateConsentInfo() {
    co_await NextFrame();
    // A stored refusal counts as an answer too, so the form comes up by itself only while the key
    // is missing.
    if (IsConsentRequired() && !Preferences::HasKey(PurposeConsentsKey)) co_await AskForConsent();
    const std::string answer =
        Preferences::GetString(PurposeConsentsKey) + '|' + Preferences::GetString(AdditionalConsentKey);
    World::SendMessage(ConsentReceiver, "OnCompleted", answer);
}

Task<> ShowPrivacyOptions() {
    co_await AskForConsent();
    World::SendMessage(ConsentReceiver, "OnPrivacyOptionsClosed", "");
}

void ProvideForm(std::string_view method, Task<> (*start)()) {
    Plugins::Provide(Consent, method, [start](const Value::List&) {
        // Thrown before the coroutine starts, so the caller gets the exception and no message
        // follows.
        if (Settings::Bool("standIns.consent.fail")) throw std::runtime_error("The consent plug-in failed");
        start();
        return Value();
    });
}

} // namespace

void ProvideStandIns() {
    using Arguments = const Value::List&;
    ProvideForm("UpdateConsentInfo", UpdateConsentInfo);
    ProvideForm("ShowPrivacyOptions", ShowPrivacyOptions);
    Plugins::Provide(Consent, "IsPrivacyOptionsRequired", [](Arguments) { return IsConsentRequired(); });
    Plugins::Provide(NetworkPrivacy, "Apply", [](Arguments) { return Settings::Bool("standIns.consent.usOptedOut"); });
    Plugins::Provide(Activity, "onFirstFrame", [](Arguments) { return Value(); });
    // Argument 0, the file, is ignored: the same key reads the same value whichever file is named.
    Plugins::Provide(SharedPreferences, "getString", [](Arguments arguments) {
        return Preferences::GetString(arguments.at(1).AsText(), arguments.at(2).AsText());
    });
}

} // namespace platform::PhonePlugins
