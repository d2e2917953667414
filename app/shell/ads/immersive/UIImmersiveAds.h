// Marks a square for an immersive ad, and announces it for as long as it is active and the show gate is open.
#pragma once

#include "app/shell/ads/immersive/ImmersiveAdsInfor.h"
#include "engine/scene/Component.h"

class UIImmersiveAds : public Component {
public:
    void ShowImmersiveAd() const;
    void HideImmersiveAd() const;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVipChanged();

    ImmersiveAdsInfor immersiveAdsInfor;
};

// These only say where the square is.
class UIInGameImmersiveAds : public UIImmersiveAds {};
class UIPopupImmersiveAds : public UIImmersiveAds {};
