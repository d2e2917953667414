/*
 * Moves a body through hidden, pending, showing, shown and hiding. Present and Replay only put a
 * show on the `pending` list; BeginPendingShows starts it later, and the end of each animation
 * calls FinishShow or FinishHide. Dismiss may come at any point, even before a pending show has
 * begun. Meanwhile the body's CanvasGroup keeps it unseen (Veil) or unresponsive (Disarm), and
 * `rest` remembers where the container belongs.
 */
#include "engine/views/Presentable.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

std::vector<Ref<Presentable>> pending;

} // namespace

Presentable::Presentable(Transition show, Transition hide) : show(std::move(show)), hide(std::move(hide)) {}

void Presentable::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("container", container);
    f.Optional("overlay", overlay);
    f.Optional("show", show);
    f.Optional("hide", hide);
    f.Optional("onShowStart", onShowStart);
    f.Optional("onShowFinish", onShowFinish);
    f.Optional("onHideStart", onHideStart);
    f.Optional("onHideFinish", onHideFinish);
    f.Optional("onBack", onBack);
}

Node& Presentable::Container() const {
    const Ref<Node> found = container ? container : GetNode().FindChild("Container");
    return found ? *found : GetNode();
}

Ref<CanvasGroup> Presentable::ContainerGroup() const {
    return Container().GetOrAdd<CanvasGroup>();
}

void Presentable::BeginPendingShows() {
    // One that is asked for in here has not had its start hooks yet, and waits for the next frame.
    const std::vector<Ref<Presentable>> due = std::exchange(pending, {});
    for (const Ref<Presentable>& each : due) {
        // A hook of an earlier entry may have destroyed this one or queued it again.
        if (!each || std::ranges::find(pending, each) != pending.end()) continue;
        if (each->state == State::Pending) {
            RunGuarded(each, [&] { each->BeginShow(); });
        } else if (each->IsHidden()) {
            // Comes from PutAwayAfterStart, which left the body active but veiled until now.
            each->Body().SetActive(false);
        }
    }
}

void Presentable::Veil() {
    const Ref<CanvasGroup> group = Body().GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    veiled = true;
}

void Presentable::Unveil() {
    if (!std::exchange(veiled, false)) return;
    const Ref<CanvasGroup> group = Body().GetOrAdd<CanvasGroup>();
    group->SetAlpha(1);
    group->blocksRaycasts = true;
}

void Presentable::Disarm() {
    const Ref<CanvasGroup> group = Body().GetOrAdd<CanvasGroup>();
    // Only the first call records the old value. A dismissal during a disarmed show disarms again,
    // and would otherwise record false and leave the group dead after Rearm.
    if (!std::exchange(disarmed, true)) wasInteractable = group->interactable;
    group->interactable = false;
}

void Presentable::Rearm() {
    if (!std::exchange(disarmed, false)) return;
    if (const Ref<CanvasGroup> group = Body().Get<CanvasGroup>()) group->interactable = wasInteractable;
}

void Presentable::PutAwayAfterStart() {
    if (!IsHidden()) return;
    Veil();
    pending.emplace_back(this);
}

void Presentable::Present(Pace pace) {
    // The last test covers a body that was switched off from elsewhere while the state still says
    // shown.
    if (IsHidden() || IsHiding() || !Body().IsActiveSelf()) Replay(pace);
}

void Presentable::Replay(Pace pace) {
    // Every hide that has started also finishes, so that listeners see them in pairs.
    if (state == State::Hiding) animation.Kill(true);
    // Takes back a Dismiss made while the show was pending: the latest request wins.
    hideOnceBegun = false;
    Rearm();
    pendingPace = pace;
    // Already on the list, so only the pace changes.
    if (state == State::Pending) return;

    animation.Kill();
    RestorePose();
    // Veiled before the body is activated, so that it is not seen ahead of its show; one already
    // on screen stays visible.
    if (IsHidden()) Veil();
    state = State::Pending;
    pending.emplace_back(this);
    Body().SetActive(true);
}

void Presentable::BeginShow() {
    state = State::Showing;
    Unveil();
    if (!touchedWhileShowing) Disarm();
    const bool wasDismissed = std::exchange(hideOnceBegun, false);
    onShowStart();
    // A listener may have dismissed or replayed it, and that must not be animated over.
    if (state != State::Showing) return;
    // Dismissed while pending: listeners get onShowStart, onHideStart and onHideFinish, but no
    // onShowFinish.
    if (wasDismissed) return Dismiss(Pace::Instant);
    Animate(show, Transition::Direction::In, pendingPace, &Presentable::FinishShow);
}

void Presentable::FinishShow() {
    state = State::Shown;
    // The next move measures the placement afresh, so a change made while shown is kept.
    rest.reset();
    Rearm();
    onShowFinish();
    // Skipped when a listener has just dismissed it, so a popup does not start its auto-hide.
    if (IsShown()) OnShown();
}

void Presentable::Dismiss(Pace pace) {
    if (state == State::Pending) {
        // Hide hooks count on the show hook having run.
        hideOnceBegun = true;
        Disarm();
    } else if (state == State::Hiding) {
        if (pace == Pace::Instant) animation.Complete();
    } else if (!IsHidden()) {
        animation.Kill();
        state = State::Hiding;
        Disarm();
        onHideStart();
        if (state == State::Hiding) Animate(hide, Transition::Direction::Out, pace, &Presentable::FinishHide);
    }
}

void Presentable::FinishHide() {
    state = State::Hidden;
    RestorePose();
    Rearm();
    // Ahead of the listeners, so that a popup has left Popups::Visible() by the time they look.
    OnHidden();
    onHideFinish();
    PutAway();
}

void Presentable::PutAway() {
    // A listener may have presented it again, and its body must then stay on.
    if (IsHidden()) Body().SetActive(false);
}

void Presentable::Animate(const Transition& transition, Transition::Direction direction, Pace pace,
                          void (Presentable::*finish)()) {
    // A hide that cuts into a show keeps the earlier measurement; the container is in mid-move by
    // then.
    if (!rest) rest = Container().GetPlacement();
    // Owned by the component but aimed at nothing, so that no game's kill leaves it half shown.
    animation = Tween::Sequence(this).EnginesOwn().Target(nullptr).OnComplete({this, finish});
    transition.AddTo(animation, Container(), *rest, direction);
    if (overlay) Transition::Fade(transition.duration).AddTo(animation, *overlay, {}, direction);
    // Completes through a copy, since `finish` runs inside and a listener there may assign
    // `animation` anew.
    if (pace == Pace::Instant || animation.Duration() <= 0) Tween(animation).Complete();
}

void Presentable::RestorePose() {
    if (!rest) return;
    // After a show cut short by a hide, both transitions have moved the container.
    show.Restore(Container(), *rest);
    hide.Restore(Container(), *rest);
    rest.reset();
}

} // namespace engine
