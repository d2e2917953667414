// What views, popups and drawers share: being shown and hidden with an animation, and the four notifications.
//
// A show makes the node active at once, but unseen. Its notification and its animation wait for the next start hooks,
// so that whoever asked for it can still set fields.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Signal.h"
#include "engine/views/Transition.h"

inline namespace engine {

class CanvasGroup;

enum class Pace { Animated, Instant };

class Presentable : public Component {
public:
    // For the frame loop, right after the start hooks.
    static void BeginPendingShows();

    bool IsHidden() const { return state == State::Hidden; }
    bool IsShowing() const { return state == State::Pending || state == State::Showing; }
    // Its show animation is over, and its hide has not begun.
    bool IsShown() const { return state == State::Shown; }
    bool IsHiding() const { return state == State::Hiding || (state == State::Pending && hideOnceBegun); }

    // Changes count from the next show or hide on.
    Transition& ShowTransition() { return show; }
    Transition& HideTransition() { return hide; }

    // The node that is animated: the authored one, or else the child "Container", or else its own.
    Node& Container() const;
    Ref<CanvasGroup> ContainerGroup() const;

    void Describe(Fields& f) override;

    Signal<> onShowStart;
    Signal<> onShowFinish;
    Signal<> onHideStart;
    Signal<> onHideFinish;
    // The back button was pressed while this was on top.
    Signal<> onBack;

protected:
    Presentable(Transition show, Transition hide);

    // Both do nothing when it is already there or on its way.
    void Present(Pace pace);
    void Dismiss(Pace pace);
    // Runs the show again, also when it is already shown.
    void Replay(Pace pace);
    // Leaves it active, but neither seen nor touched until it is shown.
    void Veil();
    // Veils it now and switches it off after the start hooks, unless it is shown by then. No notification is raised.
    void PutAwayAfterStart();

    // The node that is switched on and off.
    virtual Node& Body() const { return GetNode(); }
    // Off: its controls take no touches while it shows either, as while it hides.
    bool touchedWhileShowing = true;
    virtual void OnShown() {}
    // These run before and after onHideFinish, whose handlers may have shown it again.
    virtual void OnHidden() {}
    virtual void PutAway();

private:
    enum class State { Hidden, Pending, Showing, Shown, Hiding };

    void BeginShow();
    void FinishShow();
    void FinishHide();
    void Unveil();
    // While it hides (and, unless it is touched while showing, while it shows), its controls take no touches, which
    // still end on it rather than on what lies beneath.
    void Disarm();
    void Rearm();
    void Animate(const Transition& transition, Transition::Direction direction, Pace pace,
                 void (Presentable::*finish)());
    void RestorePose();

    Ref<Node> container;
    // A backdrop that only fades.
    Ref<Node> overlay;
    Transition show;
    Transition hide;

    State state = State::Hidden;
    Pace pendingPace = Pace::Animated;
    bool hideOnceBegun = false;
    bool veiled = false;
    bool disarmed = false;
    // What the group allowed before the hide.
    bool wasInteractable = true;
    Tween animation;
    // Where the container belongs, while an animation has it elsewhere.
    std::optional<Placement> rest;
};

} // namespace engine
