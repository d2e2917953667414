// The Ads workbench shows the banner from its start, below the native slots and the buttons of the other ads.
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"

namespace zelto::ads {

class AdsWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Optional("placement", placement);
    }

private:
    void OnStart() override { Ads::ShowBanner(placement); }
    void OnDestroy() override { Ads::HideBanner(); }

    std::string placement = "workbench";
};

REGISTER_CLASS(AdsWorkbench);

} // namespace zelto::ads
