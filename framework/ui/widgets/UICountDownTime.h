// A label that counts real seconds down, on the ticks of the TickInterval beside it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/hooks/UIHooks.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class TickInterval;

class UICountDownTime : public Component, public ICountdown {
public:
    void StartWithDuration(float duration) override;
    // What is left.
    float Seconds() const { return seconds; }
    // One is added if its node has none.
    TickInterval& GetTickInterval() const;

    void Describe(Fields& f) override;

    // One tick after it has shown zero.
    Event<> onEndCountdown;
    // Each tick of a running count, once the seconds left have been lowered and shown.
    Event<> onTimeUpdate;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual std::string ToTimeFormat(float time) const;

    // Its own node's unless given.
    Ref<Label> timeText;

private:
    void OnTick();
    void ShowTime() const;

    bool counting = false;
    float seconds = 0;
};

} // namespace zelto
