// The mode's own start-up path, which the hub doesn't take: a full-screen cover that fades away (FadeView), a loading
// screen with a bar (WSGameLoading), and FirstLoadingManager, which on "FirstLoadingCompleted" leads into the tutorial
// level or the main view behind the cover.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
class ProgressBar;
} // namespace engine

namespace CoreKavo {

class TexTransitionController;

class FadeView : public Component {
public:
    static Ref<FadeView> Ins() { return instance; }
    void Describe(Fields& f) override;
    // At full cover.
    void Show();
    void Fade(float time, Callback<> onComplete);

private:
    void OnCreate() override;
    void OnStart() override;
    static inline Ref<FadeView> instance;
    Ref<CanvasGroup> canvasGroup;
};

class WSGameLoading : public Component {
public:
    static Ref<WSGameLoading> Ins() { return instance; }
    void Describe(Fields& f) override;
    // Ignored while it shows. Without `autoNext` it holds at the full bar until EnableNext.
    void Show(Callback<> fadeDone, Callback<> loadingDone, bool autoNext = true);
    void EnableNext();
    void ResetLoading();
    bool IsShowing() const { return isShowing; }

private:
    void OnCreate() override;
    Routine Run();
    // Covers the screen, shows or hides the loading screen beneath, and uncovers it.
    Routine Cover(bool show);

    static inline Ref<WSGameLoading> instance;
    Ref<Node> objNativeAds;
    Ref<Node> objContainer;
    Ref<Node> canvasBackgroundBlack;
    // Without one the black cover stands alone for `fadeTime`.
    Ref<TexTransitionController> texTransitionController;
    Ref<ProgressBar> progressor;
    float fadeTime = 0.3f;
    float fakeLoadingTime = 1;
    bool isShowing = false;
    bool autoNext = true;
    bool enableNext = false;
    Callback<> fadeDone;
    Callback<> loadingDone;
};

class FirstLoadingManager : public Component {
public:
    void Describe(Fields& f) override;
    static inline Callback<> onLoadingCompleted;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFirstLoadingCompleted();

    float fadeTime = 1;
    bool oldGame = false;
    static inline bool coreObjectMade = false;
};

} // namespace CoreKavo
