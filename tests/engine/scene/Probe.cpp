/*
 * Opens the probe's fields and its action to content, and keeps the history of hooks.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(Probe);

void Probe::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("partner", partner);
    f.Optional("onPoke", onPoke);
    f.Optional("number", number);
    f.Optional("text", text);
    f.Optional("hidesIn", hidesIn);
    f.Optional("throwsIn", throwsIn);
    f.Action("SetNumber", &Probe::SetNumber);
}

void Probe::Note(const std::string& hook) {
    // Noted before the checks below, so a hook that hides or throws still shows.
    history.push_back(GetNode().Name() + "." + hook);
    if (hook == hidesIn) SetActive(false);
    if (hook == throwsIn) throw std::runtime_error("thrown in " + hook);
}
