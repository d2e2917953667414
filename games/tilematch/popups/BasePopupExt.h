// The matching modes' thin popup base: a list of close buttons that all run one close handler, which a popup may
// override, and touches that follow the animations, on once the show is over and off as soon as the hide begins.
// Its companion turns a popup's show into a plain fade.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
}

namespace tilematch::popups {

class BasePopupExtBase : public zelto::BasePopup {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Button>> listCloseButton;

protected:
    // Each mode names it its own way; it hides the popup.
    virtual void CloseHandler() { Hide(); }
    void OnStart() override;
    void OnShowDone() override;
    void OnWillHide() override;

private:
    void SetTouchable(bool on);
};

// Show by fade alone, from alpha 0; `fadeSeconds` replaces the authored duration when it is given.
void FadeOnlyShow(Component& popup, std::optional<float> fadeSeconds);

} // namespace tilematch::popups

namespace Match3 {

class BasePopupExt : public tilematch::popups::BasePopupExtBase {
public:
    void Describe(Fields& f) override;
    virtual void OnCloseButtonClick() { Hide(); }

protected:
    void CloseHandler() final { OnCloseButtonClick(); }
};

// Keeps the authored fade duration.
class AnimBasePopupExt : public Component {
    void OnCreate() override { tilematch::popups::FadeOnlyShow(*this, std::nullopt); }
};

} // namespace Match3

namespace Ziriz2 {

class BasePopupExt : public tilematch::popups::BasePopupExtBase {
public:
    void Describe(Fields& f) override;
    virtual void OnCloseButtonTap() { Hide(); }

protected:
    void CloseHandler() final { OnCloseButtonTap(); }
};

// Half a second of fade.
class AnimBasePopupExt : public Component {
    void OnCreate() override { tilematch::popups::FadeOnlyShow(*this, 0.5f); }
};

} // namespace Ziriz2
