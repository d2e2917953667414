// A component that writes down its hooks.
#pragma once

#include "engine/core/text/Strings.h"
#include "engine/scene/Signal.h"
#include "tests/support/Harness.h"

class Probe : public Component {
public:
    void Describe(Fields& f) override;

    // What has happened since the last call.
    static std::string TakeHistory() { return Join(std::exchange(history, {}), " "); }

    Ref<Probe> partner;
    Signal<> onPoke;
    int number = 0;
    std::string text;
    // The hook in which it switches its node off, or throws.
    std::string hidesIn;
    std::string throwsIn;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void SetNumber(int value) { number = value; }
    void Note(const std::string& hook);

    static inline std::vector<std::string> history;
};
