// The counter to which a burst of icons flies.
#pragma once

#include "engine/scene/Component.h"

enum class UIAnimationTarget { Exp, Money };

class UICurrencyAnimationTarget : public Component {
public:
    void Describe(Fields& f) override;

    UIAnimationTarget type = UIAnimationTarget::Exp;

private:
    void OnStart() override;
};
