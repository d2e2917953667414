/*
 * Looks up an unlock condition by id and shows its name between the affixes.
 */
#include "framework/core/playerdata/widgets/UIUnlockInfo.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"

namespace zelto {

REGISTER_CLASS(UIUnlockInfo);

void UIUnlockInfo::Describe(Fields& f) {
    AffixedLabel::Describe(f);
    f.Action("SetUnlockId", &UIUnlockInfo::SetUnlockId);
}

void UIUnlockInfo::SetUnlockId(int unlockConditionId) {
    const UnlockConditionDetail* condition = UnlockContentAsset::Ins()->FindCondition(unlockConditionId);
    // The name is passed as it stands; only the affixes are localised.
    if (condition) ShowBetweenAffixes(condition->name);
}

} // namespace zelto
