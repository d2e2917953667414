/*
 * Mirrors what the help manager says about one help, and passes taps back to it. The button
 * doesn't refresh itself after a tap, so other code has to call UpdateButtonState when uses
 * change.
 */
#include "games/deal/helps/HelpButton.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "games/deal/helps/HelpSystemManager.h"

REGISTER_CLASS(HelpButton);

void HelpButton::UpdateButtonState() {
    const HelpSystemManager& helps = *HelpSystemManager::Ins();
    const bool usable = helps.CanUseHelp(helpType);
    uiButton->SetInteractable(usable);
    icon->SetColor(usable ? Color::White() : Color::Grey());
    // Set apart from usable, so a grey button can carry the badge too.
    adsIcon->SetActive(!helps.IsFreeUse(helpType));
}

void HelpButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("helpType", helpType);
    f.Required("uiButton", uiButton);
    f.Required("icon", icon);
    f.Required("adsIcon", adsIcon);
    f.Action("OnHelpButtonClicked", &HelpButton::OnHelpButtonClicked);
}

void HelpButton::OnHelpButtonClicked() {
    Log::Info("On help button clicked! {}", EnumName(helpType));
    HelpSystemManager::Ins()->ExplainOrUse(helpType, false);
}
