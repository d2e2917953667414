/*
 * Drives a few widgets from scene actions, reaching each one's parts through the public fields of
 * its holder. The scene binds the fields, and a widget or part that is not bound is skipped
 * without a report. The touch mask alone needs time: its action starts a countdown that the
 * per-frame update ends.
 */
#include "games/tilematch/bench/TileKitBench.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Ziriz2 {
REGISTER_CLASS(TileKitBench);

void TileKitBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("element", element);
    f.Optional("icons", icons);
    f.Optional("names", names);
    f.Optional("counter", counter);
    f.Optional("swapButton", swapButton);
    f.Optional("secondPage", secondPage);
    f.Optional("maskSeconds", maskSeconds);
    f.Action("NextElement", &TileKitBench::NextElement);
    f.Action("CountTap", &TileKitBench::CountTap);
    f.Action("SwapPage", &TileKitBench::SwapPage);
    f.Action("RaiseMask", &TileKitBench::RaiseMask);
}

// The shorter list sets the cycle: 3 icons and 2 names give 2 entries. The index moves before it
// is read, so the first tap shows entry 1, and entry 0 comes after the wrap.
void TileKitBench::NextElement() {
    const size_t count = std::min(icons.size(), names.size());
    if (!element || count == 0) return;
    shown = (shown + 1) % count;
    if (element->elementIcon) element->elementIcon->SetSprite(icons[shown]);
    if (element->elementNameText) element->elementNameText->SetText(names[shown]);
}

void TileKitBench::CountTap() {
    ++taps;
    if (counter && counter->nodeText) counter->nodeText->SetText(fmt::format("Taps {}", taps));
}

void TileKitBench::SwapPage() {
    if (!secondPage) return;
    const bool second = !secondPage->IsActiveSelf();
    secondPage->SetActive(second);
    if (swapButton && swapButton->text) swapButton->text->SetText(second ? "Back" : "More");
}

void TileKitBench::RaiseMask() {
    maskLeft = maskSeconds;
    MaskRaycastHandler::SetMask(true);
}

// The early return leaves the mask alone while no countdown runs, so it is lowered once, on the
// frame that reaches zero.
void TileKitBench::OnUpdate() {
    if (maskLeft <= 0) return;
    maskLeft -= Time::Delta();
    if (maskLeft <= 0) MaskRaycastHandler::SetMask(false);
}

} // namespace Ziriz2
