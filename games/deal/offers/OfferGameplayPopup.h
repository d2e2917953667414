// Invites the player into a 24-case $1M game, now or within five minutes.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class OfferGameplayPopup : public zelto::BasePopup {
public:
    static Ref<OfferGameplayPopup> Show();

    void Describe(Fields& f) override;

private:
    void PlayNow_Click();
    void SaveLater_Click();
};
