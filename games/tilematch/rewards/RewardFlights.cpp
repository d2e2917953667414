/*
 * Moves reward units to their target and turns each landing into an event for the matching
 * counter. The flight ends in Land, then Arrived picks the event by `animAction`. The mode classes
 * at the end differ in the shell whose updater hears about items.
 */
#include "games/tilematch/rewards/RewardFlights.h"

#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/widgets/HomeButtons.h"

namespace tilematch::rewards {

// Two overlapping pops raise the count to 2; the first to end leaves 1 and skips its `doneAll`,
// the second reaches 0 and runs its own. A null node runs neither callback.
void AnimCustomConfig::ButtonAnimHandler(const Ref<Node>& node, std::function<void()> doneAll,
                                         std::function<void()> done) {
    if (!node) return;
    ++animCount;
    node->SetLocalScale(Vec3(1, 1, 0));
    // The count belongs to the app: a pop whose node goes away still ends.
    Tween::Scale(node, 1.2f, 0.2f)
        .Then(Tween::Scale(node, 1.0f, 0.3f))
        .OnComplete(App, [doneAll = std::move(doneAll), done = std::move(done)] {
            // Drops before `done` runs, so a `done` that starts another pop lifts the count again
            // and holds `doneAll` back.
            --animCount;
            if (done) done();
            if (animCount == 0 && doneAll) doneAll();
        });
}

void AnimCustomConfig::Describe(Fields& f) {
    AnimExploseConfig::Describe(f);
    f.Optional("animAction", animAction);
}

void AnimCustomConfig::FlyToTarget(const Ref<Node>& unit, float duration) {
    // With nowhere to fly, the unit lands at once and still signals, so the counter is not left
    // waiting.
    if (!target) {
        Land(unit);
        return Arrived();
    }
    Tween::Move(unit, Canvas::MatchPosition(*target, *unit), duration)
        .Ease(Ease::InSine)
        .OnComplete(this, [this, unit] {
            Land(unit);
            Arrived();
        });
}

void AnimCustomConfig::Arrived() const {
    if (!listening) return;
    shell::UserDataUpdater* updater = events.itemsOf ? shell::UpdaterOf(*events.itemsOf) : nullptr;
    Event<>* event = animAction == AnimAction::Coin           ? events.coin
                     : animAction == AnimAction::LiveInfinity ? events.liveInfinity
                     : updater                                ? &updater->onItemsCollectDone
                                                              : nullptr;
    if (event && event->HasHandlers()) (*event)();
}

} // namespace tilematch::rewards

namespace Match3 {

// The braces fill ArrivalEvents by position: shell, infinite lives, coin. The last two share a
// type, so swapping them would compile and signal the wrong counter.
AnimCustomConfig::AnimCustomConfig()
    : tilematch::rewards::AnimCustomConfig(
          {&tilematch::kMatch3Shell, &SetInfinityLive::onSetInfinityLive, &UICoinButton::onCoinAnimDone}) {}

REGISTER_CLASS(AnimCustomConfig);

} // namespace Match3

namespace Ziriz2 {

AnimCustomConfig::AnimCustomConfig()
    : tilematch::rewards::AnimCustomConfig(
          {&tilematch::kZiriz2Shell, &SetInfinityLive::onSetInfinityLive, &UICoinButton::onCoinAnimDone}) {}

REGISTER_CLASS(AnimCustomConfig);

} // namespace Ziriz2
