/*
 * Runs the timed visuals around loading: typed dots, booster tips, tiles fading in, full-screen
 * fades and the waiting popup. At the triple mode's boot, "ChangeToMain" starts
 * FadeLoadingControl, which later sends "GoToMain"; LoadingFadeControl answers that with its own
 * fade. The waiting popup is kept in one slot per mode, shared by Show, Dismiss and OnHide. The
 * mode also picks the tiles and the loading time the tile fades follow.
 */
#include "games/tilematch/shell/LoadingDecor.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Terms.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/text/TypingText.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {
REGISTER_CLASS(LoadingFadeControl);
REGISTER_CLASS(FadeLoadingControl);
REGISTER_CLASS(UITextLoading);
REGISTER_CLASS(UILoadingTutorial);
REGISTER_CLASS(UILoadingFlower);
REGISTER_CLASS(WaitingPopup);
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(LoadingFadeControl);
REGISTER_CLASS(UITextLoading);
REGISTER_CLASS(UILoadingFlower);
REGISTER_CLASS(WaitingPopup);
namespace Tutorial {
REGISTER_CLASS(UILoadingTutorial);
}
} // namespace Ziriz2

namespace tilematch::shell {

namespace {
constexpr std::string_view kDots = "  . . .";

// An authored text that names a term reads as the term does in the current language.
std::string Said(std::string_view authored) {
    // Text that names no term is returned as authored.
    if (const auto key = Terms::KeyIn(authored)) return Terms::Get(*key);
    return std::string(authored);
}
// Characters, not bytes.
int Characters(std::string_view text) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx. Skipping those counts
    // "é", two bytes long, once.
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

void UITextLoading::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("loadingText", loadingText);
    f.Optional("loadingString", loadingString);
    f.Optional("duration", duration);
}

void UITextLoading::OnEnable() {
    if (!loadingText) loadingText = Get<Label>();
    DoTextAnimation();
}

void UITextLoading::OnDisable() {
    // The typing swings back and forth without an end of its own, so it has to be stopped here.
    typing.Kill();
}

void UITextLoading::DoTextAnimation() {
    if (!loadingText) return;
    typing.Kill();
    const std::string said = Said(loadingString);
    loadingText->SetText(said + std::string(kDots));
    // Typing runs between two character positions: "Loading" has 7 characters and the dots 7 more,
    // so it moves between 7 and 14.
    const int word = Characters(said);
    // The word stands at once; its dots type in and out for as long as it shows.
    typing = TypingText::Type(loadingText, word, word + Characters(kDots), duration).Yoyo();
}

void LoadingTutorialBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("hand", hand);
    f.Optional("instText", instText);
    f.Optional("boosters", boosters);
    f.Optional("instructions", instructions);
}

void LoadingTutorialBase::ShowTip() {
    if (boosters.empty()) return;
    // A look of the loading screen, not a rule of play.
    const size_t index = Random::Effects().Index(boosters.size());
    if (hand && boosters[index]) hand->SetPosition(boosters[index]->Position());
    if (instText && index < instructions.size()) instText->SetText(Said(instructions[index]));
}

void LoadingFlowerBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("xRatioPos", xRatioPos);
}

void LoadingFlowerBase::OnStart() {
    image = Get<Image>();
}

void LoadingFlowerBase::SetFlower(float width) {
    // SetFlower may be called before OnStart has run, so the image is looked up here too.
    if (!image) image = Get<Image>();
    if (!image) return;
    const auto& tiles = mode.fork == streak::Fork::Triple ? Match3::Match3GameConfig::Ins()->tileConfigs
                                                          : Ziriz2::MatchGameConfig::Ins()->tileConfigs;
    if (!tiles.empty()) image->SetSprite(tiles[Random::Effects().Index(tiles.size())].sprite);
    // A ratio of 0.5 on a bar 600 wide puts the tile at 300.
    GetNode().SetAnchoredPosition({xRatioPos * width, 0});
    // Ends a fade from an earlier call before the image is made transparent; it would otherwise go
    // on changing the alpha.
    Tween::Kill(*image);
    Color clear = image->GetColor();
    clear.a = 0;
    image->SetColor(clear);
    const float loading = mode.fork == streak::Fork::Triple ? Match3::RemoteConfigManager::FakeLoadingDuration()
                                                            : UserProperty::LoadingDuration();
    // At ratio 0.5 and 5 seconds of loading the wait is 2.5 + 0.5 - 1.5 = 1.5 seconds; at ratio
    // 0.1 the sum is negative and the fade starts at once. The fade itself takes 2 seconds.
    Tween::Sequence(this).ThenWait(FadeDelay(xRatioPos, loading)).Then(Tween::Fade(image, 1, 2).Ease(Ease::InFlash));
}

void LoadingFadeControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("container", container);
    f.Optional("logoNode", logoNode);
    f.Optional("fade", fade);
    f.Optional("fadeInDuration", fadeInDuration);
    f.Optional("fadeOutDuration", fadeOutDuration);
}

void LoadingFadeControl::OnCreate() {
    if (fade) fade->GetNode().SetActive(false);
    if (container) container->SetActive(false);
    GameEventBus::On("GoToMain").Add(this, &LoadingFadeControl::OnGoToMain);
}

void LoadingFadeControl::OnGoToMain() {
    // The handle is set just before FadeOut takes it, so each "GoToMain" runs one fade.
    FadeHideHandle = [this] { HideFade(); };
    if (container) container->SetActive(true);
    FadeOut();
}

void LoadingFadeControl::FadeOut() {
    // The handle is emptied before it is called, so a second FadeOut finds nothing to run.
    if (const auto handle = std::exchange(FadeHideHandle, nullptr)) handle();
}

void LoadingFadeControl::HideFade() {
    if (!fade) return;
    fade->GetNode().SetActive(true);
    // With the default durations the screen is opaque at 1.25 seconds and clear again at 2. The
    // logo is switched off at the opaque moment, so its going isn't seen.
    Tween::Sequence(this)
        .ThenWait(0.75f)
        .Then(Tween::Fade(fade, 1, fadeInDuration))
        .ThenCall(this,
                  [this] {
                      if (logoNode) logoNode->SetActive(false);
                  })
        .ThenWait(0.25f)
        .Then(Tween::Fade(fade, 0, fadeOutDuration))
        .ThenCall(this, [this] {
            fade->GetNode().SetActive(false);
            if (container) container->SetActive(false);
        });
}

namespace {
Ref<WaitingPopupBase>& Showing(const ShellMode& mode) {
    static Ref<WaitingPopupBase> triple, pair;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}
} // namespace

Ref<WaitingPopupBase> WaitingPopupBase::Show(const ShellMode& mode) {
    Ref<WaitingPopupBase>& showing = Showing(mode);
    // A popup already up is handed back, so repeated calls don't stack.
    if (!showing) {
        const std::string name = mode.fork == streak::Fork::Triple ? "Waiting_Match3" : "Waiting";
        showing = BasePopup::Show<WaitingPopupBase>(name, zelto::PopupShowMethod::NO_QUEUE);
    }
    return showing;
}

void WaitingPopupBase::Dismiss(const ShellMode& mode) {
    // The slot is emptied before Hide, so a Show that follows makes a new popup instead of
    // returning the one on its way out.
    if (const Ref<WaitingPopupBase> popup = std::exchange(Showing(mode), nullptr)) popup->Hide();
}

Ref<WaitingPopupBase> WaitingPopupBase::Ins(const ShellMode& mode) {
    return Showing(mode);
}

void WaitingPopupBase::OnHide() {
    BasePopup::OnHide();
    // Covers a popup hidden by a way other than Dismiss. The comparison keeps an old popup's late
    // hide from clearing the slot of a newer one.
    if (Showing(mode).Get() == this) Showing(mode) = nullptr;
}

} // namespace tilematch::shell

namespace Match3 {

void FadeLoadingControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlay", overlay);
    f.Optional("fadeInDelay", fadeInDelay);
    f.Optional("fadeInDuration", fadeInDuration);
    f.Optional("fadeOutDelay", fadeOutDelay);
    f.Optional("fadeOutDuration", fadeOutDuration);
}

void FadeLoadingControl::OnStart() {
    GameEventBus::On("ChangeToMain").Add(this, &FadeLoadingControl::OnChangeToMain);
}

void FadeLoadingControl::OnChangeToMain() {
    if (overlay) container = overlay.Instantiate(GetNode());
    // With the default values the fade-in starts at 0.1 seconds, "GoToMain" goes out at 2.3 and
    // this node is switched off at 4.3. The delays are unscaled, so the game's time scale doesn't
    // stretch them.
    Tween::Delay(this, fadeInDelay, [this] {
        // Without its overlay there is nothing to fade: the new player goes straight in, once.
        if (!container) {
            EnterNewPlayer();
            return;
        }
        animator = container->GetInChildren<Animator>();
        if (animator) animator->SetTrigger("fadeIn");
        // The fade-out waits for the fade-in's end and then its own pause.
        Tween::Delay(this, fadeInDuration + fadeOutDelay, [this] {
            // Sent while the overlay still covers the screen, so the main menu is brought up
            // behind it.
            GameEventBus::Send("GoToMain");
            if (animator) animator->SetTrigger("fadeOut");
            EnterNewPlayer();
            Tween::Delay(this, fadeOutDuration, [this] { GetNode().SetActive(false); }).Unscaled();
        }).Unscaled();
    }).Unscaled();
}

void FadeLoadingControl::EnterNewPlayer() {
    // The delays belong to App, not to the control, whose node is switched off after the fade-out.
    Tween::Delay(App, 0.2f, [] {
        // Read after the delay, so the tutorial's state at that moment decides; a player who has
        // completed it stays where they are.
        if (RemoteConfigManager::IsCompleteNewUserTutorial()) return;
        ShellServices::Ins().SetDPMode(false);
        InGameView::Show();
        Tween::Delay(App, 0.2f, [] {
            GameBroker::EnterLevel(false, true);
            const Ref<Match3SaveData> save = Match3SaveData::Ins();
            // Saved at once, so the record already says the player is in a level if the app is
            // closed during it.
            save->inGameOnExit = true;
            save->Save();
        }).Unscaled();
    }).Unscaled();
}

} // namespace Match3
