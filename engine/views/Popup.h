// The root of a "NAME.popup.yaml" template. Popups makes the copies; each is shown once and destroyed when it has
// hidden, unless the template says `keep: true`.
#pragma once

#include <string>

#include "engine/views/Popups.h"
#include "engine/views/Presentable.h"

inline namespace engine {

enum class Queueing { Queued, AtOnce };

class Popup : public Presentable {
public:
    Popup();

    // The name that it was asked for by.
    const std::string& Name() const { return name; }

    void Show(Queueing queueing, Pace pace = Pace::Animated);
    // One that is still waiting for its turn leaves the queue, and raises the two hide notifications only.
    void Hide(Pace pace = Pace::Animated);
    // Hides it this many unscaled seconds after its show has finished.
    void SetAutoHide(float seconds);
    // The popup's own answer to the back key; without one, what its close control does, when it has a usable one.
    void PressBack();

    void Describe(Fields& f) override;

private:
    friend class Popups;

    void OnDestroy() override;
    void OnShown() override;
    void OnHidden() override;
    void PutAway() override;

    void HideAnimated() { Hide(); }
    void PressCloseControl();
    void TakeTurn();

    bool keep = false;
    bool hideOnBack = false;
    // Its template comes through Popups::resolver.
    bool onDemand = false;
    std::optional<float> autoHide;

    std::string name;
    const Document* origin = nullptr;
    // From being handed out until it has hidden.
    bool inUse = false;
    Pace showPace = Pace::Animated;
    Tween autoHideCall;
};

} // namespace engine
