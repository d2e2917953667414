/*
 * Brings the mode from its first loading to a playable screen and provides the two covers used on
 * the way. When first loading completes, the manager raises the plain cover, then opens the old
 * game's main screen, the tutorial level or the lobby, and lifts the cover once that target is
 * ready. The separate loading screen runs as one routine: cover, first callback, timed progress
 * bar, optional wait for permission, uncover, last callback. Both covers are reached through a
 * static instance set at creation.
 */
#include "games/watersort/screens/StartUpPath.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/nodes/DontDestroy.h"
#include "games/watersort/ads/CheckAds.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/LobbyView.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/widgets/InternetHandler.h"
#include "games/watersort/widgets/TexTransitionController.h"

namespace CoreKavo {

REGISTER_CLASS(FadeView);
REGISTER_CLASS(WSGameLoading);
REGISTER_CLASS(FirstLoadingManager);

void FadeView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("canvasGroup", canvasGroup);
}

void FadeView::OnCreate() {
    instance = this;
    if (!canvasGroup) canvasGroup = Get<CanvasGroup>();
}

void FadeView::OnStart() {
    if (canvasGroup) canvasGroup->SetColor(Color::White().WithAlpha(0));
    GetNode().SetActive(false);
}

void FadeView::Show() {
    GetNode().SetActive(true);
    if (canvasGroup) canvasGroup->SetColor(Color::White());
}

// Expects Show to have been called, since OnStart leaves the node inactive and its alpha at 0.
// Without a canvas group there is nothing to fade, so the node goes and the callback runs at once.
void FadeView::Fade(float time, Callback<> onComplete) {
    if (!canvasGroup) {
        GetNode().SetActive(false);
        onComplete();
        return;
    }
    Tween::Fade(canvasGroup, 0, time).OnComplete(this, [this, onComplete] {
        // The callback runs while the node is still active, though faded to nothing; the node is
        // switched off after it.
        onComplete();
        GetNode().SetActive(false);
    });
}

void WSGameLoading::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("objNativeAds", objNativeAds);
    f.Optional("objContainer", objContainer);
    f.Optional("canvasBackgroundBlack", canvasBackgroundBlack);
    f.Optional("texTransitionController", texTransitionController);
    f.Optional("progressor", progressor);
    f.Optional("fadeTime", fadeTime);
    f.Optional("fakeLoadingTime", fakeLoadingTime);
}

void WSGameLoading::OnCreate() {
    instance = this;
    for (const Ref<Node>& node : {objContainer, objNativeAds}) {
        if (node) node->SetActive(false);
    }
    GetNode().SetActive(false);
}

void WSGameLoading::Show(Callback<> onFadeDone, Callback<> onLoadingDone, bool next) {
    // A call during a running loading is dropped whole: neither of its callbacks will run.
    if (isShowing) return;
    isShowing = true;
    fadeDone = std::move(onFadeDone);
    loadingDone = std::move(onLoadingDone);
    autoNext = next;
    // The configuration, when there is one, overrides the times set in the layout.
    if (const WaterSortConfig* config = WaterSortConfig::Ins()) {
        fadeTime = config->fadeBlackLoadingTime;
        fakeLoadingTime = config->fakeLoadingTime;
    }
    GetNode().SetActive(true);
    if (progressor) progressor->SetProgressAtOnce(0);
    StartRoutine(this, Run());
}

// Used for both ends of the loading. The container is switched between the forward and the reverse
// transition, while the picture is covered, so the change itself is not seen. Without a controller
// the switch just waits fadeTime and no reverse follows.
Routine WSGameLoading::Cover(bool show) {
    if (canvasBackgroundBlack) canvasBackgroundBlack->SetActive(true);
    if (texTransitionController) {
        texTransitionController->Play();
        co_await Seconds(texTransitionController->RadiusForwardTotalTime());
    } else {
        co_await Seconds(fadeTime);
    }
    if (objContainer) objContainer->SetActive(show);
    if (texTransitionController) {
        texTransitionController->PlayReverse();
        co_await Seconds(texTransitionController->RadiusReverseTotalTime());
    }
    if (canvasBackgroundBlack) canvasBackgroundBlack->SetActive(false);
}

Routine WSGameLoading::Run() {
    if (objNativeAds) objNativeAds->SetActive(false);
    if (objContainer) objContainer->SetActive(false);
    co_await Cover(true);
    // The ad node shows only for a player whose Vip value is 0, and only after the cover has
    // opened on the container.
    if (objNativeAds && UserProperty::Vip() == 0) objNativeAds->SetActive(true);
    Callback<> faded = std::move(fadeDone);
    // Runs with the loading container up, so the change of screen it makes happens behind it.
    faded();
    WaterSortSound::PlaySfx(SfxKey::loading_sfx);
    float elapsed = 0;
    // Unscaled time keeps the bar moving when game time is stopped. With a loading time of 2
    // seconds, 0.5 seconds gives a quarter, eased to 0.125, and 1 second gives 0.5. A time of 0
    // skips the loop, so nothing is divided by it.
    while (elapsed < fakeLoadingTime) {
        if (progressor) progressor->SetProgressAtOnce(Eased(Ease::InOutQuad, elapsed / fakeLoadingTime));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    if (progressor) progressor->SetProgressAtOnce(1);
    while (!autoNext && !enableNext) co_await NextFrame();
    if (objNativeAds) objNativeAds->SetActive(false);
    co_await Cover(false);
    // Taken out before ResetLoading empties the field. The flags are cleared and the node hidden
    // before the call, so the callback may itself call Show without being ignored or hidden again.
    Callback<> done = std::move(loadingDone);
    isShowing = enableNext = false;
    ResetLoading();
    GetNode().SetActive(false);
    done();
}

void WSGameLoading::EnableNext() {
    // A call outside a loading is ignored, or it would let the next one skip its wait. A call made
    // while the bar still runs is remembered, and the wait then ends as soon as the bar is full.
    if (isShowing) enableNext = true;
}

void WSGameLoading::ResetLoading() {
    enableNext = false;
    fadeDone = nullptr;
    loadingDone = nullptr;
}

void FirstLoadingManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("fadeTime", fadeTime);
    f.Optional("oldGame", oldGame);
}

void FirstLoadingManager::OnStart() {
    GameEventBus::On("FirstLoadingCompleted").Add(this, [this] { OnFirstLoadingCompleted(); });
}

void FirstLoadingManager::OnDestroy() {
    GameEventBus::On("FirstLoadingCompleted").Remove(this);
}

void FirstLoadingManager::OnFirstLoadingCompleted() {
    const Ref<FadeView> cover = FadeView::Ins();
    // Copied, like the cover, so that the callbacks below hold no pointer to this component and
    // can run after it is gone.
    const float time = fadeTime;
    if (oldGame) {
        // The cover goes up before the event, so the switch to the main screen happens beneath it.
        // This path skips the connection handler, the lobby and the ads.
        if (cover) cover->Show();
        GameEventBus::Send("GoToMain");
        if (cover) cover->Fade(time, {});
        return;
    }
    if (const Ref<InternetHandler> internet = InternetHandler::Ins()) internet->Init();
    // One object that outlives the scenes, made on the first start only.
    if (!std::exchange(coreObjectMade, true)) Node::Create("CoreObject")->Add<zelto::DontDestroy>();
    if (cover) cover->Show();
    // The last step of both paths below. Whatever must wait for a clear screen sits in done, which
    // runs after the fade, or at once when there is no cover.
    const auto finish = [cover, time](bool lobby) {
        const auto done = [lobby] {
            onLoadingCompleted();
            // The lobby's buttons grow in once the cover has gone, not under it.
            if (lobby) {
                if (const Ref<LobbyView> view = LobbyView::Ins()) view->ShowButtons();
            }
            if (const Ref<CheckAds> ads = World::Find<CheckAds>()) ads->Init();
        };
        if (cover) {
            cover->Fade(time, {App, done});
        } else {
            done();
        }
    };
    // The tutorial skips the lobby and plays level 1 with the saved tube. The board is filled
    // inside the view's callback and finish comes last, so the cover lifts on a level already set
    // up; without a manager it still lifts.
    if (WaterSortProperty::IsInTutorial()) {
        WaterSortSound::StopMusic();
        WaterSortPhase::CheckResetLevel();
        IngameView::Show({App, [finish] {
                              if (WaterSortManager* manager = WaterSortManager::Ins()) {
                                  manager->PlayGame(1, WaterSortProperty::UserTubeId(), false);
                              }
                              WaterSortPhase::CheckUnlockStats();
                              IngameView::OnLoadingDonePlayGame();
                              finish(false);
                          }});
        return;
    }
    WaterSortPhase::BootGoToLobby({App, [finish] { finish(true); }});
}

} // namespace CoreKavo
