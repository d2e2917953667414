#include "platform/ads/BannerAds.h"

#include <utility>

#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "platform/ads/local/AdScript.h"
#include "platform/ads/screens/TestAdView.h"

namespace platform {
namespace {

constexpr float PointsPerInch = 160;
constexpr float AdaptiveShareOfHeight = 1.0f / 16;
constexpr float RetrySeconds = 10;
constexpr float PicturesKeptSeconds = 5;

} // namespace

float BannerAds::AdaptiveHeight() {
    // A screen taller than 9:16 gets no taller banner.
    const float height = std::min(Screen::Size().y, Screen::Size().x * 16 / 9);
    return height * AdaptiveShareOfHeight * PointsPerInch / Screen::Dpi();
}

float BannerAds::ToPixels(float points) {
    return points * Screen::Dpi() / PointsPerInch;
}

void BannerAds::Create(const std::string& adUnit) {
    retries = true;
    Load(adUnit);
}

void BannerAds::Load(const std::string& adUnit) {
    onRequested(adUnit);
    if (!view && !std::exchange(hasAsked, true)) ReadPicturesAhead();
    const AdScript script = AdScript::For(adUnit);
    const auto filled = [this, loaded = script.Info("BANNER")] {
        ad = loaded;
        isPaidFor = false;
        onLoaded(loaded.adUnitIdentifier, loaded);
        Refresh();
    };
    script.AnswerLoad(this, filled, [this, adUnit](const AdError& error) {
        onLoadFailed(adUnit, error);
        if (retries) AnswerLater(this, RetrySeconds, [this, adUnit] { Load(adUnit); });
    });
}

// The first banner comes with its pictures, read from the moment it is first asked for, while it loads and waits to be
// shown in a window, which draws every frame and so takes them soon; a banner asked for again, after a load that
// failed, doesn't read them again. Those that no frame has taken by a while later, as for a player who has bought no
// ads, are let go.
void BannerAds::ReadPicturesAhead() {
    if (!Window::IsOpen()) return;
    TestAdView::ReadPicturesAhead();
    AnswerLater(this, PicturesKeptSeconds, [] { TestAdView::ForgetPicturesReadAhead(); });
}

void BannerAds::Show() {
    isWanted = true;
    Refresh();
}

void BannerAds::Hide() {
    isWanted = false;
    Refresh();
}

void BannerAds::Refresh() {
    if (view) view->SetActive(isWanted);
    if (!isWanted || !ad) return;

    if (!view) {
        view = TestAdView::Create("platform/ads/banner");
        view->SetBackgroundColor(backgroundColor);
        view->onClicked.Add(this, [this] { onClicked(ad->adUnitIdentifier, *ad); });
        Screen::onResized.Add(this, &BannerAds::Fit);
    }
    Fit();
    if (std::exchange(isPaidFor, true)) return;
    AnswerLater(this, 0, [this] {
        onDisplayed(ad->adUnitIdentifier, *ad);
        onRevenuePaid(ad->adUnitIdentifier, *ad);
    });
}

void BannerAds::Fit() {
    const float height = ToPixels(fixedHeight.value_or(AdaptiveHeight()));
    view->Place(Screen::SafeArea().min, {Screen::SafeArea().Size().x, height});
}

} // namespace platform
