/*
 * Sets a label to a given text between two localised affixes, for subclasses that supply the text.
 */
#include "framework/core/playerdata/widgets/AffixedLabel.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/StringExt.h"

namespace zelto {

void AffixedLabel::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("target", target);
    f.Optional("prefix", prefix);
    f.Optional("suffix", suffix);
}

void AffixedLabel::Validate(Problems&) {
    ShowBetweenAffixes("-");
}

Ref<Label> AffixedLabel::Target() const {
    return target ? target : Get<Label>();
}

// The affixes are localised anew on each call, but the text is used as given. Without a label
// nothing happens.
void AffixedLabel::ShowBetweenAffixes(const std::string& text) const {
    if (Target()) Target()->SetText(StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix));
}

} // namespace zelto
