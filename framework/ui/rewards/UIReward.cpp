/*
 * Shows a reward and offers a tooltip for it. Each SetData overload stores what it is given as a
 * RewardObject, so the info button asks about the reward set last. The RewardObject overload may
 * show a copied node and sets up the info button. The currency and item overloads go through
 * ShowPlainly, which writes only the icon, name and amount.
 */
#include "framework/ui/rewards/UIReward.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/requests/Tooltip.h"
#include "framework/core/texts/StringExt.h"

namespace zelto {

namespace {

// True when a handler is there to answer the tooltip request for that type. An item has two kinds
// of request, and a handler for either is enough.
bool HasTooltip(RewardType type) {
    switch (type) {
        case RewardType::Currency:
            return Tooltip::requestCurrencyTooltip.HasHandlers();
        case RewardType::Item:
            return Tooltip::requestItemTooltip.HasHandlers() || Tooltip::requestRandomItemTooltip.HasHandlers();
        case RewardType::Chest:
            return Tooltip::requestChestTooltip.HasHandlers();
        case RewardType::Stat:
            return Tooltip::requestStatTooltip.HasHandlers();
        case RewardType::None:
            break;
    }
    return false;
}

} // namespace

REGISTER_CLASS(UIReward);

void UIReward::Describe(Fields& f) {
    Component::Describe(f);
    preview.Describe(f);
    f.Optional("nameText", nameText);
    f.Optional("amountText", amountText);
    f.Optional("infoButton", infoButton);
    f.Optional("prefixX", prefixX);
    f.Optional("nameTextForStatOnly", nameTextForStatOnly);
}

void UIReward::SetAmountText(const std::string& amount) const {
    // Leaves the stored reward alone, so the next SetData writes over this text.
    if (amountText) amountText->SetText(Prefixed(amount));
}

void UIReward::OnCreate() {
    if (infoButton) infoButton->onClick.Add(this, &UIReward::ShowTooltip);
}

void UIReward::ShowTooltip() {
    Tooltip::ShowReward(infoButton, reward);
}

void UIReward::SetData(const RewardObject& shown) {
    reward = shown;
    // Without a container no prefab is passed, and the slot falls back to the icon.
    preview.Show(reward.Icon(), preview.prefabContainer ? reward.Prefab() : nullptr);
    if (nameText) {
        // With nameTextForStatOnly set, a Stat shows its name and other types hide it.
        nameText->SetActive(!nameTextForStatOnly || reward.Type() == RewardType::Stat);
        nameText->SetText(StringExt::ToLocalized(reward.DisplayName()));
    }
    if (amountText) amountText->SetText(Prefixed(reward.AmountString()));
    // For None the button keeps the state it had.
    if (infoButton && reward.Type() != RewardType::None) infoButton->SetInteractable(HasTooltip(reward.Type()));
}

void UIReward::SetData(const CurrencyReward& currency) {
    reward = currency;
    ShowPlainly(reward.DisplayName(), reward.AmountString());
}

void UIReward::SetData(const ItemReward& item) {
    // With prefixX set, a probability of 0.4 and an amount string of "5" read "x0 ~ x5"; at
    // probability 1 the text is "x5".
    const std::string lowEnd = item.probability < 1 ? Prefixed("0 ~ ") : "";
    reward = item;
    ShowPlainly(StringExt::ToLocalized(reward.DisplayName()), lowEnd + Prefixed(reward.AmountString()));
}

void UIReward::ShowPlainly(const std::string& name, const std::string& amount) {
    // Goes past preview.Show, so no node is copied and no part is switched on or off.
    if (preview.icon) preview.icon->SetSprite(reward.Icon());
    if (nameText) nameText->SetText(name);
    if (amountText) amountText->SetText(amount);
}

} // namespace zelto
