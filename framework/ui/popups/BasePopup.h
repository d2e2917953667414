// The base of every popup class. It stands beside the engine's Popup, on the root of a "NAME.popup.yaml".
//
// A subclass offers a static Show and takes its parameters in a public SetParams, of whatever types it likes:
//
//     Ref<InfoPopup> InfoPopup::Show(std::string_view content) {
//         return ShowWithParamsAndMethod<InfoPopup>("Info", PopupShowMethod::NO_QUEUE, content);
//     }
//     void InfoPopup::SetParams(std::string_view content) { infoText->SetText(content); }
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/views/Popup.h"

namespace zelto {

// QUEUE_EMPTY joins the queue once it has run empty.
enum class PopupShowMethod { QUEUE, NO_QUEUE, QUEUE_EMPTY };

// One show runs OnCreate, SetParams, any wait in the queue, OnShow, OnShowDone, then OnWillHide and OnHide. Overrides
// call the base's first.
class BasePopup : public Component {
public:
    // With its animation. Content calls it as `BasePopup.Hide`, or by the subclass's name.
    void Hide();

    void Describe(Fields& f) override;

    // Callers set it after showing the popup.
    Callback<> onHide;

protected:
    // These throw when no popup of that name has a T.
    template <class T = BasePopup>
    static Ref<T> Show(std::string_view name, PopupShowMethod showMethod = PopupShowMethod::QUEUE) {
        const Ref<T> popup = Create<T>(name);
        Present(*popup, showMethod);
        return popup;
    }

    template <class T, class... Params>
    static Ref<T> ShowWithParams(std::string_view name, Params&&... params) {
        return ShowWithParamsAndMethod<T>(name, PopupShowMethod::QUEUE, std::forward<Params>(params)...);
    }

    template <class T, class... Params>
    static Ref<T> ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod, Params&&... params) {
        const Ref<T> popup = Create<T>(name);
        popup->SetParams(std::forward<Params>(params)...);
        Present(*popup, showMethod);
        return popup;
    }

    Popup& GetPopup() const { return *Get<Popup>(); }

    void OnCreate() override;
    virtual void OnShow() {}
    virtual void OnShowDone() {}
    virtual void OnWillHide() {}
    virtual void OnHide() { onHide(); }

private:
    template <class T>
    static Ref<T> Create(std::string_view name) {
        return Require(Popups::Create<T>(name), name).template Get<T>();
    }

    static Popup& Require(const Ref<Popup>& popup, std::string_view name);
    static void Present(BasePopup& popup, PopupShowMethod showMethod);
    void ShowOnceQueueIsEmpty();
};

} // namespace zelto
