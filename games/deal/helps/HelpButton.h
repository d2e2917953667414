// One help's button: grey while the help can't be used, and badged while a use costs an ad.
#pragma once

#include "app/shell/player/UserSaveData.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Image;
} // namespace engine

class HelpButton : public Component {
public:
    void UpdateButtonState();
    void Describe(Fields& f) override;

    HelpType helpType = HelpType::RiskAssessment;

private:
    void OnHelpButtonClicked();

    Ref<Button> uiButton;
    Ref<Image> icon;
    Ref<Node> adsIcon;
};
