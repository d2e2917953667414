/*
 * Gives three looks their data fields and their switch: each SetOn first records the state through
 * the base, whose On reports it, then writes the matching value to the Graphic, Image or Label on
 * its own node.
 */
#include "framework/ui/switches/UISwitchTarget.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace zelto {

REGISTER_CLASS(UISwitchColorTarget);
REGISTER_CLASS(UISwitchImageTarget);
REGISTER_CLASS(UISwitchTextTarget);

void UISwitchColorTarget::Describe(Fields& f) {
    UISwitchTarget::Describe(f);
    f.Optional("on", on);
    f.Optional("off", off);
}

void UISwitchColorTarget::SetOn(bool value) {
    UISwitchTarget::SetOn(value);
    Get<Graphic>()->SetColor(value ? on : off);
}

void UISwitchImageTarget::Describe(Fields& f) {
    UISwitchTarget::Describe(f);
    f.Optional("on", on);
    f.Optional("off", off);
}

void UISwitchImageTarget::SetOn(bool value) {
    UISwitchTarget::SetOn(value);
    Get<Image>()->SetSprite(value ? on : off);
}

void UISwitchTextTarget::Describe(Fields& f) {
    UISwitchTarget::Describe(f);
    f.Optional("on", on);
    f.Optional("off", off);
}

void UISwitchTextTarget::SetOn(bool value) {
    UISwitchTarget::SetOn(value);
    const std::string& text = value ? on : off;
    // KeyIn's result is used where it has one, otherwise the text itself; a node without a Label
    // is skipped.
    if (const Ref<Label> label = Get<Label>()) label->SetTerm(Terms::KeyIn(text).value_or(text));
}

} // namespace zelto
