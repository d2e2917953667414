// A button that shows a rewarded ad and reports how it ended.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

inline namespace engine {
class Button;
}

namespace zelto::ads {

class UIRewardAdsButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button; // the node's own, unless given
    Ref<Node> readyNode;
    Ref<Node> notAvailableNode;
    std::string action = "default"; // the request's context
    std::string adsPlacementName;
    Signal<bool> showAdsCompleted;
    Signal<> onAdsRewarded;
    Signal<> onAdsCanceled;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // An override calls this first, then applies a state of its own.
    virtual void UpdateAvailabilityAds();

private:
    void RefreshReadyState();
    void OnButtonClicked();
    void UpdateShowAdsCompleted(bool completed);
};

} // namespace zelto::ads
