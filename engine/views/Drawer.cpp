/*
 * Gives Presentable a name to be found by and an answer to the back press; by default it slides
 * from the top.
 */
#include "engine/views/Drawer.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"

inline namespace engine {

REGISTER_CLASS(Drawer);

Drawer::Drawer()
    : Presentable(Transition::Slide(0.35f, "top", Ease::OutCubic), Transition::Slide(0.25f, "top", Ease::InCubic)) {}

void Drawer::Describe(Fields& f) {
    Presentable::Describe(f);
    f.Required("name", name);
    f.Optional("closeOnBack", closeOnBack);
    f.Action("Open", &Drawer::OpenAnimated);
    f.Action("Close", &Drawer::CloseAnimated);
}

void Drawer::Validate(Problems& problems) {
    // Container() falls back to the drawer's own node, and putting that away would switch off the
    // drawer itself, out of reach of Find.
    if (&Container() == &GetNode()) problems.Add("a drawer needs a container below it");
}

Ref<Drawer> Drawer::Find(std::string_view name) {
    for (const Ref<Drawer>& drawer : World::FindAll<Drawer>()) {
        if (drawer->name == name) return drawer;
    }
    return nullptr;
}

bool Drawer::PressBack() {
    // Declining lets BackButton go on to the next drawer or view.
    if (!IsShown() || !(closeOnBack || onBack.HasHandlers())) return false;
    onBack();
    if (closeOnBack) Close();
    return true;
}

} // namespace engine
