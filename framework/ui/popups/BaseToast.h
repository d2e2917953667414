// The base of a short message. While one is up, every further request adds a card to it.
#pragma once

#include <utility>

#include "framework/ui/popups/BaseNotice.h"

namespace zelto {

class UIToastContent;

class BaseToast : public BaseNotice {
public:
    // The toast that is up, if any.
    static Ref<BaseToast> Ins() { return current; }

    void Describe(Fields& f) override;

protected:
    // These throw when there is no such toast.
    static void Show(std::string_view name);

    // T takes the parameters in a public SetParams.
    template <class T, class... Params>
    static void ShowWithParams(std::string_view name, Params&&... params) {
        if (current) return current->HandleClick();
        const Ref<T> toast = Create<T>("Toast", name);
        toast->SetParams(std::forward<Params>(params)...);
        Present(*toast);
    }

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Ref<UIToastContent> toastContent;
    // For subclasses.
    float hideContentAfter = 3;

private:
    static void Present(BaseToast& toast);
    void HandleClick();
    void HandleCompleteAnimation(UIToastContent& card);

    static inline Ref<BaseToast> current;

    int maxContent = 10;
    int count = 0;
};

} // namespace zelto
