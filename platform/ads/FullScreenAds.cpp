/*
 * Keeps at most one loaded ad for each ad unit. Load fills the ready map through the unit's
 * AdScript, Show takes the ad out again, and Display turns the test screen's events into the
 * source's own, each put off with AnswerLater.
 */
#include "platform/ads/FullScreenAds.h"

#include "engine/scene/World.h"
#include "platform/ads/local/AdScript.h"
#include "platform/ads/screens/TestAdScreen.h"

namespace platform {
namespace {

// Indexed by Format, so the order must match: Rewarded is 1, which gives "REWARDED".
constexpr const char* FormatNames[] = {"INTER", "REWARDED", "APPOPEN"};
const AdError NotReady{-24, "No ad is ready"};
const AdError DisplayFailed{-4205, "The ad could not be displayed"};

} // namespace

void FullScreenAds::Load(const std::string& adUnit) {
    onRequested(adUnit);
    const AdScript script = AdScript::For(adUnit);
    // A second request while one is pending still raises onRequested, but starts no other load.
    if (script.silent || !loading.insert(adUnit).second) return;

    const auto filled = [this, adUnit, ad = script.Info(FormatNames[static_cast<int>(format)])] {
        // Both records are settled before the event, so a handler finds IsReady true and may call
        // Load again.
        loading.erase(adUnit);
        ready[adUnit] = ad;
        onLoaded(adUnit, ad);
    };
    script.AnswerLoad(this, filled, [this, adUnit](const AdError& error) {
        loading.erase(adUnit);
        onLoadFailed(adUnit, error);
    });
}

void FullScreenAds::Show(const std::string& adUnit) {
    // The ad leaves the map before the checks, so a display that fails spends it too.
    const auto spent = ready.extract(adUnit);
    const bool isScreenTaken = static_cast<bool>(World::Find<TestAdScreen>());
    if (spent && !isScreenTaken && !AdScript::For(adUnit).failShow) return Display(spent.mapped());
    AnswerLater(this, 0, [this, adUnit, error = spent ? DisplayFailed : NotReady] { onDisplayFailed(adUnit, error); });
}

// The screen goes up at once, so that no second tap reaches the game. Its reports follow in order.
void FullScreenAds::Display(const AdInfo& ad) {
    // The screen's handlers hold copies of this, since they run after Display has returned.
    const auto report = [this, ad](const InfoEvent& event) {
        AnswerLater(this, 0, [&event, ad] { event(ad.adUnitIdentifier, ad); });
    };
    const Ref<TestAdScreen> screen = TestAdScreen::Open(format == Format::Rewarded);
    screen->onClicked.Add(this, [this, report] { report(onClicked); });
    screen->onRewardEarned.Add(this, [this, report] { report(onReceivedReward); });
    screen->onClosed.Add(this, [this, report] { report(onHidden); });
    report(onDisplayed);
    report(onRevenuePaid);
}

} // namespace platform
