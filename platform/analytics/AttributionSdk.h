// The install-attribution service, and the links that open the app. The stand-in writes to the analytics file.
//
// The setting "standIns.attribution.conversion" is the install's conversion data, which is organic unless given, and
// "standIns.attribution.deferredLink" the data of a link that led to the install.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace platform::AttributionSdk {

enum class LinkStatus { Found, NotFound, Error };

struct DeepLink {
    LinkStatus status = LinkStatus::NotFound;
    bool isDeferred = false;
    Value::Map data;
};

struct Setup {
    std::string developerKey;
    std::string appId;
    std::string customerUserId;
    bool collectTcfData = false;
    // Also puts the purchase connector in its sandbox.
    bool debug = false;
    // The purchase connector reports subscriptions and purchases by itself.
    bool logPurchaseRevenue = false;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

// On the next frame it raises onConversionData, and then onDeepLink.
void Start(const Setup& setup);
// This install's id.
std::string Id();

void SendEvent(const std::string& name, const Value::Map& values);
void LogAdRevenue(const AdRevenue& revenue, const Value::Map& extras);
void SetAdditionalData(const Value::Map& data);
void UpdateServerUninstallToken(const std::string& token);

inline Event<const Value&> onConversionData;
inline Event<const DeepLink&> onDeepLink;

// What the service says besides, each with a text. The stand-in has nothing to say.
using Notice = Event<const std::string&>;
inline Notice onConversionDataFail;
inline Notice onAppOpenAttribution;
inline Notice onAppOpenAttributionFailure;
inline Notice onInviteLinkGenerated;
inline Notice onInviteLinkGeneratedFailure;
inline Notice onOpenStoreLinkGenerated;
inline Notice didReceivePurchaseRevenueValidationInfo;
inline Notice didReceivePurchaseRevenueError;

// The link that the app was started with (--link); empty without one.
std::string LaunchAddress();
// A link that arrives while the app runs.
inline Event<const std::string&> onLinkActivated;

} // namespace platform::AttributionSdk
