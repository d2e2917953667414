// The names of the phone's consent and activity plug-ins, and their stand-ins.
#pragma once

#include <string_view>

namespace platform::PhonePlugins {

inline constexpr std::string_view Consent = "com.zeltos.ConsentInfoUpdator";
inline constexpr std::string_view NetworkPrivacy = "com.zeltos.NetworkPrivacy";
inline constexpr std::string_view Activity = "com.zeltos.MainActivity";
// "getString" takes the file, the key and a default.
inline constexpr std::string_view SharedPreferences = "android.content.SharedPreferences";

// The node to which the consent plug-in sends its answers, and the keys under which it stores them.
inline constexpr std::string_view ConsentReceiver = "ConsentInfoUpdator";
inline constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr std::string_view AdditionalConsentKey = "IABTCF_AddtlConsent";

// Consent is asked for only with the setting "standIns.consent.required". Also ".usOptedOut" and ".fail".
void ProvideStandIns();

} // namespace platform::PhonePlugins
