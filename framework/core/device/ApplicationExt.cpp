/*
 * Opens store pages and reads facts about the app and the device through the platform layer.
 */
#include "framework/core/device/ApplicationExt.h"

#include "platform/device/Browser.h"
#include "platform/device/Device.h"
#include "platform/device/Plugins.h"
#include "platform/http/Url.h"

using namespace platform;

void ApplicationExt::OpenStore(std::string_view identifier) {
    if (identifier.empty()) identifier = Device::Current().appIdentifier;
    // Escaped so that the identifier stays a single query value.
    Browser::Open("market://details?id=" + Url::Escape(identifier));
}

void ApplicationExt::OpenStoreReview() {
    OpenStore();
}

std::string ApplicationExt::GetGAID() {
    // The class and method are named by text, so a rename on the other side must be repeated here.
    return Plugins::Call("com.zeltos.GaidHelper", "getGAID").AsText();
}

std::string ApplicationExt::GetIDFA() {
    return {};
}

int BundleVersion::Code() {
    return Plugins::Call("com.zeltos.AndroidNative", "GetVersionCode").AsInt();
}

bool zelto::DeviceTier::IsLowEnd() {
    constexpr int LowEndMemoryMb = 4096;
    constexpr int LowEndCores = 6;
    const Device& device = Device::Current();
    // Either shortfall is enough: 8192 MB with 4 cores is low-end, 4096 MB with 6 cores is not.
    static const bool isLowEnd = device.memoryMb < LowEndMemoryMb || device.processorCount < LowEndCores;
    return isLowEnd;
}
