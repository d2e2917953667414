#include "engine/views/BackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/views/Drawer.h"
#include "engine/views/Popup.h"
#include "engine/views/View.h"

inline namespace engine {

void BackButton::Dispatch() {
    if (!Input::BackPressed()) return;

    // A popup shields what lies under it, also while it animates or when it has no answer of its own.
    if (Popups::AnyVisible()) {
        const Ref<Popup> top = Popups::Visible().back();
        if (top->IsShown()) top->PressBack();
        return;
    }
    for (const Ref<Drawer>& drawer : World::FindAll<Drawer>()) {
        if (drawer->PressBack()) return;
    }
    const std::vector<Ref<View>>& views = View::Visible();
    const auto answers = [](const Ref<View>& view) { return view->IsShown() && view->onBack.HasHandlers(); };
    const auto newest = std::find_if(views.rbegin(), views.rend(), answers);
    if (newest != views.rend()) (*newest)->onBack();
}

} // namespace engine
