/*
 * Applies the lock state of one feature to a node, an optional lock node, buttons and a
 * description label. OnEnable looks the feature up in the profile and subscribes to its scope;
 * OnFeatureUpdated does the display work. With an unknown id nothing is subscribed and the UI
 * stays as it was.
 */
#include "framework/core/playerdata/widgets/UIFeatureInfo.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Control.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(UIFeatureInfo);

void UIFeatureInfo::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uiNode", uiNode);
    f.Optional("lockNode", lockNode);
    f.Optional("buttons", buttons);
    f.Required("featureId", featureId);
    f.Optional("hideOnLocked", hideOnLocked);
    f.Optional("lockDescriptionText", lockDescriptionText);
}

void UIFeatureInfo::Validate(Problems&) {
    const FeatureConfig* config = GameDefinitionAsset::Ins()->FindFeature(featureId);
    GetNode().SetName(config ? config->name + " - Feature" : "No Feature");
}

void UIFeatureInfo::OnCreate() {
    if (!lockDescriptionText) lockDescriptionText = Get<Label>();
}

void UIFeatureInfo::OnEnable() {
    // Kept in a member so that OnDisable unsubscribes from the same scope.
    feature = UserData::Ins()->FindFeature(featureId);
    if (feature) UserData::Ins()->Subscribe(feature->ToString(), this, &UIFeatureInfo::OnFeatureUpdated);
}

void UIFeatureInfo::OnDisable() {
    if (feature) UserData::Ins()->Unsubscribe(feature->ToString(), this);
}

void UIFeatureInfo::OnFeatureUpdated() {
    const bool locked = feature->Locked();
    // When locked with hideOnLocked off, the node stays visible but its buttons cannot be used.
    uiNode->SetActive(!locked || !hideOnLocked);
    if (lockNode) lockNode->SetActive(locked);
    for (const Ref<Control>& button : buttons) button->SetInteractable(!locked);

    // Every label is localised: a description that is no term shows as it stands.
    if (lockDescriptionText) lockDescriptionText->SetTerm(feature->Config()->description);
}

} // namespace zelto
