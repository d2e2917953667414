/*
 * Keeps one list of the views on screen, beside the show and hide states that Presentable runs. A
 * view joins the list as soon as a show is asked for, before its animation begins, and leaves it
 * once hidden or destroyed. One that is still hiding is therefore listed.
 */
#include "engine/views/View.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/views/Navigation.h"

inline namespace engine {
namespace {

constexpr float FadeSeconds = 0.2f;

std::vector<Ref<View>> visible;

} // namespace

REGISTER_CLASS(View);

View::View() : Presentable(Transition::Fade(FadeSeconds), Transition::Fade(FadeSeconds)) {}

void View::Describe(Fields& f) {
    Presentable::Describe(f);
    f.Required("category", category);
    f.Required("name", name);
    f.Optional("startShown", startShown);
    f.Action("Show", &View::ShowAnimated);
    f.Action("Hide", &View::HideAnimated);
}

std::vector<Ref<View>> View::FindAll(std::string_view id) {
    std::vector<Ref<View>> views = World::FindAll<View>(Search::IncludeInactive);
    std::erase_if(views, [id](const Ref<View>& view) { return view->Id() != id; });
    return views;
}

const std::vector<Ref<View>>& View::Visible() {
    // A view that was shown under an inactive parent is never created, and so gets no destroy hook.
    std::erase(visible, Ref<View>());
    return visible;
}

void View::OnCreate() {
    // This wins over navigation, and skips the animation.
    if (startShown) {
        Show(Pace::Instant);
    } else if (Navigation::IsCurrent(Id())) {
        Show();
    } else {
        // A show that arrives before the start hooks are over still keeps the view active.
        PutAwayAfterStart();
    }
}

void View::Show(Pace pace) {
    Present(pace);
    JoinVisible();
}

void View::ShowAgain() {
    Replay(Pace::Animated);
    JoinVisible();
}

void View::JoinVisible() {
    // A view shown again while it hides is still listed, so it keeps its old place and isn't added
    // twice.
    if (std::ranges::count(visible, Ref<View>(this)) == 0) visible.emplace_back(this);
}

void View::OnHidden() {
    std::erase(visible, this);
}

} // namespace engine
