// Decides what the row's square shows while it has no ad: our logo beside a native ad, and otherwise nothing.
#pragma once

#include "app/shell/ads/AdsManager.h"

class ImmersiveAdsPresenter;

class AdsRowStates : public Component {
public:
    enum class RowState { Normal, LogoOnly, Hidden };

private:
    void OnCreate() override { ads = Get<AdsManager>(); }
    void OnLateUpdate() override;

    ImmersiveAdsPlacementName RowOf(const ImmersiveAdsPresenter& presenter) const;
    RowState StateOf(const ImmersiveAdsPresenter& presenter, ImmersiveAdsPlacementName row) const;
    bool NativeHasAd(ImmersiveAdsPlacementName row) const;
    void HideOnly(const Ref<Node>& square);
    void ShowLogo(const ImmersiveAdsPresenter& presenter, bool on);
    void CreateLogo(Node& parent);

    RowState state = RowState::Normal;
    Ref<AdsManager> ads;
    Ref<Node> hiddenSquare;
    Ref<Node> logo;
    bool logoLoaded = false;
};
