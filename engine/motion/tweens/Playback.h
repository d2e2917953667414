// The clockwork behind a Tween handle: delay, loops, ease and callbacks around something that can be posed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/motion/Tween.h"

inline namespace engine {

// How a tween reads and writes its values.
struct ValueOptions {
    bool relative = false;
};

class Playback {
public:
    // Frame lengths don't add up exactly; without this, one second at 60 frames a second could take 61.
    static constexpr double Tolerance = 1e-5;

    struct Settings {
        Owner target;
        // The node that it moves, when the target is a component.
        Owner movedNode;
        std::string id;
        // Empty is linear.
        std::function<float(float)> ease;
        float delay = 0;
        int loops = 1;
        LoopKind loop = LoopKind::Restart;
        float speed = 1;
        bool unscaled = false;
        bool enginesOwn = false;
        bool kept = false;
        ValueOptions values;
        Callback<> onStart, onUpdate, onLoop, onComplete, onKill;
    };

    // Which callbacks a move runs: none, the tween's own, or those inside a sequence as well.
    enum class Calls { None, Own, All };

    Playback(Owner owner, float length);
    virtual ~Playback() = default;

    // One frame of playing.
    void Advance();
    // The position counts from before the delay.
    void MoveTo(double position, Calls calls);
    // Back to the starting pose, with every callback armed again.
    void Rewind();
    void Complete(Calls calls);
    void Kill();
    // Lets go of what the callbacks captured, which may include this tween's own handle.
    virtual void Release();

    const Owner& GetOwner() const { return owner; }
    bool IsActive() const { return !killed && owner.IsAlive(); }
    bool IsComplete() const { return complete; }
    bool IsEndless() const { return settings.loops < 0; }
    double Position() const { return position; }
    // Of one loop, and of the delay and all loops.
    float Length() const { return length; }
    double TotalLength() const;

    Settings settings;
    bool paused = false;
    bool backwards = false;
    // A sequence drives it, so the frame loop doesn't.
    bool nested = false;

protected:
    // Runs once, when the delay is first over.
    virtual void Begin() {}
    // The progress is eased, so it may leave 0..1.
    virtual void Pose(float progress, Calls calls) {}
    virtual void PoseAtStart() { Pose(0, Calls::None); }

    // Changes when a callback moves or kills the tween, which makes the move that ran the callback out of date.
    int Revision() const { return revision; }
    void Lengthen(float atLeast);

private:
    void Move(double to, Calls calls);
    void FinishLoop(Calls calls);
    void PoseInLoop(float share, Calls calls);
    void EndIfComplete();

    Owner owner;
    float length;
    double position = 0;
    int currentLoop = 0;
    int revision = 0;
    bool begun = false;
    bool underWay = false;
    bool complete = false;
    bool killed = false;
};

} // namespace engine
