/*
 * Asks the consent plug-in for the player's answer and spreads it. The plug-in replies by calling
 * an action on this singleton's node; the answer is then read from the phone's stored preferences,
 * parsed into ConsentResults, turned into Firebase's four consent flags, and followed by the
 * network privacy call. The parsed answer and the US opt-out are static, so they can be read
 * without the node. Listeners are told through the main thread's queue, after the new state is in
 * place.
 */
#include "framework/services/consent/ConsentInfoUpdator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/cloud/PhonePlugins.h"
#include "platform/device/Device.h"
#include "platform/device/Plugins.h"

namespace zelto {
namespace {

using namespace platform;

// The purposes of the consent framework that the cloud services ask about.
constexpr int StoreOnDevice = 1;
constexpr int CreateAdProfile = 3;
constexpr int UseAdProfile = 4;
constexpr int MeasureAds = 7;

std::string ReadPreference(std::string_view key) {
    // Android's default preferences file is named after the app: com.example.game gives
    // com.example.game_preferences.
    const std::string file = Device::Current().appIdentifier + "_preferences";
    return Plugins::Call(PhonePlugins::SharedPreferences, "getString", {file, key, ""}).AsText();
}

// An empty text when the player hasn't answered; nothing when that can't be told.
std::optional<std::string> ReadStoredTcf() {
    try {
        const std::string purposes = ReadPreference(PhonePlugins::PurposeConsentsKey);
        const std::string additional = ReadPreference(PhonePlugins::AdditionalConsentKey);
        // This is the form that ConsentResults splits: "1111" and "2~2878" become "1111|2~2878".
        // Without purposes, the additional consent is dropped as well.
        return purposes.empty() ? "" : purposes + '|' + additional;
    } catch (const std::exception& error) {
        Log::Warning("[Consent] stored TCF strings unreadable: {}", error.what());
        return std::nullopt;
    }
}

void PassToFirebase(const ConsentResults& consent) {
    const bool storage = consent.CheckPurposeConsentsAt(StoreOnDevice);
    // With purposes "1010000", storage is granted, but user data isn't, since purpose 7 is
    // refused, nor is personalisation, which needs both 3 and 4.
    const bool userData = storage && consent.CheckPurposeConsentsAt(MeasureAds);
    const bool personalisation =
        consent.CheckPurposeConsentsAt(CreateAdProfile) && consent.CheckPurposeConsentsAt(UseAdProfile);
    FirebaseManager::UpdateConsentStatus(storage, storage, userData, personalisation);
}

} // namespace

REGISTER_CLASS(ConsentInfoUpdator);

void ConsentInfoUpdator::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnCompleted", &ConsentInfoUpdator::OnCompleted);
    f.Action("OnPrivacyOptionsClosed", &ConsentInfoUpdator::OnPrivacyOptionsClosed);
}

void ConsentInfoUpdator::OnCreate() {
    // The plug-in finds its receiver by this name, so the two must agree.
    GetNode().SetName(std::string(PhonePlugins::ConsentReceiver));
}

void ConsentInfoUpdator::UpdateConsentInfo() {
    Plugins::Call(PhonePlugins::Consent, "UpdateConsentInfo");
}

void ConsentInfoUpdator::OnCompleted(const std::string& result) {
    // The stored text wins even when it is empty; the plug-in's own result counts only when the
    // preferences can't be read.
    Apply(ReadStoredTcf().value_or(result));
    MainThreadDispatcher::Enqueue({App, [] { onUpdateCompleted(); }});
}

void ConsentInfoUpdator::LoadStoredConsent() {
    if (const std::optional<std::string> stored = ReadStoredTcf()) Apply(*stored);
}

void ConsentInfoUpdator::Apply(std::string_view result) {
    purposeConsentsResult = ConsentResults(result);
    // Without an answer, the consent that Firebase was last given stays as it is.
    if (purposeConsentsResult.HavePurposeConsents()) PassToFirebase(purposeConsentsResult);
    try {
        // Runs whether or not there is an answer. If it throws, usOptedOut keeps its last value.
        usOptedOut = Plugins::Call(PhonePlugins::NetworkPrivacy, "Apply").AsBool();
    } catch (const std::exception& error) {
        Log::Warning("[Consent] network privacy not applied: {}", error.what());
    }
}

bool ConsentInfoUpdator::PrivacyOptionsRequired() {
    try {
        return Plugins::Call(PhonePlugins::Consent, "IsPrivacyOptionsRequired").AsBool();
    } catch (const std::exception& error) {
        Log::Warning("[Consent] privacy options status unavailable: {}", error.what());
        // An answer already on record stands in for the plug-in's verdict, so the player can still
        // reach the form to change it.
        return purposeConsentsResult.HavePurposeConsents();
    }
}

void ConsentInfoUpdator::ShowPrivacyOptions(Callback<> onDone) {
    // The plug-in's answer needs a node to arrive at.
    Ins();
    privacyOptionsDone = std::move(onDone);
    Plugins::Call(PhonePlugins::Consent, "ShowPrivacyOptions");
}

void ConsentInfoUpdator::OnPrivacyOptionsClosed() {
    const auto finish = [] {
        LoadStoredConsent();
        onUpdateCompleted();
        // The callback is taken out before it runs, so it may open the options again without its
        // successor being wiped.
        std::exchange(privacyOptionsDone, nullptr)();
    };
    MainThreadDispatcher::Enqueue({App, finish});
}

} // namespace zelto
