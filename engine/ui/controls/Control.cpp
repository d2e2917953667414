/*
 * Keeps the interactable flag and shows it on the pictures and labels below the node. The look is
 * refreshed when the flag changes, and at creation if the control starts switched off. IsUsable is
 * worked out at each call, so a canvas group can block input without greying anything.
 */
#include "engine/ui/controls/Control.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/HitArea.h"

inline namespace engine {
namespace {

const std::shared_ptr<Material>& GreyMaterial() {
    // Looked up once, so ShowInteractable can recognise by pointer the pictures it has greyed.
    static const std::shared_ptr<Material> grey = Material::Find("materials/grey");
    return grey;
}

} // namespace

void Control::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("interactable", interactable);
    f.Optional("greyOut", greyOut);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) ShowInteractable();
}

bool Control::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnCreate() {
    HitArea::Ensure(GetNode());
    if (!interactable) ShowInteractable();
}

// Pictures with a material of their own, and those of a control inside this one, are left as they are.
void Control::ShowInteractable() {
    if (!greyOut) return;
    for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>(Search::IncludeInactive)) {
        // Grey counts as plain, or a greyed picture would never get its default material back.
        const bool plain = !image->SharedMaterial() || image->SharedMaterial() == GreyMaterial();
        if (plain && image->GetNode().GetInParents<Control>() == this)
            image->SetSharedMaterial(interactable ? nullptr : GreyMaterial());
    }
    for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>(Search::IncludeInactive)) {
        // A label that belongs to a nested control follows that control's flag instead.
        if (label->GetNode().GetInParents<Control>() == this) label->SetGreyed(!interactable);
    }
}

} // namespace engine
