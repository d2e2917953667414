// The phone's ad plug-ins, which are called by name and answer with messages to a named node.
#pragma once

namespace platform::AdPlugins {

inline constexpr const char* AppLovinHelper = "com.zeltos.applovin.AppLovinAdsHelper";
inline constexpr const char* AppLovinReceiver = "Zelto_NativeAppLovin";
inline constexpr const char* AdmobHelper = "com.zeltos.admob.AdmobAdsHelper";
inline constexpr const char* AdmobReceiver = "Zelto_NativeAdmob";

// Gives both helpers their local stand-ins.
void ProvideStandIns();

} // namespace platform::AdPlugins
