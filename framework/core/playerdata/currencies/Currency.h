// The player's amount of one currency, which may refill by itself over time.
#pragma once

#include <string>

#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"

inline namespace engine {
class Sprite;
}

namespace zelto {

struct CurrencyDefinition;

// Amounts stay between 0 and the maximum. Every change notifies UserCurrency's scope of this currency's name.
class Currency : public Record {
public:
    Currency() = default;
    explicit Currency(const CurrencyDefinition& definition);

    int Id() const { return id; }
    // Null when it has left the catalogue; UserCurrency never hands such a currency out.
    const CurrencyDefinition* Definition() const;
    const std::string& Name() const;
    const Sprite& Icon() const;
    double MaxValue() const;
    int GrowValue() const;
    int GrowMaxValue() const;
    bool GrowOverTime() const;

    double Value() const { return safeValue; }
    // The amount before the last AddValue, and the change that it made.
    double LastValue() const { return lastValue; }
    double Modifier() const { return modifier; }
    // Until the next refill; negative once passed.
    double LastSeconds() const { return growTime.DiffSeconds(); }
    std::string ValueString() const;
    std::string ToString() const { return name; }

    // Raises no event and reports nothing to analytics.
    void SetValue(double value);
    void AddValue(double value, bool forceSave = false, const std::string& source = {},
                  const std::string& sourceContent = {});

    // Both kinds are called at once.
    void Subscribe(IObserver* observer, bool first = false) const;
    template <class Who, class Handler>
    void Subscribe(const Who& owner, Handler handler)
        requires(!std::is_same_v<Handler, bool>)
    {
        UserCurrency::Ins()->Subscribe(name, owner, handler);
    }
    void Unsubscribe(const IObserver* observer) const;
    template <class Method>
    void Unsubscribe(const Owner& owner, Method method) const {
        if (const Ref<UserCurrency> wallet = UserCurrency::Ins()) wallet->Unsubscribe(name, owner, method);
    }
    void DirtyAndNotify() const;

    // Reads the refill deadline from the server again.
    void UpdateLogin();
    // Pays the refills that are due.
    void UpdateGrow();

    void Describe(Fields& f) override;

    // Set by AddValue; the collect animation clears it when it ends.
    bool newValueChanged = false;

private:
    friend class UserCurrency;

    void Assign(double value);
    double Clamped(double value) const;
    void Report(double change, const std::string& source, const std::string& sourceContent);

    // Keeps other refill work from starting until `work` has ended, however it ends.
    Task<> RunGrowWork(Task<> (Currency::*work)());
    Task<> StartRefillPeriod();
    Task<> Refill();

    int id = 0;
    std::string name;
    double safeValue = 0;
    double lastValue = 0;
    SynchronizableTime growTime;

    double modifier = 0;
    int runningGrowWork = 0;
    double growRetryTime = 0;
};

} // namespace zelto
