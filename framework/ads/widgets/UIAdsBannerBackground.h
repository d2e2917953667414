// A panel behind the banner: as high as it, and there only while it shows.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {
class SafeArea;
}

namespace zelto::ads {

class UIAdsBannerBackground : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override;

    void FollowBanner();
    void UpdateBannerBackground(bool visible);
    void Resize();

    Ref<SafeArea> safeArea;
    bool pendingResize = false;
};

} // namespace zelto::ads
