/*
 * Adds one to the chosen stat, then reads it back and sends it as text, so the report carries the
 * raised level: from 4, "5" is sent.
 */
#include "app/shell/developer/UICheatPOFTLevel.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/partner/PocketOffer.h"

REGISTER_CLASS(UICheatPOFTLevel);

void UICheatPOFTLevel::HandleCheatPOFTLevel() {
    // With no stat chosen, nothing is raised or reported.
    if (levelStat == zelto::NoId) return;
    zelto::UserData::AddStat(levelStat, 1);
    pocket_offer::PocketOffer::Ins()->SendTrackingLevel(std::to_string(zelto::UserData::Stat(levelStat).AsInt()));
}

void UICheatPOFTLevel::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelStat", levelStat);
    f.Action("HandleCheatPOFTLevel", &UICheatPOFTLevel::HandleCheatPOFTLevel);
}
