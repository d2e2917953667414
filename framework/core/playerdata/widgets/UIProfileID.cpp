/*
 * Subscribes to the profile's kProfile scope while enabled and writes the current id to a label,
 * the node's own if none is given.
 */
#include "framework/core/playerdata/widgets/UIProfileID.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(UIProfileID);

void UIProfileID::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("profileId", profileId);
}

void UIProfileID::OnCreate() {
    if (!profileId) profileId = Get<Label>();
}

void UIProfileID::OnEnable() {
    UserData::Ins()->Subscribe(UserData::kProfile, this, &UIProfileID::ShowId);
}

void UIProfileID::OnDisable() {
    // With no profile there is nothing left to unsubscribe from.
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(UserData::kProfile, this);
}

void UIProfileID::ShowId() {
    if (profileId) profileId->SetText(UserData::ProfileId());
}

} // namespace zelto
