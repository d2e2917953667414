/*
 * Shows the sheet on which the player accepts or refuses a purchase. Open fills a fresh instance
 * from the listing and slides it in, and its buttons or the back key complete `answer`, which the
 * store awaits. The sheet then stays up until the store calls Close, which slides it out and
 * destroys it.
 */
#include "platform/store/PurchaseSheet.h"

#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "platform/store/LocalCatalogue.h"

namespace platform {
namespace {

constexpr float SlideSeconds = 0.25f;

} // namespace

REGISTER_CLASS(PurchaseSheet);

Ref<PurchaseSheet> PurchaseSheet::Open(const Listing& listing) {
    const Ref<PurchaseSheet> sheet = Template<PurchaseSheet>{"platform/store/purchase-sheet"}.Instantiate();
    // The sale goes on through a scene change, so its sheet must too.
    sheet->GetNode().KeepAcrossScenes();
    sheet->icon->SetSprite(listing.icon);
    sheet->title->SetTerm(listing.title);
    sheet->price->SetText(listing.PriceText());
    sheet->SlideIn();
    return sheet;
}

void PurchaseSheet::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("dim", dim);
    f.Required("panel", panel);
    f.Required("icon", icon);
    f.Required("title", title);
    f.Required("price", price);
    f.Required("buttons", buttons);
    f.Required("spinner", spinner);
    f.Action("OnBuy", &PurchaseSheet::OnBuy);
    f.Action("OnCancel", &PurchaseSheet::OnCancel);
}

void PurchaseSheet::SlideIn() {
    // The resting place is read before the panel is moved: one 600 high that rests at 0 starts at
    // -600.
    const Vec2 rest = panel->AnchoredPosition();
    panel->SetAnchoredPosition({rest.x, -panel->Size().y});
    Tween::AnchorMove(panel, rest, SlideSeconds).EnginesOwn();
    Tween::Fade(dim, 1, SlideSeconds).EnginesOwn();
}

Task<> PurchaseSheet::Close() {
    // An answer may come before the slide in has ended, and that tween would pull against this
    // one.
    Tween::Kill(panel);
    Tween::Fade(dim, 0, SlideSeconds).EnginesOwn();
    co_await Tween::AnchorMoveY(panel, -panel->Size().y, SlideSeconds).Ease(Ease::InQuad).EnginesOwn();
    GetNode().Destroy();
}

void PurchaseSheet::OnUpdate() {
    if (!Input::BackPressed()) return;
    Input::ConsumeBack();
    OnCancel();
}

void PurchaseSheet::OnBuy() {
    // Keeps a late tap, while a cancelled sheet slides out, from bringing up the spinner.
    if (answer.IsDone()) return;
    buttons->SetActive(false);
    spinner->SetActive(true);
    answer.Complete(true);
}

void PurchaseSheet::OnCancel() {
    answer.Complete(false);
}

} // namespace platform
