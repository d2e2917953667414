// A test control that asks for an ad to be loaded. It writes its own label.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ads/config/AdsType.h"

inline namespace engine {
class Button;
}

namespace zelto::ads {

class UILoadAdButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnButtonClicked();

    AdsType type{};
    Ref<Button> button; // the node's own, unless given
};

} // namespace zelto::ads
