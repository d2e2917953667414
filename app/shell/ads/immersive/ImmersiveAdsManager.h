// Keeps the one presenter over the newest of the announced squares.
#pragma once

#include <vector>

#include "app/shell/ads/immersive/ImmersiveAdsPresenter.h"

class ImmersiveAdsManager : public Component {
public:
    void Describe(Fields& f) override;

    static inline Event<const ImmersiveAdsInfor&> showImmersiveAdsEvent, hideImmersiveAdsEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ShowImmersiveAds(const ImmersiveAdsInfor& infor);
    void HideImmersiveAds(const ImmersiveAdsInfor& infor);

    Ref<ImmersiveAdsPresenter> immersiveAdsPresenter;
    // The newest is last.
    std::vector<ImmersiveAdsInfor> immersiveAdsInfors;
};
