/*
 * Keeps a growing match multiplier, its running total for the average, and the tween that drains
 * the bar. Reset starts a level, Match counts, and Play, Pause and Resume act only on a drain that
 * exists. The drain's end resets the multiplier but leaves the totals, so the average still covers
 * the whole level.
 */
#include "games/tilematch/screens/StarBoost.h"

#include <fmt/format.h>

#include "framework/services/analytics/TrackingManager.h"
#include "games/tilematch/config/MatchSettings.h"

namespace tilematch {

// Upper bounds are inclusive: 5 gives upTo5 and 6 gives upTo10.
float StarBoostBands::For(int value) const {
    if (value <= 5) return upTo5;
    if (value <= 10) return upTo10;
    if (value <= 15) return upTo15;
    if (value <= 99) return upTo99;
    return above99;
}

StarBoostBands StarBoostBands::Read(const MatchSettings& settings,
                                    const std::function<double(std::string_view, double)>& remote) {
    const auto read = [&remote](std::string_view key, float fallback) {
        return static_cast<float>(remote(key, fallback));
    };
    return {
        .upTo5 = read("time_combo_1_5", settings.starBoostDuration_1to5),
        .upTo10 = read("time_combo_6_10", settings.starBoostDuration_6to10),
        .upTo15 = read("time_combo_11_15", settings.starBoostDuration_11to15),
        .upTo99 = read("time_combo_16_99", settings.starBoostDuration_16to99),
        .above99 = settings.starBoostDuration_99toInf,
        .refill = settings.resetStarBoostDuration,
    };
}

// Matches at x1, x2 and x3 give 6 / 3 = 2.
float StarBoost::Average() const {
    return matches == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(matches);
}

void StarBoost::Reset(const Ref<Node>& bar) {
    drain.Kill();
    drain = {};
    multiplier = 1;
    sum = 0;
    matches = 0;
    // Moved left by its own width, the bar counts as empty; x = 0 is full. Its height is kept.
    if (bar) bar->SetAnchoredPosition({-bar->Size().x, bar->AnchoredPosition().y});
}

// The sum takes the multiplier before it rises, so the first match after a reset counts 1.
void StarBoost::Match() {
    sum += multiplier;
    ++matches;
    ++multiplier;
}

void StarBoost::Play() {
    if (drain) drain.Play();
}

void StarBoost::Pause() {
    if (drain) drain.Pause();
}

void StarBoost::Resume(Owner owner, bool& continued, const Ref<Node>& bar, const StarBoostBands& bands,
                       std::function<void()> onEmpty) {
    // Without a drain `continued` is left set, as it is cleared only further down.
    if (!drain) return;
    if (!continued) {
        drain.Play();
        return;
    }
    continued = false;
    drain.Kill();
    if (!bar) return;
    const float width = bar->Size().x;
    // The band is chosen now, from the current multiplier: at x7 the bar refills over `refill`
    // seconds and then drains over upTo10. Matches made during the drain don't change its length.
    drain = Tween::AnchorMoveX(bar, 0, bands.refill)
                .Then(Tween::AnchorMoveX(bar, -width, bands.For(multiplier)))
                .OnComplete(owner, [this, onEmpty = std::move(onEmpty)] {
                    // Cleared before `onEmpty`, so the callback finds no drain and a multiplier of
                    // 1, and can refresh the display from that.
                    drain = {};
                    multiplier = 1;
                    if (onEmpty) onEmpty();
                });
}

void StarBoost::SendLevelEnd(int level, int secondsUsed, bool dailyPuzzle) const {
    zelto::tracking::TrackingManager::SendEvent(fmt::format("time_{}", level),
                                                {{"action", std::to_string(secondsUsed)}});
    // The daily puzzle reports its time only. An average of 2 is sent as "2.00".
    if (dailyPuzzle) return;
    zelto::tracking::TrackingManager::SendEvent(fmt::format("level_{}_combo", level),
                                                {{"action", fmt::format("{:.2f}", Average())}});
}

} // namespace tilematch
