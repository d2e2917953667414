// A canvas whose units are screen pixels, and a finger to touch it with.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "tests/support/Harness.h"

class UiFixture : public testing::Test, public Object {
protected:
    // The screen size comes before the canvas and makes the centre 540, 960, the value of middle.
    UiFixture() {
        Screen::FitToWindow(1080, 1920);
        canvas = Build("{name: Canvas, Canvas: {}}");
    }

    // Runs frames before returning, so the layout is in place when a test measures or touches the
    // node.
    Ref<Node> Show(const std::string& yaml) {
        const Ref<Node> node = Build(yaml, canvas);
        RunFrames();
        return node;
    }

    // The path must name an existing node, since the result is dereferenced at once.
    Node& Find(std::string_view path) const { return *canvas->FindDescendant(path); }
    Vec2 CentreOf(std::string_view path) const { return Canvas::ScreenRect(Find(path)).Centre(); }

    // Posting alone only queues the action, and the frames deliver it. Calls in a row are thus
    // seen as separate moments, which hover and drag depend on.
    static void Finger(FingerAction action, Vec2 at, int finger = 0) {
        Input::Post(FingerInput{action, at, finger});
        RunFrames();
    }

    static void Tap(Vec2 at) {
        Finger(FingerAction::Down, at);
        Finger(FingerAction::Up, at);
    }

    // Leaves the finger down.
    static void Drag(Vec2 from, Vec2 by) {
        // Equal steps, so a drag by 300 moves 30 at a time. The last step lands exactly on the
        // target.
        constexpr int Steps = 10;
        Finger(FingerAction::Down, from);
        for (int step = 1; step <= Steps; ++step)
            Finger(FingerAction::Move, from + by * static_cast<float>(step) / static_cast<float>(Steps));
    }

    // Both halves of the key press are queued before frames run.
    static void Press(Key key) {
        Input::Post(KeyInput{key, true});
        Input::Post(KeyInput{key, false});
        RunFrames();
    }

    const Vec2 middle{540, 960};
    Ref<Node> canvas;
};
