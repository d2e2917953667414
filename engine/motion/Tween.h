// A cheap handle to one motion, sequence or delayed call, which plays from the moment it is made:
//
//     co_await Tween::Scale(node, 1.2f, 0.1f).Ease(Ease::OutBack).Then(Tween::Fade(label, 0, 0.2f));
//
// A tween ends silently with its node, component or owner. An empty or ended handle is safe to use and does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/async/Waits.h"
#include "engine/core/maths/Color.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/motion/tweens/Route.h"
#include "engine/motion/tweens/TweenTarget.h"
#include "engine/motion/tweens/Wobble.h"

inline namespace engine {

class Curve;
class Playback;
class Timeline;

// An incremental loop goes on from where the last one ended.
enum class LoopKind { Restart, Yoyo, Incremental };
// The shortest way round, or through every degree between the two angles.
enum class Turn { Shortest, Beyond360 };

class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // Values. The setter belongs to the owner.

    static Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Int(Owner owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set);
    static Tween Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
    static Tween Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set);
    // Reads its start when it begins, after any delay, as all the tweens below do.
    static Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

    // Nodes. Move, Rotate, Jump and Path are in the world; Anchor means the anchored position.

    static Tween Move(const TweenTarget& target, Vec3 to, float seconds);
    static Tween MoveX(const TweenTarget& target, float to, float seconds);
    static Tween MoveY(const TweenTarget& target, float to, float seconds);
    static Tween MoveZ(const TweenTarget& target, float to, float seconds);
    static Tween LocalMove(const TweenTarget& target, Vec3 to, float seconds);
    static Tween LocalMoveX(const TweenTarget& target, float to, float seconds);
    static Tween LocalMoveY(const TweenTarget& target, float to, float seconds);
    static Tween LocalMoveZ(const TweenTarget& target, float to, float seconds);
    static Tween AnchorMove(const TweenTarget& target, Vec2 to, float seconds);
    static Tween AnchorMoveX(const TweenTarget& target, float to, float seconds);
    static Tween AnchorMoveY(const TweenTarget& target, float to, float seconds);
    static Tween SizeDelta(const TweenTarget& target, Vec2 to, float seconds);
    static Tween Scale(const TweenTarget& target, Vec3 to, float seconds);
    static Tween Scale(const TweenTarget& target, float to, float seconds);
    static Tween ScaleX(const TweenTarget& target, float to, float seconds);
    static Tween ScaleY(const TweenTarget& target, float to, float seconds);
    static Tween Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

    // These take a graphic, a canvas group or an animator; given a node, the first of them on it.
    static Tween Fade(const TweenTarget& target, float alpha, float seconds);
    static Tween Tint(const TweenTarget& target, Color to, float seconds);

    // These swing around the local pose and end on it.
    static Tween PunchPosition(const TweenTarget& target, Vec3 strength, float seconds, Punch punch = {});
    static Tween PunchRotation(const TweenTarget& target, Vec3 strength, float seconds, Punch punch = {});
    static Tween PunchScale(const TweenTarget& target, Vec3 strength, float seconds, Punch punch = {});
    static Tween ShakePosition(const TweenTarget& target, Vec3 strength, float seconds, Shake shake = {});
    static Tween ShakeRotation(const TweenTarget& target, Vec3 strength, float seconds, Shake shake = {});
    static Tween ShakeScale(const TweenTarget& target, Vec3 strength, float seconds, Shake shake = {});

    static Tween Jump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds, Vec3 up = {0, 1, 0});
    static Tween LocalJump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds);
    // From where the node stands, through the points.
    static Tween Path(const TweenTarget& target, std::vector<Vec3> points, float seconds,
                      PathShape shape = PathShape::CatmullRom);
    static Tween LocalPath(const TweenTarget& target, std::vector<Vec3> points, float seconds,
                           PathShape shape = PathShape::CatmullRom);

    // A delayed call, on unscaled time unless told .Scaled(). It has no target unless given one.
    static Tween Delay(Owner owner, float seconds, std::function<void()> call);

    // Sequences. A part is set up before it is added, and from then on follows its sequence, not its own handle.
    // On a single tween these give a new sequence that begins with it, and has its owner, target, id and clock.

    static Tween Sequence(Owner owner);
    Tween Then(const Tween& next) const;
    // Together with the part that Then added last.
    Tween With(const Tween& other) const;
    Tween Insert(float time, const Tween& other) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Owner owner, std::function<void()> call) const;
    Tween InsertCall(float time, Owner owner, std::function<void()> call) const;

    // Settings. The ease is out-quad unless set; sequences, punches, shakes and jumps are linear.

    Tween Ease(engine::Ease ease, float overshoot = DefaultOvershoot, float period = 0) const;
    Tween Ease(const Curve& curve) const;
    // Before the first loop only.
    Tween Delay(float seconds) const;
    // A yoyo counts each way as one loop.
    Tween Loops(int count, LoopKind loop = LoopKind::Restart) const;
    Tween Yoyo(int count = Forever) const { return Loops(count, LoopKind::Yoyo); }
    Tween Unscaled(bool unscaled = true) const;
    Tween Scaled() const { return Unscaled(false); }
    Tween Speed(float factor) const;
    // The end value is added to the start.
    Tween Relative(bool relative = true) const;
    Tween Id(std::string id) const;
    Tween Target(const TweenTarget& target) const;
    // Outlives its end, so that it can be restarted or played backwards.
    Tween Kept(bool kept = true) const;
    // For view, popup and stand-in animations: unscaled, and spared by KillAll.
    Tween EnginesOwn() const;

    // Callbacks. Each replaces the one set before.

    Tween OnStart(Owner owner, std::function<void()> call) const;
    Tween OnUpdate(Owner owner, std::function<void()> call) const;
    // After each loop, the last included. A delayed call keeps its function here, so Loops repeats it.
    Tween OnLoop(Owner owner, std::function<void()> call) const;
    Tween OnComplete(Owner owner, std::function<void()> call) const;
    Tween OnComplete(Callback<> callback) const;
    // When it is killed, and also after it completes.
    Tween OnKill(Owner owner, std::function<void()> call) const;

    // Control.

    Tween Pause() const;
    Tween Play() const;
    void PlayForwards() const;
    void PlayBackwards() const;
    // From the start, delay included.
    void Restart() const;
    // To the start, paused.
    void Rewind() const;
    // Seconds after the delay. Runs no callbacks.
    void GoTo(float seconds) const;
    // Jumps to the end and runs its own callbacks, and those inside a sequence on request. An endless tween ignores it.
    void Complete(bool withInnerCalls = false) const;
    void Kill(bool complete = false) const;

    // A tween's target is the node, component or owner that it was given. A node is also the target of whatever moves,
    // turns or scales it through one of its components. The parts of a sequence go with their sequence only.
    static void Kill(const TweenTarget& target, bool complete = false);
    static void KillId(std::string_view id, bool complete = false);
    // Spares App's tweens and the engine's own.
    static void KillAll(bool complete = false);
    static std::vector<Tween> Of(const TweenTarget& target);
    static std::vector<Tween> WithId(std::string_view id);

    // Not killed, and not ended unless it is kept.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Leaves the delay out and counts every loop.
    float Duration() const;

    // Resumes when it completes or is killed.
    Wait operator co_await() const;

private:
    friend class TweenPlayer;

    explicit Tween(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

    template <class Change>
    Tween Set(Change change) const;
    template <class Add>
    Tween Extend(const Tween& part, Add add) const;

    std::shared_ptr<Playback> playback;
};

} // namespace engine
