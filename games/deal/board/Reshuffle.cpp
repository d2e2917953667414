/*
 * The numbers go dark while the cases slide to their common centre, and come back as the same set
 * of places is dealt out in random order.
 */
#include "games/deal/board/Reshuffle.h"

#include "engine/motion/Tween.h"
#include "games/deal/board/CaseInGame.h"

Routine C_DoShuffleAnim(std::vector<Ref<CaseInGame>> cases) {
    if (cases.empty()) co_return;

    std::vector<Vec3> places;
    Vec2 sum(0);
    for (const Ref<CaseInGame>& each : cases) {
        each->SetIndexShown(false);
        sum += Vec2(places.emplace_back(each->GetNode().Position()));
    }
    const Vec3 centroid(sum / static_cast<float>(cases.size()), places.front().z);
    Random::Rules().Shuffle(places);

    for (const Ref<CaseInGame>& each : cases) Tween::Move(each, centroid, 1);
    // Slightly longer than the 1-second move, so the gathering has ended before the spread begins.
    co_await Seconds(1.1f);
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i]->SetIndexShown(true);
        Tween::Move(cases[i], places[i], 1);
    }
    co_await Seconds(1.1f);
}
