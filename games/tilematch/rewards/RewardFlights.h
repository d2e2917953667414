// Rewards flying to their counters in both tile modes: the burst that signals each arrival to the counter it lands on,
// and the counter's pop.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/collecting/AnimExploseConfig.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::rewards {

enum class AnimAction : uint8_t { Items = 0, LiveInfinity = 1, Coin = 2 };

// The counters that answer an arrival, one event per action; an event nobody listens to is skipped. Items landing
// tell the currency bar updater of `itemsOf`, while its scene has one.
struct ArrivalEvents {
    const ShellMode* itemsOf = nullptr;
    Event<>* liveInfinity = nullptr;
    Event<>* coin = nullptr;
};

class AnimCustomConfig : public zelto::AnimExploseConfig {
public:
    // Scales the node from flat to 1.2 and back to 1. `doneAll` runs only for the pop that ends last among those
    // running together; `done` for each.
    static void ButtonAnimHandler(const Ref<Node>& node, std::function<void()> doneAll = {},
                                  std::function<void()> done = {});
    static int AnimCount() { return animCount; }

    void Describe(Fields& f) override;

    AnimAction animAction = AnimAction::Items;

protected:
    explicit AnimCustomConfig(const ArrivalEvents& events) : events(events) {}

    void OnEnable() override { listening = true; }
    void OnDisable() override { listening = false; }
    // Lands as the base does, then signals the arrival.
    void FlyToTarget(const Ref<Node>& unit, float duration) override;

private:
    void Arrived() const;

    ArrivalEvents events;
    bool listening = false;
    static inline int animCount = 0;
};

} // namespace tilematch::rewards

namespace Match3 {

// Each home's coin button (`widgets/HomeButtons.h`) pops as its coins land.
class AnimCustomConfig : public tilematch::rewards::AnimCustomConfig {
public:
    AnimCustomConfig();
};

} // namespace Match3

namespace Ziriz2 {

class AnimCustomConfig : public tilematch::rewards::AnimCustomConfig {
public:
    AnimCustomConfig();
};

} // namespace Ziriz2
