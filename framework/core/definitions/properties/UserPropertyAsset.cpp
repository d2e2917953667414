/*
 * Seeds a set of player properties with one stat and three text attributes, and describes the
 * asset's single content field, "properties".
 */
#include "framework/core/definitions/properties/UserPropertyAsset.h"

#include "engine/content/Fields.h"

namespace zelto {

REGISTER_CLASS(UserPropertyAsset);

bool UserPropertyDefinition::Init() {
    // One stat of whatever kind counts as seeded, so a second call adds nothing. Attributes play
    // no part in this test.
    if (!stats.empty()) return false;

    StatDefinition& vip = stats.emplace_back(kVip);
    vip.displayName = kVip;
    vip.safe = true;
    vip.deletable = false;

    const auto addText = [this](const char* textName) -> AttributeDefinition& {
        AttributeDefinition& text = attributes.emplace_back(textName, AttributeType::String);
        text.displayName = textName;
        text.deletable = false;
        return text;
    };
    // Of the three texts, the user id alone has `sync` switched off.
    addText(kUserId).sync = false;
    addText(kName);
    addText(kLanguage).initValue = "English";

    DoDeserialize();
    return true;
}

void UserPropertyAsset::Describe(Fields& f) {
    f.Optional("properties", properties);
}

} // namespace zelto
