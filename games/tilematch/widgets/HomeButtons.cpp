#include "games/tilematch/widgets/HomeButtons.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/rewards/RewardFlights.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/tutorial/TutorialController.h"
#include "games/tilematch/widgets/CountDowns.h"
#include "games/tilematch/widgets/HomePages.h"

namespace Match3 {

REGISTER_CLASS(UICoinButton);
REGISTER_CLASS(UILifeButton);
REGISTER_CLASS(UIPlayButton);
REGISTER_CLASS(UISettingButton);
REGISTER_CLASS(ComingSoonText);

namespace {

void Pop(Node& node) {
    Tween::PunchScale(&node, Vec3(0.15f), 0.3f);
}

} // namespace

void UICoinButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Action("OnClick", &UICoinButton::OnClick);
}

void UICoinButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &UICoinButton::OnClick);
}

void UICoinButton::OnEnable() {
    onCoinAnimDone.Add(this, &UICoinButton::PlayAnim);
}

void UICoinButton::OnDisable() {
    onCoinAnimDone.Remove(this);
}

void UICoinButton::PlayAnim() {
    tilematch::rewards::AnimCustomConfig::ButtonAnimHandler(&GetNode());
}

void UICoinButton::OnClick() {
    if (Popups::AnyVisible()) {
        ShopCoinPopup::Show();
    } else {
        GameBroker::FocusPage(std::string(PageDefine::kShop));
    }
}

void UILifeButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("liveImg", liveImg);
    f.Optional("liveInfinityImg", liveInfinityImg);
    f.Optional("uiCountDownTime", uiCountDownTime);
    f.Optional("availableNote", availableNote);
    f.Optional("unavailableNote", unavailableNote);
    f.Action("ShowPopup", &UILifeButton::ShowPopup);
}

void UILifeButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &UILifeButton::ShowPopup);
}

void UILifeButton::OnEnable() {
    // Every change of the lives redraws it, not only the count-down's end: a life spent or bought shows at once.
    Life::Subscribe(this, &UILifeButton::SetLiveStatus);
    if (uiCountDownTime) uiCountDownTime->onEndCountdown.Add(this, &UILifeButton::SetLiveStatus);
    GameBroker::Subscribe("UpdateLife", this, &UILifeButton::SetLiveStatus);
    SetInfinityLive::onSetInfinityLive.Add(this, &UILifeButton::PlayAnim);
    SetLiveStatus();
}

void UILifeButton::OnDisable() {
    Life::Unsubscribe(this, &UILifeButton::SetLiveStatus);
    if (uiCountDownTime) uiCountDownTime->onEndCountdown.Remove(this);
    GameBroker::Unsubscribe("UpdateLife", Owner(this));
    SetInfinityLive::onSetInfinityLive.Remove(this);
}

bool UILifeButton::Infinite() const {
    return Match3SaveData::Ins()->healthProtectTime.DiffSeconds() > 0;
}

bool UILifeButton::Full() const {
    // The lives grow back to their grow maximum, which is their full count; the hard maximum is far above it.
    return Life::Value() >= Life::Currency()->GrowMaxValue();
}

void UILifeButton::PlayAnim() {
    Pop(GetNode());
}

void UILifeButton::SetLiveStatus() {
    const bool infinite = Infinite();
    const bool full = Full();
    if (liveImg) liveImg->SetActive(!infinite);
    if (liveInfinityImg) liveInfinityImg->SetActive(infinite);
    if (uiCountDownTime) {
        const bool counting = infinite || !full;
        // The count-down writes into the label on its own node.
        const Ref<Label> text = uiCountDownTime->Get<Label>();
        uiCountDownTime->SetEnabled(counting);
        if (infinite) {
            uiCountDownTime->StartWithDuration(
                static_cast<float>(Match3SaveData::Ins()->healthProtectTime.DiffSeconds()));
        } else if (full) {
            if (text) text->SetText("FULL");
        } else if (const double next = Life::Currency()->LastSeconds(); next > 0) {
            uiCountDownTime->StartWithDuration(static_cast<float>(next));
        } else if (text) {
            // The next life is due and on its way: its arrival redraws the button.
            text->SetText("");
        }
        if (text) text->SetFontSize(full && !infinite ? 30 : 22);
    }
    SetNoteStatus();
}

void UILifeButton::SetNoteStatus() {
    const bool canAdd = !Full() && !Infinite();
    if (availableNote) availableNote->SetActive(canAdd);
    if (unavailableNote) unavailableNote->SetActive(!canAdd);
}

void UILifeButton::ShowPopup() {
    if (Infinite()) {
        NotificationDrawer::Show("Lives", "You have infinity live!");
    } else if (Full()) {
        NotificationDrawer::Show("Lives", "You have full live!");
    } else {
        ShopLifePopup::Show(false, false, true, false);
    }
}

void UIPlayButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("playButton", playButton);
    f.Action("PlayBtnClick", &UIPlayButton::PlayBtnClick);
}

void UIPlayButton::OnCreate() {
    if (!playButton) playButton = Get<Button>();
    if (playButton) playButton->onClick.Add(this, &UIPlayButton::PlayBtnClick);
}

void UIPlayButton::OnEnable() {
    UserProperty::Subscribe(UserProperty::Match3Level.Scope(), this, &UIPlayButton::SetUI);
}

void UIPlayButton::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Match3Level.Scope(), Owner(this));
}

void UIPlayButton::SetUI() {
    if (levelText) levelText->SetText("Level " + std::to_string(UserProperty::Match3Level()));
}

void UIPlayButton::PlayBtnClick() {
    GameTrackingManager::SendButtonClick("play");
    const Ref<GameBroker> broker = GameBroker::Ins();
    if (const Ref<GameManager> manager = broker ? broker->GetGameManager() : nullptr) manager->OnPlayButtonClick();
}

void UISettingButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("inGame", inGame);
    f.Action("OnButtonClick", &UISettingButton::OnButtonClick);
}

void UISettingButton::OnCreate() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &UISettingButton::OnButtonClick);
}

void UISettingButton::OnButtonClick() {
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
}

void ComingSoonText::OnEnable() {
    if (!text) text = Get<Label>();
    Node& node = GetNode();
    sequence.Kill();
    if (const Node* parent = node.Parent()) node.SetPosition(parent->Position());
    node.SetLocalScale(1);
    sequence = Tween::Sequence(this)
                   .Then(Tween::Move(node, node.Position() + vectorMove, timeToMove))
                   .With(Tween::Scale(node, 1.2f, timeToScale));
    if (text) {
        Tween::Kill(*text);
        Color opaque = text->GetColor();
        opaque.a = 1;
        text->SetColor(opaque);
        sequence = sequence.Then(Tween::Fade(text, 0, timeToFadeOut));
    } else {
        sequence = sequence.ThenWait(timeToFadeOut);
    }
    sequence = sequence.ThenCall(this, [this] { GetNode().SetActive(false); });
}

void ComingSoonText::OnDisable() {
    sequence.Kill();
}

void ComingSoonText::SetTextActive() {
    GetNode().SetActive(true);
}

} // namespace Match3
