/*
 * Picks the native ad's background once, on creation, so a remote value that changes later does
 * not affect an existing slot.
 */
#include "app/shell/ads/widgets/NativeABTesting.h"

#include "engine/scene/SceneFields.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace zelto {

REGISTER_CLASS(NativeABTesting);

void NativeABTesting::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("background", background);
    f.Optional("outline", outline);
    f.Optional("colorOldBG", colorOldBG);
    f.Optional("spriteOldBG", spriteOldBG);
    f.Optional("colorNewBG", colorNewBG);
    f.Optional("spriteNewBG", spriteNewBG);
}

void NativeABTesting::OnCreate() {
    // Falls back to the old background when the remote value is absent.
    const bool isNew = RemoteConfig::GetBool("native_ads_bg", false);
    background->SetSprite(isNew ? spriteNewBG : spriteOldBG);
    background->SetColor(isNew ? colorNewBG : colorOldBG);
    // The outline goes with the old background only, and a slot may have none.
    if (outline) outline->SetActive(!isNew);
}

} // namespace zelto
