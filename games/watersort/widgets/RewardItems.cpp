/*
 * Fills reward widgets from a record, skipping each icon or label that isn't set, so a layout may
 * leave some out.
 */
#include "games/watersort/widgets/RewardItems.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/StringExt.h"

namespace CoreKavo {

REGISTER_CLASS(UIBaseRewardItem);
REGISTER_CLASS(UICurrencyRewardItem);

template <class T>
void AbsBaseRewardItem<T>::SetData(const T& reward) {
    if (icon) icon->SetSprite(reward.icon);
    // The prefix goes before the record's own amount text, so "+" and "5" give "+5"; the currency
    // widget adds none.
    if (txtAmount) txtAmount->SetText(prefixAmount + reward.AmountString());
}

template <class T>
void AbsBaseRewardItem<T>::Describe(Fields& f) {
    zelto::BaseUIData<T>::Describe(f);
    f.Optional("icon", icon);
    f.Optional("txtAmount", txtAmount);
    f.Optional("prefixAmount", prefixAmount);
}

// The template's bodies are in this source file, so other sources can't instantiate them. A widget
// for another reward type needs its own line here, or it fails to link.
template class AbsBaseRewardItem<BaseReward>;

void UICurrencyRewardItem::SetData(const CurrencyReward& reward) {
    if (txtName) txtName->SetText(StringExt::ToLocalized(reward.DisplayName()));
    if (icon) icon->SetSprite(reward.Icon());
    if (txtAmount) txtAmount->SetText(reward.AmountString());
}

void UICurrencyRewardItem::Describe(Fields& f) {
    zelto::BaseUIData<CurrencyReward>::Describe(f);
    f.Optional("icon", icon);
    f.Optional("txtName", txtName);
    f.Optional("txtAmount", txtAmount);
}

} // namespace CoreKavo
