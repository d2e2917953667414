// Explains the helps, a page for each, and offers to use the one that it shows.
#pragma once

#include <vector>

#include "app/shell/player/UserSaveData.h"
#include "engine/render/Sprite.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

class HelpInfoPopup : public zelto::BasePopup {
public:
    static void Show(HelpType type, bool hideNavigation);
    void SetParams(HelpType type, bool onePageOnly);
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    // An ad may arrive while the player reads.
    void OnUpdate() override { UpdateUseButton(); }
    void OnWillHide() override;

    void SetupHelpInfo();
    void ShowNavigation();
    void UpdateUseButton();
    void TurnPage(int step);
    void OnNextClicked() { TurnPage(1); }
    void OnPrevClicked() { TurnPage(-1); }
    void OnUseHelpClicked();

    Ref<Label> titleText, descriptionText;
    Ref<Image> helpIcon;
    // These two are in the order of the pages.
    std::vector<Ref<Node>> descriptionImg;
    std::vector<Ref<Image>> dotsIcon;
    Sprite activeDotSprite, deActiveDotSprite;
    Ref<Node> adsIcon, btnNext, btnPrev;
    Ref<Button> btnUseHelp;

    HelpType currentHelpType = HelpType::RiskAssessment;
    bool hideNavigation = false;
};
