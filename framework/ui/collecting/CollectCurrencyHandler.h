// Plays the gains of one currency widget, which counts up as the units land.
#pragma once

#include "framework/ui/collecting/CollectHandler.h"

namespace zelto {

class UICurrency;

class CollectCurrencyHandler : public CollectHandler {
public:
    CollectCurrencyHandler() : CollectHandler(CollectType::Currency) {}

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;

    Ref<UICurrency> uiCurrency;

private:
    bool LastChangeWasGain() const;
};

} // namespace zelto
