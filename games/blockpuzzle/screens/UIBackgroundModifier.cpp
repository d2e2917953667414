/*
 * Swaps the picture on one image when a mode-change event arrives, and turns the deal particles on
 * or off with it. The handler is registered only between enable and disable, so a change raised
 * outside that span does not reach it.
 */
#include "games/blockpuzzle/screens/UIBackgroundModifier.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(UIBackgroundModifier);

void UIBackgroundModifier::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("bgImg", bgImg);
    f.Optional("bgDeal", bgDeal);
    f.Optional("bgTevrinQuass", bgTevrinQuass);
    f.Optional("particleSystem", particleSystem);
}

void UIBackgroundModifier::OnEnable() {
    GameEvents::onChangeGameMode.Add(this, &UIBackgroundModifier::ChangeBackground);
}

void UIBackgroundModifier::OnDisable() {
    GameEvents::onChangeGameMode.Remove(this);
}

void UIBackgroundModifier::ChangeBackground(GameModeEnum mode) {
    if (mode != GameModeEnum::TevrinQuass && mode != GameModeEnum::Deal) return;
    const bool deal = mode == GameModeEnum::Deal;
    bgImg->SetSprite(deal ? bgDeal : bgTevrinQuass);
    bgImg->GetNode().SetActive(true);
    // The particle node is optional and skipped when absent.
    if (particleSystem) particleSystem->SetActive(deal);
}

} // namespace tevrinquass
