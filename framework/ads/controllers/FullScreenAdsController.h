// What the formats that answer a request share: the choice between networks, and one ad on screen at a time.
#pragma once

#include "framework/ads/controllers/AdsController.h"

namespace zelto::ads {

class FullScreenAdsController : public AdsController {
public:
    using AdsController::AdsController;

    // Some adapters report a failed show only through the request's answer.
    void OnRequestAnswered() override { AbandonShow(); }

    // A show has ended without an ad having been seen.
    Event<> onShowAbandoned;

protected:
    // Picks a displayer, reports the attempt and shows its ad. False when none has one.
    bool ShowBestAd();
    void Show(AdsDisplayer& displayer);
    void LoadAll();
    // Adds one to a count that lasts the app's life, and mirrors it as a user property.
    static void CountShow(const char* preference, const char* userProperty);

    void OnAdsShowFailed(AdsDisplayer& displayer) override { AbandonShow(); }
    void OnAdsHide(AdsDisplayer& displayer) override;

private:
    // Of the best displayer that compares prices and the best that doesn't, the one that pays more.
    AdsDisplayer* PickDisplayerToShow() const;
    AdsDisplayer& ComparePrices(AdsDisplayer& priced, AdsDisplayer& plain) const;
    void AbandonShow();
};

} // namespace zelto::ads
