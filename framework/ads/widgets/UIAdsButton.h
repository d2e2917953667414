// The base of the buttons that show an ad: usable while one is available.
#pragma once

#include "engine/scene/Signal.h"

inline namespace engine {
class Button;
}

namespace zelto::ads {

class UIAdsButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button; // the node's own, unless given
    Ref<Node> readyNode;
    Ref<Node> notAvailableNode;
    std::string adsPlacementName;
    Signal<bool> showAdsCompleted;

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void ShowAd() = 0;
    void ShowAvailability(bool available);

private:
    void OnButtonClicked();
};

} // namespace zelto::ads
