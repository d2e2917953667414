/*
 * Ties the drawer's signals to overridable hooks and, with autoClose on, starts the timed close
 * once opening has finished.
 */
#include "framework/ui/popups/BaseDrawer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

void BaseDrawer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("autoClose", autoClose);
    f.Optional("closeAfter", closeAfter);
    f.Action("Close", &BaseDrawer::Close);
}

Ref<Drawer> BaseDrawer::Find(std::string_view name) {
    const Ref<Drawer> drawer = Drawer::Find(name);
    // This does not throw, so callers of Open and OpenWithParams must be ready for null.
    if (!drawer) Log::Error("Drawer {} does not exist!", name);
    return drawer;
}

void BaseDrawer::OnCreate() {
    Drawer& drawer = GetDrawer();
    drawer.onShowStart.Add(this, &BaseDrawer::OnOpen);
    drawer.onShowFinish.Add(this, &BaseDrawer::OnOpenFinished);
    drawer.onHideFinish.Add(this, &BaseDrawer::OnClose);
}

void BaseDrawer::Close() {
    GetDrawer().Close();
}

void BaseDrawer::OnOpenFinished() {
    // The time spent opening does not count towards closeAfter.
    if (autoClose) UpdateAutoClose();
}

void BaseDrawer::UpdateAutoClose() {
    // A game that kills all its tweens must not leave the drawer open for good.
    Tween::Delay(this, closeAfter, [this] {
        // Asked once per delay: a refusal starts no new one, so the drawer then stays open until
        // something else closes it.
        if (CheckWillClose()) Close();
    }).EnginesOwn();
}

} // namespace zelto
