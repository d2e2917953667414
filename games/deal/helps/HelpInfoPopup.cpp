/*
 * Shows one page of help text at a time and lets the player start the help described there. Show
 * hands over the first help and whether paging is allowed, and OnShow builds the page from the
 * manager's entry. Turning a page changes currentHelpType and builds everything again, so that
 * field alone decides what is on view. The use button is refreshed every frame.
 */
#include "games/deal/helps/HelpInfoPopup.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/helps/HelpSystemManager.h"

namespace {

// Pages are the enum's values used as numbers, so HelpType has to run from 0 without gaps up to
// COUNT.
constexpr int LastPage = static_cast<int>(HelpType::COUNT) - 1;

} // namespace

REGISTER_CLASS(HelpInfoPopup);

void HelpInfoPopup::Show(HelpType type, bool hideNavigation) {
    ShowWithParams<HelpInfoPopup>("HelpInfo", type, hideNavigation);
}

void HelpInfoPopup::SetParams(HelpType type, bool onePageOnly) {
    currentHelpType = type;
    hideNavigation = onePageOnly;
}

void HelpInfoPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("titleText", titleText);
    f.Required("descriptionText", descriptionText);
    f.Required("descriptionImg", descriptionImg);
    f.Required("helpIcon", helpIcon);
    f.Required("adsIcon", adsIcon);
    f.Required("dotsIcon", dotsIcon);
    f.Required("activeDotSprite", activeDotSprite);
    f.Required("deActiveDotSprite", deActiveDotSprite);
    f.Required("btnNext", btnNext);
    f.Required("btnPrev", btnPrev);
    f.Required("btnUseHelp", btnUseHelp);
    f.Action("OnNextClicked", &HelpInfoPopup::OnNextClicked);
    f.Action("OnPrevClicked", &HelpInfoPopup::OnPrevClicked);
    f.Action("OnUseHelpClicked", &HelpInfoPopup::OnUseHelpClicked);
}

void HelpInfoPopup::OnShow() {
    BasePopup::OnShow();
    SetupHelpInfo();
}

void HelpInfoPopup::OnWillHide() {
    BasePopup::OnWillHide();
    SetEnabled(false);
}

void HelpInfoPopup::SetupHelpInfo() {
    // Marks the help as explained, also when it is reached by paging. ExplainOrUse reads this list
    // and from then on uses the help at once.
    ListExt::AddUnique(UserSaveData::Ins()->listViewdHelpInfo, currentHelpType);
    if (const HelpData* help = HelpSystemManager::Ins()->GetHelpData(currentHelpType)) {
        titleText->SetTerm(help->name);
        descriptionText->SetTerm(help->description);
        helpIcon->SetSprite(help->icon);
    }
    ShowNavigation();
    UpdateUseButton();
}

void HelpInfoPopup::ShowNavigation() {
    const int page = static_cast<int>(currentHelpType);
    for (int i = 0; i <= LastPage; ++i) {
        // at() throws when the scene lists fewer images or dots than there are pages.
        descriptionImg.at(i)->SetActive(i == page);
        dotsIcon.at(i)->SetActive(!hideNavigation);
        dotsIcon.at(i)->SetSprite(i == page ? activeDotSprite : deActiveDotSprite);
    }
    btnPrev->SetActive(!hideNavigation && page > 0);
    btnNext->SetActive(!hideNavigation && page < LastPage);
}

void HelpInfoPopup::UpdateUseButton() {
    const HelpSystemManager& helps = *HelpSystemManager::Ins();
    btnUseHelp->SetInteractable(helps.CanUseHelp(currentHelpType));
    adsIcon->SetActive(!helps.IsFreeUse(currentHelpType));
}

void HelpInfoPopup::TurnPage(int step) {
    // Clamping before the cast back keeps the enum in range: a step of -1 from page 0 gives -1,
    // which becomes 0.
    currentHelpType = static_cast<HelpType>(Clamp(static_cast<int>(currentHelpType) + step, 0, LastPage));
    SetupHelpInfo();
}

void HelpInfoPopup::OnUseHelpClicked() {
    // UseHelp checks again whether the help may be used; on a refusal the popup stays open.
    if (HelpSystemManager::Ins()->UseHelp(currentHelpType)) Hide();
}
