// The app's currencies by name: `Cash::AddValue(500, "deal_game")`.
#pragma once

#include <string>

#include "framework/core/playerdata/currencies/Currency.h"

// Named is the derived struct, whose name is the currency's.
template <class Named>
struct NamedCurrency {
    static Ref<zelto::Currency> Currency() {
        // It empties when the wallet is deleted, and is then looked up in the new one.
        static Ref<zelto::Currency> cached;
        if (!cached) cached = zelto::UserCurrency::Get(ClassName(typeid(Named)));
        return cached;
    }

    static double Value() { return Currency()->Value(); }
    static void SetValue(double value) { Currency()->SetValue(value); }
    static void AddValue(double value, const std::string& source = {}, const std::string& sourceContent = {},
                         bool save = true) {
        Currency()->AddValue(value, save, source, sourceContent);
    }

    // These take what Currency's take: an observer, or an owner and its handler.
    static void Subscribe(auto&&... listener) { Currency()->Subscribe(listener...); }
    static void Unsubscribe(auto&&... listener) { Currency()->Unsubscribe(listener...); }
};

struct Cash : NamedCurrency<Cash> {};
struct Clock : NamedCurrency<Clock> {};
struct Coin : NamedCurrency<Coin> {};
struct Decor : NamedCurrency<Decor> {};
struct Freeze : NamedCurrency<Freeze> {};
struct Hint : NamedCurrency<Hint> {};
struct Life : NamedCurrency<Life> {};
struct Magnet : NamedCurrency<Magnet> {};
struct Shuffle : NamedCurrency<Shuffle> {};
struct ShuffleWS : NamedCurrency<ShuffleWS> {};
struct ThrowOut : NamedCurrency<ThrowOut> {};
struct TubeWS : NamedCurrency<TubeWS> {};
struct UndoWS : NamedCurrency<UndoWS> {};
