// The base of a drawer's class, beside the engine's Drawer: it opens by name and closes itself after a while.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/views/Drawer.h"

namespace zelto {

class BaseDrawer : public Component {
public:
    void Close();

    void Describe(Fields& f) override;

protected:
    // A missing drawer is logged, and these give nothing.
    template <class T = BaseDrawer>
    static Ref<T> Open(std::string_view name) {
        const Ref<Drawer> drawer = Find(name);
        if (!drawer) return nullptr;
        drawer->Open();
        return drawer->Get<T>();
    }

    // T takes the parameters in a public SetParams.
    template <class T, class... Params>
    static Ref<T> OpenWithParams(std::string_view name, Params&&... params) {
        const Ref<Drawer> drawer = Find(name);
        if (!drawer) return nullptr;
        drawer->Get<T>()->SetParams(std::forward<Params>(params)...);
        drawer->Open();
        return drawer->Get<T>();
    }

    Drawer& GetDrawer() const { return *Get<Drawer>(); }

    void OnCreate() override;
    virtual void OnOpen() {}
    virtual void OnOpenFinished();
    // When it has finished closing.
    virtual void OnClose() {}
    virtual void UpdateAutoClose();
    // Asked when the time is up; false keeps it open.
    virtual bool CheckWillClose() { return true; }

    bool autoClose = true;
    float closeAfter = 2;

private:
    static Ref<Drawer> Find(std::string_view name);
};

} // namespace zelto
