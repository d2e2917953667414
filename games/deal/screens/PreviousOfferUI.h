// The strip of offers that the player has refused.
#pragma once

#include <span>

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

class MoneyOfferUI : public Component {
public:
    void Show(int money);
    void Hide() { SetActive(false); }
    void Describe(Fields& f) override;

private:
    Ref<Label> textMoneyOffer;
};

class PreviousOfferUI : public Component {
public:
    // With no offers it hides.
    void Show(std::span<const int> offers);
    void Hide() { SetActive(false); }
};
