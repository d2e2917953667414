// The deal game's loading screen, which covers the way home for a set time. The rewards that wait for the menu fly
// once it has gone, not under it.
#pragma once

#include <vector>

#include "engine/core/async/Task.h"
#include "framework/ui/popups/BasePopup.h"

class LoadingPopup : public zelto::BasePopup {
public:
    // `callBack` runs when it has hidden. Without a duration nothing opens, and it runs at once.
    static Ref<LoadingPopup> Show(float duration, Callback<> callBack = {});
    static void Dismiss();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;
    Task<> HideInTime();

    static inline Ref<LoadingPopup> instance;

    float duration = 0;
    std::vector<Ref<Node>> destroyOnWillHideLs;
};
