/*
 * Runs the life, play, coin and setting buttons of both matching modes, along with a rising text
 * and a life counter. The shared buttons hold their mode's table and branch on its fork to reach
 * the Match3 or Ziriz2 brokers, popups and tracking. Clicks are wired once in OnCreate, while
 * other listeners are added in OnEnable and dropped in OnDisable, so a hidden button doesn't react
 * to events. The life button works out its look afresh from the life currency and the mode's
 * record at each event. The Ziriz2 subclasses add sprites, a skeleton animation and a lock that
 * follows the level's events.
 */
#include "games/tilematch/widgets/HomeButtons.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/rewards/RewardFlights.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/tutorial/TutorialController.h"
#include "games/tilematch/widgets/CountDowns.h"
#include "games/tilematch/widgets/HomePages.h"
#include "games/tilematch/widgets/UIKitTexts.h"

namespace tilematch::widgets {

namespace {

// The one test of the mode for the shared buttons: any fork other than Triple takes the pair
// branch.
bool Triple(const ShellMode& mode) {
    return mode.fork == streak::Fork::Triple;
}

Event<>& InfinityRaised(const ShellMode& mode) {
    return Triple(mode) ? Match3::SetInfinityLive::onSetInfinityLive : Ziriz2::SetInfinityLive::onSetInfinityLive;
}

} // namespace

void LifeButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("liveImg", liveImg);
    f.Optional("liveInfinityImg", liveInfinityImg);
    f.Optional("uiCountDownTime", uiCountDownTime);
    f.Optional("availableNote", availableNote);
    f.Optional("unavailableNote", unavailableNote);
    f.Action("ShowPopup", &LifeButton::ShowPopup);
}

void LifeButton::OnCreate() {
    // A button set in the scene data wins; otherwise the one on this node is used, and with
    // neither the click is not wired.
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &LifeButton::ShowPopup);
}

void LifeButton::OnEnable() {
    // Every change of the lives redraws it, not only the count-down's end: a life spent or bought shows at once.
    Life::Subscribe(this, &LifeButton::SetLiveStatus);
    if (uiCountDownTime) uiCountDownTime->onEndCountdown.Add(this, &LifeButton::SetLiveStatus);
    if (Triple(mode)) {
        Match3::GameBroker::Subscribe("UpdateLife", this, &LifeButton::SetLiveStatus);
    } else {
        // The two buses name this event differently, "UpdateLife" and "UpdateLive". OnDisable has
        // to use the same name on the same bus, or the subscription stays behind.
        Ziriz2::GameBroker::Subscribe("UpdateLive", this, &LifeButton::SetLiveStatus);
    }
    InfinityRaised(mode).Add(this, &LifeButton::PlayAnim);
    // Catches up with whatever changed while the button was disabled and heard no events.
    SetLiveStatus();
}

void LifeButton::OnDisable() {
    Life::Unsubscribe(this, &LifeButton::SetLiveStatus);
    if (uiCountDownTime) uiCountDownTime->onEndCountdown.Remove(this);
    if (Triple(mode)) {
        Match3::GameBroker::Unsubscribe("UpdateLife", Owner(this));
    } else {
        Ziriz2::GameBroker::Unsubscribe("UpdateLive", Owner(this));
    }
    InfinityRaised(mode).Remove(this);
}

bool LifeButton::Infinite() const {
    // Lives are unlimited for as long as this deadline is ahead; SetLiveStatus counts down to the
    // same one.
    return shell::RecordOf(mode).healthProtectTime.DiffSeconds() > 0;
}

bool LifeButton::Full() const {
    // The lives grow back to their grow maximum, which is their full count; the hard maximum is far above it.
    return Life::Value() >= Life::Currency()->GrowMaxValue();
}

void LifeButton::PlayAnim() {
    rewards::AnimCustomConfig::ButtonAnimHandler(&GetNode());
}

void LifeButton::SetLiveStatus() {
    const bool infinite = Infinite();
    const bool full = Full();
    if (liveImg) liveImg->SetActive(!infinite);
    if (liveInfinityImg) liveInfinityImg->SetActive(infinite);
    ShowLives(static_cast<int>(Life::Value()));
    if (uiCountDownTime) {
        // Unlimited lives count down even at a full count: with every life in hand and 600 seconds
        // of protection left, the label runs from ten minutes; with no protection it reads "FULL".
        const bool counting = infinite || !full;
        // The count-down writes into the label on its own node.
        const Ref<Label> text = uiCountDownTime->Get<Label>();
        // Switched before any text is set, so that a countdown no longer needed doesn't write over
        // "FULL" in the label they share.
        uiCountDownTime->SetEnabled(counting);
        if (infinite) {
            uiCountDownTime->StartWithDuration(
                static_cast<float>(shell::RecordOf(mode).healthProtectTime.DiffSeconds()));
        } else if (full) {
            if (text) text->SetText("FULL");
        } else if (const double next = Life::Currency()->LastSeconds(); next > 0) {
            uiCountDownTime->StartWithDuration(static_cast<float>(next));
        } else if (text) {
            // The next life is due and on its way: its arrival redraws the button.
            text->SetText("");
        }
        // The larger size goes with "FULL" alone; times, for unlimited lives or the next life, use
        // 22.
        if (text) text->SetFontSize(full && !infinite ? 30 : 22);
    }
    SetNoteStatus();
}

void LifeButton::SetNoteStatus() {
    // Full and unlimited lives share the unavailable note, though ShowPopup tells them apart in
    // its text.
    const bool canAdd = !Full() && !Infinite();
    if (availableNote) availableNote->SetActive(canAdd);
    if (unavailableNote) unavailableNote->SetActive(!canAdd);
}

void LifeButton::ShowPopup() {
    const auto toast = [this](const std::string& text) {
        if (Triple(mode)) {
            Match3::UINotifyText::ShowNotify(text, 30, "FFFFFF");
        } else {
            Ziriz2::UINotifyText::ShowNotify(text, 30, "FFFFFF");
        }
    };
    // Tested before Full, so a player with both gets the infinity text, in line with the infinity
    // image on the button.
    if (Infinite()) {
        toast("You have infinity live!");
    } else if (Full()) {
        toast("You have full live!");
    } else if (Triple(mode)) {
        // The pair mode has no life shop.
        Match3::ShopLifePopup::Show(false, false, true, false);
    }
}

void PlayButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("playButton", playButton);
    f.Action("PlayBtnClick", &PlayButton::PlayBtnClick);
}

void PlayButton::OnCreate() {
    if (!playButton) playButton = Get<Button>();
    if (playButton) playButton->onClick.Add(this, &PlayButton::PlayBtnClick);
}

void PlayButton::OnEnable() {
    SetUI();
    const auto& level = Triple(mode) ? UserProperty::Match3Level : UserProperty::MatchLevel;
    UserProperty::Subscribe(level.Scope(), this, &PlayButton::SetUI);
}

void PlayButton::OnDisable() {
    // Has to pick the level by the same test as OnEnable, or the subscription would be left on the
    // other mode's scope.
    const auto& level = Triple(mode) ? UserProperty::Match3Level : UserProperty::MatchLevel;
    UserProperty::Unsubscribe(level.Scope(), Owner(this));
}

void PlayButton::SetUI() {
    const int level = Triple(mode) ? UserProperty::Match3Level() : UserProperty::MatchLevel();
    if (levelText) levelText->SetText("Level " + std::to_string(level));
}

void PlayButton::PlayBtnClick() {
    if (Triple(mode)) {
        // Reported before the broker is looked up, so the click is counted even when there is no
        // broker or manager and nothing starts.
        Match3::GameTrackingManager::SendButtonClick("play");
        const Ref<Match3::GameBroker> broker = Match3::GameBroker::Ins();
        if (const Ref<Match3::GameManager> manager = broker ? broker->GetGameManager() : nullptr) {
            manager->OnPlayButtonClick();
        }
        return;
    }
    Ziriz2::Tracking::GameTrackingManager::SendButtonClick("play");
    const Ref<Ziriz2::GameBroker> broker = Ziriz2::GameBroker::Ins();
    if (const Ref<Ziriz2::GameManager> manager = broker ? broker->GetGameManager() : nullptr) {
        manager->OnPlayButtonClick();
    }
}

void CoinButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Action("OnClick", &CoinButton::OnClick);
}

void CoinButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &CoinButton::OnClick);
}

void CoinButton::OnEnable() {
    landed.Add(this, &CoinButton::PlayAnim);
}

void CoinButton::OnDisable() {
    landed.Remove(this);
}

void CoinButton::PlayAnim() {
    rewards::AnimCustomConfig::ButtonAnimHandler(&GetNode());
}

void CoinButton::OnClick() {
    const std::string shop(Match3::PageDefine::kShop);
    if (Triple(mode)) {
        // With a popup up the shop opens as a popup as well; the home's shop page is focused only
        // when no popup is in front of it.
        if (Popups::AnyVisible()) {
            Match3::ShopCoinPopup::Show();
        } else {
            Match3::GameBroker::FocusPage(shop);
        }
    } else if (Popups::AnyVisible()) {
        Ziriz2::ShopCoinPopup::Show();
    } else {
        Ziriz2::GameBroker::FocusPage(shop);
    }
}

void SettingButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("inGame", inGame);
    f.Action("OnButtonClick", &SettingButton::OnButtonClick);
}

void SettingButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &SettingButton::OnButtonClick);
}

} // namespace tilematch::widgets

namespace Match3 {

REGISTER_CLASS(UICoinButton);
REGISTER_CLASS(UILifeButton);
REGISTER_CLASS(UIPlayButton);
REGISTER_CLASS(UISettingButton);
REGISTER_CLASS(ComingSoonText);

void UISettingButton::OnButtonClick() {
    // An open settings popup and a tutorial step don't share the screen here: the tutorial is told
    // to close its step first. The Ziriz2 button ignores the tap instead.
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins())
        tutorial->NotifyCloseStep();
    tilematch::popups::ShowSetting(tilematch::kMatch3Shell, inGame);
}

void ComingSoonText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
    f.Optional("timeToMove", timeToMove);
    f.Optional("timeToFadeOut", timeToFadeOut);
    f.Optional("timeToScale", timeToScale);
    f.Optional("vectorMove", vectorMove);
    f.Action("SetTextActive", &ComingSoonText::SetTextActive);
}

// Plays the whole effect each time the node is enabled: rise and growth together, then the fade,
// then the node switches itself off. With 1 s to move, 0.5 s to scale and 0.3 s to fade, growth
// ends halfway up and the node goes after 1.3 s.
void ComingSoonText::OnEnable() {
    if (!text) text = Get<Label>();
    Node& node = GetNode();
    // A run still going would keep moving and scaling the node after the resets below.
    sequence.Kill();
    node.SetLocalScale(1);
    // Each run starts from the parent's place. Without this the next rise would be measured from
    // where the last one ended, and the text would climb further every time.
    if (const Node* parent = node.Parent()) node.SetPosition(parent->Position());
    // The rise is measured as the screen is laid out, in its own units, whatever the canvas's place in the world.
    Tween move = Tween::AnchorMove(node, node.AnchoredPosition() + Vec2(vectorMove), timeToMove);
    sequence = Tween::Sequence(this).Then(std::move(move)).With(Tween::Scale(node, 1.2f, timeToScale));
    if (text) {
        // The last run left the label at alpha 0, and a fade still running would pull it down
        // again, so the fade is stopped before the label is made opaque.
        Tween::Kill(*text);
        Color opaque = text->GetColor();
        opaque.a = 1;
        text->SetColor(opaque);
        sequence = sequence.Then(Tween::Fade(text, 0, timeToFadeOut));
    } else {
        // With no label to fade, the node stays up for as long as the fade would have taken.
        sequence = sequence.ThenWait(timeToFadeOut);
    }
    sequence = sequence.ThenCall(this, [this] { GetNode().SetActive(false); });
}

void ComingSoonText::OnDisable() {
    sequence.Kill();
}

void ComingSoonText::SetTextActive() {
    // The effect is started by OnEnable, so the node has to be inactive for this call to play it;
    // the sequence's last step leaves it that way.
    GetNode().SetActive(true);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(UICoinButton);
REGISTER_CLASS(UILifeButton);
REGISTER_CLASS(UIPlayButton);
REGISTER_CLASS(UISettingButton);
REGISTER_CLASS(UICurrencyLife);

void UILifeButton::Describe(Fields& f) {
    LifeButton::Describe(f);
    f.Optional("fullBottle", fullBottle);
    f.Optional("emptyBottle", emptyBottle);
}

void UILifeButton::ShowLives(int lives) {
    if (!liveImg) return;
    // Only zero gives the empty bottle; 1 life and 5 look the same. The sprite is set even while
    // unlimited lives hide the image, so it is right when the image comes back.
    if (const Ref<Image> image = liveImg->Get<Image>()) image->SetSprite(lives == 0 ? emptyBottle : fullBottle);
}

void UIPlayButton::Describe(Fields& f) {
    PlayButton::Describe(f);
    f.Optional("buttonSkeleton", buttonSkeleton);
}

void UIPlayButton::OnEnable() {
    PlayButton::OnEnable();
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(mode)) {
        // OnDisable looks the updater up again and does not keep this pointer, so an updater that
        // has gone in between is not touched.
        updater->onItemsCollectDone.Add(this, &UIPlayButton::OnPlayAnim);
    }
}

void UIPlayButton::OnDisable() {
    PlayButton::OnDisable();
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(mode)) {
        updater->onItemsCollectDone.Remove(this);
    }
}

void UIPlayButton::SetUI() {
    PlayButton::SetUI();
    // Every redraw of the level puts the skeleton back to its idle loop, which also ends the push
    // pose left by a click.
    OnPlayAnim();
}

void UIPlayButton::OnPlayAnim() {
    if (buttonSkeleton) buttonSkeleton->SetAnimation(0, "button-idle", true);
}

void UIPlayButton::PlayBtnClick() {
    // Played once and not followed by the idle here; that returns with the next SetUI or when
    // collected items are done.
    if (buttonSkeleton) buttonSkeleton->SetAnimation(0, "button-push", false);
    PlayButton::PlayBtnClick();
}

// The in-game button is locked from "EnterLevel" until "PlayLevel", and again from "EndGame", so
// settings open only while the level is in play.
void UISettingButton::OnEnable() {
    GameBroker::Subscribe("EnterLevel", this, &UISettingButton::EnterLevel, true);
    GameBroker::Subscribe("PlayLevel", this, &UISettingButton::PlayLevel);
    GameBroker::Subscribe("EndGame", this, &UISettingButton::EndGame);
}

void UISettingButton::OnDisable() {
    GameBroker::Unsubscribe("EnterLevel", Owner(this));
    GameBroker::Unsubscribe("PlayLevel", Owner(this));
    GameBroker::Unsubscribe("EndGame", Owner(this));
}

void UISettingButton::SetInteractable(bool interactable) {
    // The home's button ignores the level.
    if (inGame && button) button->SetInteractable(interactable);
}

void UISettingButton::EnterLevel() {
    SetInteractable(false);
}

void UISettingButton::PlayLevel() {
    SetInteractable(true);
}

void UISettingButton::EndGame() {
    SetInteractable(false);
}

void UISettingButton::OnButtonClick() {
    // A tap during a tutorial is dropped before the tracking call, so it is not reported either.
    if (const Ref<zelto::TutorialManager> tutorial = zelto::TutorialManager::Ins();
        tutorial && tutorial->IsTutorialPlaying()) {
        return;
    }
    Tracking::GameTrackingManager::SendButtonClick("setting");
    tilematch::popups::ShowSetting(tilematch::kZiriz2Shell, inGame);
}

void UICurrencyLife::Describe(Fields& f) {
    UICurrency::Describe(f);
    f.Optional("emptySprite", emptySprite);
    f.Optional("fullSprite", fullSprite);
}

void UICurrencyLife::UpdateUI() {
    const int value = static_cast<int>(::Life::Value());
    if (icon) icon->SetSprite(value == 0 ? emptySprite : fullSprite);
    if (valueText) {
        // At zero the number is hidden and the empty sprite alone tells the count.
        valueText->GetNode().SetActive(value != 0);
        if (value != 0) ShowAmount(value);
    }
    const Ref<zelto::Currency> currency = GetCurrency();
    if (const Ref<Component> countdown = growCountdown.As<Component>(); countdown && currency) {
        // Shown only while a life is growing back: with a grow maximum of 5, a count of 4 shows
        // the timer and 5 hides it.
        countdown->SetActive(currency->GrowOverTime() && value < currency->GrowMaxValue());
        growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
    }
}

} // namespace Ziriz2
