/*
 * Draws a box as closed or opened and passes its clicks on. It keeps the shared box, so
 * UpdateBoxOpened can redraw it after the board has changed it.
 */
#include "framework/progression/gatcha/widgets/UILuckyBox.h"

#include "engine/scene/SceneFields.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace zelto {

REGISTER_CLASS(UILuckyBox);

void UILuckyBox::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("openButton", openButton);
    f.Optional("reward", reward);
    f.Optional("closeNode", closeNode);
    f.Optional("openedNode", openedNode);
}

void UILuckyBox::OnStart() {
    // Looks onBoxClicked up at the click, so the board may set it after this.
    openButton->onClick.Add(this, [this] { onBoxClicked(*this); });
}

void UILuckyBox::SetData(const std::shared_ptr<zelto::LuckyBox>& shown) {
    box = shown;
    openButton->SetInteractable(!box->Opened());
    if (closeNode) closeNode->SetActive(!box->Opened());
    if (openedNode) openedNode->SetActive(box->Opened());
    if (reward && box->Opened() && box->Config()) reward->SetData(box->Config()->reward);
}

} // namespace zelto
