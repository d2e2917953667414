// What toasts and tooltips share: a popup outside the queue that says whether it is on its way in or out.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/views/Popup.h"

namespace zelto {

class BaseNotice : public Component {
public:
    bool Showing() const { return showing; }
    bool Hiding() const { return hiding; }

    Callback<> onHide;

protected:
    // Throws when no popup of that name has a T. The kind is for the error's text.
    template <class T>
    static Ref<T> Create(std::string_view kind, std::string_view name) {
        return Require(Popups::Create<T>(name), kind, name).template Get<T>();
    }

    Popup& GetPopup() const { return *Get<Popup>(); }

    void OnCreate() override;
    virtual void OnShow();
    virtual void OnShowFinish() { showing = false; }
    virtual void OnHideStart() { hiding = true; }
    virtual void OnHide() { onHide(); }

private:
    static Popup& Require(const Ref<Popup>& popup, std::string_view kind, std::string_view name);

    bool showing = false;
    bool hiding = false;
};

} // namespace zelto
