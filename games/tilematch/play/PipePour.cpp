/*
 * Builds one tween sequence for the pour and returns it to the caller. State that several steps
 * need, the bag's tween and the count of released items, sits in shared pointers held by the
 * callbacks, while the PourSound is held by reference and must outlive the sequence.
 */
#include "games/tilematch/play/PipePour.h"

#include <memory>

#include "engine/render/particles/Particles.h"
#include "games/tilematch/rules/Pile.h"

namespace tilematch {

Tween PourFromPipe(Owner owner, const PipePour& pour, Tween lower, PourSound& sound,
                   std::function<Ref<Sound>()> startSound, std::function<void(int)> release,
                   std::function<void()> done) {
    const Ref<Node> pipe = pour.pipe;
    // The pipe's first child is taken as the nozzle; a pipe without children pours without the
    // spin.
    const Ref<Node> nozzle = pipe->ChildCount() > 0 ? Ref<Node>(&pipe->Child(0)) : Ref<Node>{};
    // Filled only when the pour begins, yet the closing step has to reach it, hence the shared
    // pointer.
    const auto bagTween = std::make_shared<Tween>();
    Tween sequence = Tween::Sequence(owner)
                         .ThenWait(0.5f)
                         .Then(std::move(lower))
                         .ThenWait(0.5f)
                         .ThenCall(owner, [owner, pour, bagTween, &sound, startSound = std::move(startSound)] {
                             sound.Start(owner, startSound(), pour.seconds);
                             if (pour.effect) {
                                 if (const Ref<Particles> particles = pour.effect->Get<Particles>()) particles->Play();
                             }
                             if (pour.bag) {
                                 *bagTween = Tween::LocalMove(pour.bag, pour.bagTarget, pour.bagMoveDuration)
                                                 .Ease(Ease::InOutSine)
                                                 .Yoyo(Match3::BagTravels(pour.seconds, pour.bagMoveDuration));
                             }
                         });
    const auto released = std::make_shared<int>(0);
    const int n = pour.count;
    const Tween counter = Tween::Float(owner, 0, static_cast<float>(n), pour.seconds, [released, n, release](float t) {
        // A slow frame can pass several items at once: if 3 have left and 6 are due, items 3, 4
        // and 5 go now, in order and once each.
        const int due = Match3::ReleasedByCounter(t, n);
        while (*released < due) release((*released)++);
    });
    sequence = sequence.Then(counter);
    if (nozzle) {
        // Runs alongside the counter: a pour of 3 seconds turns 1080 degrees.
        sequence = sequence.With(Tween::LocalRotate(nozzle, nozzle->LocalEulerAngles() + Vec3(0, pour.seconds * 360, 0),
                                                    pour.seconds, Turn::Beyond360));
    }
    return sequence.ThenCall(owner, [bagTween] { bagTween->Kill(); })
        .ThenWait(0.5f)
        .ThenCall(owner, [done = std::move(done)] { done(); });
}

} // namespace tilematch
