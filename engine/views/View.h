// A screen, known by its category and name. It is inactive while hidden; one that is authored active is created and
// started first. Navigation shows and hides most views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/views/Presentable.h"

inline namespace engine {

class View : public Presentable {
public:
    View();

    // Hidden ones too. The id is "Category/Name".
    static std::vector<Ref<View>> FindAll(std::string_view id);
    // In the order in which they were shown. A view leaves the list when it has hidden.
    static const std::vector<Ref<View>>& Visible();

    const std::string& Category() const { return category; }
    const std::string& Name() const { return name; }
    std::string Id() const { return category + "/" + name; }

    void Show(Pace pace = Pace::Animated);
    // Runs the show and its notifications even if it is on screen already.
    void ShowAgain();
    void Hide(Pace pace = Pace::Animated) { Dismiss(pace); }

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnDestroy() override { OnHidden(); }
    void OnHidden() override;

    void ShowAnimated() { Show(); }
    void HideAnimated() { Hide(); }
    void JoinVisible();

    std::string category;
    std::string name;
    // For a view that no route names.
    bool startShown = false;
};

} // namespace engine
