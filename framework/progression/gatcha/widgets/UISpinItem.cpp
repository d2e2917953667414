/*
 * Ties one slot of the wheel to a prize config that it doesn't own; UISpin finds the winning slot
 * by comparing that very pointer.
 */
#include "framework/progression/gatcha/widgets/UISpinItem.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/rewards/GatchaAsset.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace zelto {

REGISTER_CLASS(UISpinItem);

void UISpinItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("reward", reward);
}

void UISpinItem::SetData(const SpinItemConfig* const& shown) {
    config = shown;
    if (reward) reward->SetData(config->reward);
}

} // namespace zelto
