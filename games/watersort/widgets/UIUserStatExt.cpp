/*
 * Shows one profile stat as a short number, following it through a subscription held while the
 * component is enabled. A notification carries no value that is used: OnNotify reads the stat
 * afresh, shortens it and passes it to UpdateText, which adds the texts around it.
 */
#include "games/watersort/widgets/UIUserStatExt.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/core/texts/StringExt.h"

namespace CoreKavo {

REGISTER_CLASS(UIUserStatExt);

namespace {

std::string Localized(const std::string& text) {
    // An empty prefix or suffix stays empty and is not looked up as a key.
    return text.empty() ? std::string() : StringExt::ToLocalized(text);
}

} // namespace

void UIUserStatExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stat", stat);
    f.Optional("spaceSeparator", spaceSeparator);
    f.Optional("prefix", prefix);
    f.Optional("suffix", suffix);
    f.Optional("digit", digit);
    f.Optional("precision", precision);
    f.Optional("target", target);
}

void UIUserStatExt::OnEnable() {
    if (stat != zelto::NoId) zelto::UserData::Ins()->Subscribe(this, {stat.ToString()});
}

void UIUserStatExt::OnDisable() {
    if (stat == zelto::NoId) return;
    if (const Ref<zelto::UserData> profile = zelto::UserData::Ins()) profile->Unsubscribe(this);
}

void UIUserStatExt::OnNotify(zelto::IObservable&, const zelto::Scopes&) {
    if (!target) return;
    UpdateText(NumberExt::ToShortString(zelto::UserData::Stat(stat).AsDouble(), digit, precision));
}

void UIUserStatExt::UpdateText(const std::string& statValue) {
    if (!target) return;
    const std::string separator = spaceSeparator ? " " : "";
    // The separator goes on both sides of the value: "Best", "12" and "moves" give "Best 12 moves"
    // with it and "Best12moves" without. The texts are localized anew on each update.
    target->SetText(Localized(prefix) + separator + statValue + separator + Localized(suffix));
}

} // namespace CoreKavo
