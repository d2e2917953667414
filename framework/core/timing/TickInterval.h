// Ticks every so many seconds of real time while it is enabled, the first time on its first frame.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class TickInterval : public Component {
public:
    // Since the last tick.
    float TimeEslaped() const;

    // Enables it, with a whole interval to the next tick. A pause stays on record.
    void Restart();
    void Pause();
    // The next tick is put off by the length of the pause.
    void Resume();
    bool Paused() const { return paused; }
    double PausedTime() const { return pausedTime; }

    void Describe(Fields& f) override;

    float interval = 1;
    Event<> onTick;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BeginInterval();

    double nextTickTime = 0;
    double lastTickTime = 0;
    double pausedTime = 0;
    bool paused = false;
};

} // namespace zelto
