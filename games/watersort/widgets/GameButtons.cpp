/*
 * Wires buttons to their actions and keeps some icons and texts up to date. BaseGameButton finds
 * its button on creation and forwards the events to virtual methods, so a derived button mostly
 * supplies its click. UIHapticButton and UIPriceExt subscribe by themselves, to a button and to
 * the wallet. UIShowPopupButton may also hold a created popup in `waiting` until the popup queue
 * runs empty.
 */
#include "games/watersort/widgets/GameButtons.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/texts/StringExt.h"
#include "framework/ui/tabs/UIPages.h"
#include "framework/ui/tabs/UITabItem.h"
#include "games/watersort/popups/SettingPopup.h"
#include "platform/device/Device.h"

namespace CoreKavo {

REGISTER_CLASS(UISettingButton);
REGISTER_CLASS(UIShowPopupButton);
REGISTER_CLASS(UISwitchTabButton);
REGISTER_CLASS(UIHapticButton);
REGISTER_CLASS(UIAnimHomeIconButton);
REGISTER_CLASS(UIPriceExt);

void BaseGameButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("buttonName", buttonName);
    f.Optional("button", button);
}

void BaseGameButton::OnCreate() {
    // Placed on the button itself, it needs no reference.
    if (!button) button = Get<Button>();
    // A missing button fails loudly at creation, with the node's name, instead of leaving a
    // control that never responds.
    if (!button) throw std::runtime_error(fmt::format("{} has no button", GetNode().Name()));
    button->onClick.Add(this, [this] { OnButtonClicked(); });
    if (listenLongClick) button->onLongClick.Add(this, [this] { OnButtonLongClicked(); });
    button->onPointerDown.Add(this, [this] { OnPointerDown(); });
    button->onPointerUp.Add(this, [this] { OnPointerUp(); });
}

void BaseGameButton::OnDestroy() {
    // Without a button nothing was subscribed through it or is left to undo; otherwise the four
    // events are emptied whole, not listener by listener.
    if (!button) return;
    button->onClick.Clear();
    button->onLongClick.Clear();
    button->onPointerDown.Clear();
    button->onPointerUp.Clear();
}

void BaseGameButton::SetInteractable(bool active) {
    if (button) button->SetInteractable(active);
}

void UISettingButton::OnButtonClicked() {
    SettingPopup::Show(false);
}

void UIShowPopupButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("popupName", popupName);
    f.Optional("showMethod", showMethod);
}

void UIShowPopupButton::OnButtonClicked() {
    if (popupName.empty()) {
        Log::Error("PopupName is null!");
        return;
    }
    // A press while one waits for the queue changes nothing: it still shows once.
    if (waiting) return;
    const Ref<Popup> popup = Popups::Create<Popup>(popupName);
    if (!popup) throw std::runtime_error("Popup " + popupName + " does not exist!");
    switch (showMethod) {
        case zelto::PopupShowMethod::QUEUE:
            popup->Show(Queueing::Queued);
            break;
        case zelto::PopupShowMethod::NO_QUEUE:
            popup->Show(Queueing::AtOnce);
            break;
        // With an empty queue the popup is queued straight away. Otherwise it has already been
        // created, but is held in `waiting` and shown on a later queue update.
        case zelto::PopupShowMethod::QUEUE_EMPTY:
            if (Popups::QueueCount() == 0) {
                popup->Show(Queueing::Queued);
                break;
            }
            waiting = popup;
            Popups::onQueueUpdated.Add(this, &UIShowPopupButton::ShowOnceQueueIsEmpty);
            break;
    }
}

void UIShowPopupButton::ShowOnceQueueIsEmpty() {
    // An update that leaves popups in the queue, say from 2 down to 1, keeps this one waiting;
    // reaching 0 lets it through.
    if (Popups::QueueCount() > 0) return;
    // Unsubscribing and clearing `waiting` come before Show, so that if queueing the popup raises
    // the same event, this method does not handle it twice. The cleared reference also lets the
    // next press through.
    Popups::onQueueUpdated.Remove(this);
    const Ref<Popup> popup = waiting;
    waiting = nullptr;
    if (popup) popup->Show(Queueing::Queued);
}

void UIShowPopupButton::OnDestroy() {
    // A button destroyed while its popup waits must not be called when the queue empties. The base
    // call after it is still needed to undo the click subscriptions.
    Popups::onQueueUpdated.Remove(this);
    BaseGameButton::OnDestroy();
}

void UISwitchTabButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("pages", pages);
    f.Optional("tabItem", tabItem);
}

void UISwitchTabButton::OnButtonClicked() {
    // The tab is found by the item's name, so that name must match the one the pages know. With
    // either reference missing, the press does nothing.
    if (pages && tabItem) pages->FocusTab(tabItem->Name());
}

void UIHapticButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("m_button", m_button);
}

Ref<zelto::HapticSource> UIHapticButton::Haptic() {
    // Only a found source is kept; after a miss the node is searched again on the next call.
    if (!m_hapticSource) m_hapticSource = Get<zelto::HapticSource>();
    return m_hapticSource;
}

void UIHapticButton::OnCreate() {
    // There is no fallback to a button on the same node here, unlike in BaseGameButton: the
    // reference has to come from the data.
    if (!m_button) throw std::runtime_error(fmt::format("{} has no button", GetNode().Name()));
    m_button->onClick.Add(this, &UIHapticButton::OnClick);
}

void UIHapticButton::OnDestroy() {
    // Takes off its own listener alone, so others on the same click keep working.
    if (m_button) m_button->onClick.Remove(this, &UIHapticButton::OnClick);
}

void UIHapticButton::OnClick() {
    if (const Ref<zelto::HapticSource> haptic = Haptic()) haptic->Play();
}

void UIAnimHomeIconButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("iconIdleAnimation", iconIdleAnimation);
    f.Optional("idleDelayRange", idleDelayRange);
}

void UIAnimHomeIconButton::OnEnable() {
    Play();
}

void UIAnimHomeIconButton::Play() {
    if (!iconIdleAnimation) return;
    // Rewound first so the icon rests at its starting pose, then given its delay before the
    // restart that uses it. The default range draws a delay between 4 and 8.
    iconIdleAnimation->Rewind();
    iconIdleAnimation->SetDelay(Random::Effects().Range(idleDelayRange.min, idleDelayRange.max));
    iconIdleAnimation->Restart();
}

void UIPriceExt::OnEnable() {
    if (const Ref<zelto::UserCurrency> wallet = zelto::UserCurrency::Ins()) {
        wallet->onCurrencyUsed.Add(this, &UIPriceExt::OnCurrencyUsed);
        // Spending and gaining share one handler, which ignores the currency passed in and
        // refreshes the price either way.
        wallet->onCurrencyAdded.Add(this, &UIPriceExt::OnCurrencyUsed);
    }
}

void UIPriceExt::OnDisable() {
    // The wallet is looked up again rather than remembered, so one that is gone by now is simply
    // skipped.
    if (const Ref<zelto::UserCurrency> wallet = zelto::UserCurrency::Ins()) {
        wallet->onCurrencyUsed.Remove(this);
        wallet->onCurrencyAdded.Remove(this);
    }
}

void UIPriceExt::OnCurrencyUsed(zelto::Currency&) {
    UpdateUI();
}

REGISTER_CLASS(UIVersionText);

void UIVersionText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("versionTxt", versionTxt);
    f.Optional("prefix", prefix);
    f.Optional("suffix", suffix);
}

// The text is built once, at creation. The prefix is a text key that gets localised, while the
// version and suffix are joined on as they are.
void UIVersionText::OnCreate() {
    if (versionTxt)
        versionTxt->SetText(StringExt::ToLocalized(prefix) + " " + platform::Device::Current().appVersion + " " +
                            suffix);
}

} // namespace CoreKavo
