/*
 * Shows one stat between the affixes of its base class. While enabled it listens to the scope of
 * the stat's id, reads the value on each notification and passes it as text to UpdateText.
 */
#include "framework/core/playerdata/widgets/UIUserStat.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(UIUserStat);

void UIUserStat::Describe(Fields& f) {
    AffixedLabel::Describe(f);
    f.Optional("stat", stat);
}

void UIUserStat::Validate(Problems& problems) {
    // Puts the base's dash between the affixes before the node is named.
    AffixedLabel::Validate(problems);
    const StatDefinition* definition = UserPropertyAsset::Ins()->FindStat(stat);
    GetNode().SetName("UIUserStat - " + (definition ? definition->name : ""));
}

void UIUserStat::OnEnable() {
    if (stat != NoId) UserData::Ins()->Subscribe(this, {stat.ToString()});
}

void UIUserStat::OnDisable() {
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(this);
}

void UIUserStat::OnNotify(IObservable&, const Scopes&) {
    // A stat the profile lacks reads as 0, so 0 is shown.
    UpdateText(UserData::Stat(stat).ToString());
}

void UIUserStat::UpdateText(const std::string& statValue) {
    ShowBetweenAffixes(statValue);
}

} // namespace zelto
