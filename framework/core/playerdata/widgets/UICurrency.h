// Shows one currency: its icon, its amount and, while it refills, the time until the next unit.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace zelto {

class Currency;
class ICountdown;

class UICurrency : public Component, public IObserver {
public:
    // Empty when no currency has the id; the widget then stays as it was authored.
    Ref<Currency> GetCurrency() const;

    // For the collect animation: the amount before the last change, and that with a share (0 to 1) of the change.
    virtual void ShowLastValue();
    virtual void ShowLastValueWithPercent(float percent);
    void ShowBalance() { UpdateUI(); }

    void OnNotify(IObservable& data, const Scopes& scopes) final;
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    CurrencyId currencyId;
    Ref<Image> icon;
    // Set while a collect animation is attached, which then shows the gains.
    bool collectHandlerListening = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateUI();
    virtual void ShowAmount(double amount);

    Ref<Label> valueText;
    int digit = 8;
    Ref<ICountdown> growCountdown;
};

} // namespace zelto
