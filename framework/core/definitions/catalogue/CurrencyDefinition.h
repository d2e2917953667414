// A currency, an amount of one, and the rate between two.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseDetail.h"

namespace zelto {

enum class CurrencyType { Hard, Soft };
enum class NumericType { Number, BigNumber };

struct CurrencyDefinition : BaseDefinition {
    // The ids of the two currencies that an empty catalogue is given. Saves hold them.
    static constexpr int kCash = 1001;
    static constexpr int kCoin = 1002;

    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    CurrencyType type = CurrencyType::Hard;
    NumericType numericType = NumericType::Number;
    Sprite icon;
    Sprite bigIcon;
    int initialValue = 0;
    double maxValue = 99'999'999;
    std::string description;
    bool growOverTime = false; // gains growValue every growPeriod seconds, up to growMaxValue
    int growValue = 1;
    int growMaxValue = 20;
    int growPeriod = 600;
    bool sync = true; // mirrored to the cloud document
};

struct CurrencyDetail : BaseDetail<CurrencyDefinition> {
    using BaseDetail::BaseDetail;
    void Describe(Fields& f) override;
    const CurrencyDefinition* GetDefinition(int wantedId) const override;

    int value = 0;
};

struct CurrencyExchange {
    void Describe(Fields& f);

    int srcCurrency = 0;
    int destCurrency = 0;
    int srcValue = 1;
    int destValue = 1;
};

} // namespace zelto
