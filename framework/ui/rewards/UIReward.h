// Shows one reward that has not been granted yet. Every part is optional.
#pragma once

#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/rewards/RewardObject.h"
#include "framework/ui/rewards/PreviewSlot.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto {

class UIReward : public BaseUIData<RewardObject> {
public:
    const RewardObject& Reward() const { return reward; }

    void SetData(const RewardObject& shown) override;
    virtual void SetData(const CurrencyReward& currency);
    // An uncertain item shows a range from 0.
    virtual void SetData(const ItemReward& item);

    void Describe(Fields& f) override;
    // In place of the amount as SetData wrote it.
    void SetAmountText(const std::string& amount) const;

protected:
    void OnCreate() override;

    PreviewSlot preview;
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<Button> infoButton;
    bool prefixX = false;
    bool nameTextForStatOnly = false;

private:
    std::string Prefixed(const std::string& amount) const { return prefixX ? "x" + amount : amount; }
    void ShowPlainly(const std::string& name, const std::string& amount);
    void ShowTooltip();

    RewardObject reward;
};

} // namespace zelto
