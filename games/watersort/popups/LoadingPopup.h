// The water-sort loading cover "WS_LoadingPopup": one at a time, a second request while it is open is absorbed. It
// runs `onShow` once it covers the screen, fills its bar over the loading time (5 s for less than 1 s), hides, and runs
// `onComplete` after hiding.
#pragma once

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Image;
class Label;
class ProgressBar;
class RandomStream;
} // namespace engine

namespace CoreKavo {

class AdsNativeHandler;

class LoadingPopup : public zelto::BasePopup {
public:
    static constexpr const char* Name = "WS_LoadingPopup";

    static Ref<LoadingPopup> Show(Callback<> onShow, Callback<> onComplete, float loadingTime);
    static bool IsOpen() { return static_cast<bool>(instance); }
    // What a loading time asks for.
    static float Duration(float loadingTime) { return loadingTime < 1 ? 5 : loadingTime; }

    void Describe(Fields& f) override;
    // A booster of the catalogue at random for the hint, or -1 when there is none (the icon and hint stay empty).
    static int PickHint(int boosterCount, RandomStream& random);
    // Skips what is left of the wait; `onShow` runs first if it has not yet.
    void SkipWait();

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;
    void RunOnShow();
    void UpdateUI();
    Routine Fill();

    static inline Ref<LoadingPopup> instance;

    Ref<ProgressBar> progressBar;
    Ref<Label> percentText;
    Ref<Image> imgIcon;
    Ref<Label> txtHint;
    Ref<AdsNativeHandler> nativeAds;
    Callback<> onShow;
    Callback<> onComplete;
    float loadingTime = 5;
    bool shown = false;
    bool hiding = false;
};

} // namespace CoreKavo
