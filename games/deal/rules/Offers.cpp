/*
 * Prices the banker's side from the values still closed: a share of their mean that grows with
 * each offer, a small random spread, a cash-out price and the odds on a counter offer. No state is
 * kept between calls.
 */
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
    // The mean is rounded down, and an empty list gives 0 instead of a division by zero.
    const int64_t mean = Sum(valuesInPlay) / std::max(Count(valuesInPlay), 1);
    // With a mean of 300, two offers made and a divisor of 10, this is 300 * 3 / 10 = 90.
    return Saturate<int>(mean * (offersMade + 1) / GameDefine::BoardOf(type).offerDivisor);
}

int CalculateOfferMoney(std::span<const int> valuesInPlay, int offersMade, DealModeType type, RandomStream& random) {
    const int64_t offer = BaseOffer(valuesInPlay, offersMade, type);
    // An offer of 10000 moves by up to 200; one under 50 doesn't move.
    const int64_t spread = offer / SpreadDivisor;
    return Saturate<int>(offer + random.Range(-spread, spread));
}

float AverageValue(std::span<const int> valuesInPlay) {
    return static_cast<float>(Sum(valuesInPlay)) / static_cast<float>(valuesInPlay.size());
}

int CashOutOffer(float average, float multiplier) {
    return std::max(RoundToInt(average * multiplier), 1);
}

int CounterOffer(int bankOffer, float percentMore) {
    return RoundToInt((percentMore / 100 + 1) * static_cast<float>(bankOffer));
}

float AcceptanceChance(int counterOffer, int originalOffer) {
    // 112 against 100 is 1.12, so the chance is 0.6.
    const float ratio = static_cast<float>(counterOffer) / static_cast<float>(std::max(originalOffer, 1));
    if (ratio <= 1.1f) return 0.8f;
    if (ratio <= 1.15f) return 0.6f;
    return ratio <= 1.2f ? 0.4f : 0.2f;
}

bool DecideBankAcceptance(int counterOffer, int originalOffer, RandomStream& random) {
    return random.Range(0.0f, 1.0f) < AcceptanceChance(counterOffer, originalOffer);
}
