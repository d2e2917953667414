/*
 * Registers the handlers that the host page calls by text name and passes on what they hear. Ad
 * messages end as events of the matching format, while graph answers go to the plug-in, which
 * holds the waiting callbacks. The component keeps no state of its own.
 */
#include "framework/ads/fbinstant/FBInstantObject.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/ads/fbinstant/FBInstantPlugin.h"

namespace zelto::fbig {
namespace {

void Trace(std::string_view message) {
    Log::Info("FBInstantObject - {}", message);
}

} // namespace

REGISTER_CLASS(FBInstantObject);

void FBInstantObject::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Initialized", &FBInstantObject::Initialized);
    f.Action("OnBannerShowed", &FBInstantObject::OnBannerShowed);
    f.Action("OnGraphCallbackDone", &FBInstantObject::OnGraphCallbackDone);
    f.Action("OnGraphCallbackError", &FBInstantObject::OnGraphCallbackError);
    DescribeMessages<FBInstantPlugin::interstitial>(f);
    DescribeMessages<FBInstantPlugin::rewardedAd>(f);
    DescribeMessages<FBInstantPlugin::rewardInter>(f);
}

// The format is a template argument because the registered handlers take no parameters: each pair
// of format and outcome gets its own function, which already knows both. Three formats with four
// outcomes make twelve names.
template <const FBInstantFormat& Format>
void FBInstantObject::DescribeMessages(Fields& f) {
    using enum Outcome;
    f.Action(MessageName(Format, Loaded), &FBInstantObject::OnAdMessage<Format, Loaded>);
    f.Action(MessageName(Format, LoadFailed), &FBInstantObject::OnAdMessage<Format, LoadFailed>);
    f.Action(MessageName(Format, ShowSucceeded), &FBInstantObject::OnAdMessage<Format, ShowSucceeded>);
    f.Action(MessageName(Format, ShowFailed), &FBInstantObject::OnAdMessage<Format, ShowFailed>);
}

// A new Outcome needs a case here and a registration in DescribeMessages, or its message reaches
// no event.
template <const FBInstantFormat& Format, FBInstantObject::Outcome Heard>
void FBInstantObject::OnAdMessage() {
    Trace(MessageName(Format, Heard));
    switch (Heard) {
        case Outcome::Loaded:
            return Format.onReady();
        case Outcome::LoadFailed:
            return Format.onLoadFailed();
        case Outcome::ShowSucceeded:
            return Format.onShowSucceeded();
        case Outcome::ShowFailed:
            return Format.onShowFailed();
    }
}

// "OnRewardedAdLoadFailed"
std::string FBInstantObject::MessageName(const FBInstantFormat& format, Outcome outcome) {
    // The host must send exactly this text. It is built from messageName, not name, so a failed
    // show of interstitial arrives as OnInterstitialAdShowFailed.
    return fmt::format("On{}{}", format.messageName, EnumName(outcome));
}

void FBInstantObject::Initialized() {
    Trace("Initialized");
}

void FBInstantObject::OnBannerShowed() {
    Trace("OnBannerShowed");
}

void FBInstantObject::OnGraphCallbackDone(const std::string& message) {
    FBInstantPlugin::AnswerGraphQuery(message, false);
}

void FBInstantObject::OnGraphCallbackError(const std::string& message) {
    FBInstantPlugin::AnswerGraphQuery(message, true);
}

} // namespace zelto::fbig
