/*
 * Registers local handlers under the names by which the ad helpers are called. Calls to the first
 * helper reach one shared LocalNativeAds object, while the second has only an Init, which answers
 * with a message to a node.
 */
#include "platform/ads/AdPlugins.h"

#include "engine/scene/World.h"
#include "platform/ads/local/AdScript.h"
#include "platform/ads/local/LocalNativeAds.h"
#include "platform/device/Plugins.h"

namespace platform {
namespace {

// Long enough for the receiver to have started and taken its name.
constexpr float AdmobStartSeconds = 0.1f;

} // namespace

void AdPlugins::ProvideStandIns() {
    // Static, so that it outlives this call: the registered handlers use it whenever they run.
    static LocalNativeAds nativeAds;
    const auto provide = [](const char* name, void (LocalNativeAds::*method)(const Value&)) {
        Plugins::Provide(AppLovinHelper, name, [method](const Value::List& arguments) {
            (nativeAds.*method)(arguments);
            return Value();
        });
    };
    provide("Init", &LocalNativeAds::Init);
    provide("InitNativeAds", &LocalNativeAds::InitNativeAds);
    provide("ShowNativeAds", &LocalNativeAds::ShowNativeAds);
    provide("HideNativeAds", &LocalNativeAds::HideNativeAds);
    // Registered without provide, whose handlers drop the result and return an empty Value.
    Plugins::Provide(AppLovinHelper, "IsNativeAdsReady",
                     [](const Value::List& arguments) { return nativeAds.IsNativeAdsReady(arguments); });

    Plugins::Provide(AdmobHelper, "Init", [](const Value::List&) {
        AnswerLater(App, AdmobStartSeconds, [] { World::SendMessage(AdmobReceiver, "OnInit", ""); });
        return Value();
    });
}

} // namespace platform
