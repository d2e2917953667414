/*
 * Shows one profile attribute in a label, following it through a subscription. OnEnable subscribes
 * under the attribute's id and OnDisable ends that. The text is written only in OnNotify, which
 * reads the current value from the profile and ignores its arguments.
 */
#include "games/watersort/widgets/UIUserAttribute.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(UIUserAttribute);

void UIUserAttribute::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("attribute", attribute);
    f.Optional("useTextMeshPro", useTextMeshPro);
    f.Optional("legacyText", legacyText);
    f.Optional("tmpText", tmpText);
    f.Optional("prefix", prefix);
    f.Optional("suffix", suffix);
    f.Action("ToggleTextMode", &UIUserAttribute::ToggleTextMode);
}

void UIUserAttribute::OnEnable() {
    // Without an attribute there is nothing to follow, and the label keeps the text it has.
    if (attribute == zelto::NoId) return;
    zelto::UserData::Ins()->Subscribe(this, {attribute.ToString()});
    GameLog::Info("Subscribe attribute [" + attribute.ToString() + "]");
}

void UIUserAttribute::OnDisable() {
    // The profile may be absent when the component goes off, so it is tested before use.
    if (const Ref<zelto::UserData> profile = zelto::UserData::Ins()) profile->Unsubscribe(this);
    GameLog::Info("Unsubscribe attribute [" + attribute.ToString() + "]");
}

void UIUserAttribute::OnNotify(zelto::IObservable&, const zelto::Scopes&) {
    const std::string text = prefix + zelto::UserData::Attr(attribute).AsString() + suffix;
    // The player may have typed the text, so tags in it are not obeyed.
    if (useTextMeshPro && tmpText) {
        tmpText->SetLiteral(true);
        tmpText->SetText(text);
    } else if (legacyText) {
        // Also reached when useTextMeshPro is set but tmpText is missing; with neither label, the
        // text is only logged.
        legacyText->SetLiteral(true);
        legacyText->SetText(text);
    }
    GameLog::Info("Update attribute [" + attribute.ToString() + "] -> " + text);
}

void UIUserAttribute::ToggleTextMode() {
    GameLog::Info(std::string("Toggle text mode: ") + (useTextMeshPro ? "TMP" : "Legacy Text"));
}

} // namespace CoreKavo
