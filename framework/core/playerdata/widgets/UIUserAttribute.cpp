/*
 * Shows one attribute as text on up to two labels. While enabled it listens to the scope named by
 * the attribute's id, and each notification reads the value afresh from the profile. Labels are
 * made literal once, at creation, before any attribute text is set here.
 */
#include "framework/core/playerdata/widgets/UIUserAttribute.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(UIUserAttribute);

void UIUserAttribute::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("attribute", attribute);
    f.Optional("target", target);
    f.Optional("tmTarget", tmTarget);
}

void UIUserAttribute::Validate(Problems&) {
    if (attribute == NoId) return;
    const AttributeDefinition* definition = UserPropertyAsset::Ins()->properties.FindAttribute(attribute);
    GetNode().SetName("User Attr - " + (definition ? definition->name : ""));
}

void UIUserAttribute::OnCreate() {
    // Only target falls back to the node's own label; tmTarget may stay empty.
    if (!target) target = Get<Label>();
    // The player may have typed the text, so tags in it are not obeyed.
    for (const Ref<Label>& label : {target, tmTarget}) {
        if (label) label->SetLiteral(true);
    }
}

void UIUserAttribute::OnEnable() {
    // The profile notifies under the id in decimal, so the subscription uses the id as text.
    if (attribute != NoId) UserData::Ins()->Subscribe(this, {attribute.ToString()});
}

void UIUserAttribute::OnDisable() {
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(this);
}

void UIUserAttribute::OnNotify(IObservable&, const Scopes&) {
    for (const Ref<Label>& label : {target, tmTarget}) {
        if (label) label->SetText(UserData::Attr(attribute).AsString());
    }
}

} // namespace zelto
