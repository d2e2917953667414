#include "games/deal/rules/Offers.h"

#include <numeric>

#include "engine/core/maths/Numbers.h"
#include "games/deal/rules/GameDefine.h"

namespace {

constexpr int SpreadDivisor = 50;

int64_t Sum(std::span<const int> values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

} // namespace

int BaseOffer(std::span<const int> valuesInPlay, int offersMade, DealModeType type) {
    const int64_t mean = Sum(valuesInPlay) / std::max(Count(valuesInPlay), 1);
    return Saturate<int>(mean * (offersMade + 1) / GameDefine::BoardOf(type).offerDivisor);
}

int CalculateOfferMoney(std::span<const int> valuesInPlay, int offersMade, DealModeType type, RandomStream& random) {
    const int64_t offer = BaseOffer(valuesInPlay, offersMade, type);
    const int64_t spread = offer / SpreadDivisor;
    return Saturate<int>(offer + random.Range(-spread, spread));
}

float AverageValue(std::span<const int> valuesInPlay) {
    return static_cast<float>(Sum(valuesInPlay)) / static_cast<float>(valuesInPlay.size());
}

int CashOutOffer(float average, float multiplier) {
    return std::max(RoundToInt(average * multiplier), 1);
}
