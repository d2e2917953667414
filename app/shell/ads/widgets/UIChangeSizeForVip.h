// Keeps a rectangle clear of the banner, and frees that space for a player who has no banners.
#pragma once

#include "engine/scene/Component.h"

class UIChangeSizeForVip : public Component {
public:
    void Describe(Fields& f) override;

protected:
    virtual void CheckVip();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> rt;
    Ref<Node> bannerBG;
    float bannerHeight = 0;
    bool changeRtSize = false;
};
