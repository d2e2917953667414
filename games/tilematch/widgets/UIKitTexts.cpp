/*
 * Fills and switches the modes' small text widgets. Most of the work happens in OnEnable: a random
 * line or tip is drawn, a countdown is started, a look is chosen, or a subscription to a player
 * stat is opened that OnDisable closes again. Random lines and tips share PickOtherThan and keep
 * its last answer between enables. The toast instead runs from a call to Show and guards itself
 * with isShowing until its rise ends. Both modes register the shared widgets, and each adds some
 * of its own.
 */
#include "games/tilematch/widgets/UIKitTexts.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Terms.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "platform/device/Browser.h"

namespace Match3 {
REGISTER_CLASS(UIGrowTime);
REGISTER_CLASS(UIPropertyText);
REGISTER_CLASS(UIPropertiesActive);
REGISTER_CLASS(UIRandomText);
REGISTER_CLASS(UIGameTips);
REGISTER_CLASS(UIIcon);
REGISTER_CLASS(UINotifyText);
REGISTER_CLASS(HyperlinkTmpAuto);
} // namespace Match3
namespace Ziriz2 {
REGISTER_CLASS(UIGrowTime);
REGISTER_CLASS(UIPropertyText);
REGISTER_CLASS(UIPropertiesActive);
REGISTER_CLASS(UIRandomText);
REGISTER_CLASS(UIGameTips);
REGISTER_CLASS(UIIcon);
REGISTER_CLASS(UINotifyText);
REGISTER_CLASS(UIShowTime);
REGISTER_CLASS(UILiveIconStatus);
} // namespace Ziriz2

namespace tilematch::widgets {

// Draws from the entries without the previous one, then steps over the gap, so each remaining
// entry has the same chance and no second draw is needed. With count 5 and previous 2 the draw is
// 0 to 3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4. A previous index beyond the list excludes
// nothing. A count of 0, or of 1 with previous 0, gives nullopt.
std::optional<size_t> PickOtherThan(size_t count, std::optional<size_t> previous) {
    const size_t others = count - (previous && *previous < count ? 1 : 0);
    if (others == 0) return std::nullopt;
    size_t pick = Random::Effects().Index(others);
    if (previous && pick >= *previous) ++pick;
    return pick;
}

void GrowTime::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uICountDown", uICountDown);
}

void NotifyText::Describe(Fields& f) {
    Component::Describe(f);
    // Required, unlike the rest: Show and Hide use the label without testing it.
    f.Required("notifyText", notifyText);
    f.Optional("textRect", textRect);
    f.Optional("moveDuration", moveDuration);
    f.Optional("movePosY", movePosY);
}

void NotifyText::Hide() {
    notifyText->GetNode().SetActive(false);
}

void NotifyText::Show(const std::string& notifyString, float textSize, const std::string& htmlColor) {
    if (isShowing) return;
    notifyText->SetText(notifyString);
    // A colour that can't be parsed leaves the label in the colour it had.
    if (const std::optional<Color> color = Color::Parse(htmlColor)) notifyText->SetColor(*color);
    notifyText->SetFontSize(textSize);
    // textRect, if given, is what moves and grows, but it is the label's own node that is switched
    // on and off.
    Node& rect = textRect ? *textRect : notifyText->GetNode();
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetLocalScale(Vec3(0));
    notifyText->GetNode().SetActive(true);
    isShowing = true;
    // Growth ends before the rise does: with moveDuration 1 the line has its full size at 0.625 s
    // and climbs on until 1 s.
    Tween::Scale(rect, 1, moveDuration / 1.6f);
    // Only this completion clears isShowing, so calls to Show are dropped until the whole rise is
    // over.
    Tween::AnchorMoveY(rect, movePosY, moveDuration).OnComplete(this, [this] {
        notifyText->GetNode().SetActive(false);
        isShowing = false;
    });
}

// "Level", "5" and an empty last string give "Level 5", with no space at the end.
std::string PropertyText(const std::string& firstString, const std::string& value, const std::string& lastString) {
    return firstString + (firstString.empty() ? "" : " ") + value + (lastString.empty() ? "" : " ") + lastString;
}

void UIPropertyTextBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
    f.Optional("userStatId", userStatId);
    f.Optional("firstString", firstString);
    f.Optional("lastString", lastString);
}

void UIPropertyTextBase::OnEnable() {
    if (!text) text = Get<Label>();
    // The stat's number, written as text, is the key. OnDisable builds it anew from userStatId, so
    // the id must not change while the widget is enabled, or the old subscription stays.
    UserProperty::Subscribe(std::to_string(int(userStatId)), this, &UIPropertyTextBase::UpdateText);
}

void UIPropertyTextBase::OnDisable() {
    UserProperty::Unsubscribe(std::to_string(int(userStatId)), this);
}

// Reads the stat afresh at each call. Only the two authored strings go through Terms; the value is
// shown as it is.
void UIPropertyTextBase::UpdateText() {
    if (!text) return;
    // The strings beside the value may name terms, as authored texts do.
    const auto said = [](const std::string& authored) { return Terms::Get(Terms::KeyIn(authored).value_or(authored)); };
    text->SetText(PropertyText(said(firstString), zelto::UserData::Stat(userStatId).ToString(), said(lastString)));
}

void UIPropertiesActiveBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("statId", statId);
    f.Optional("activeValue", activeValue);
}

void UIPropertiesActiveBase::OnEnable() {
    UserProperty::Subscribe(std::to_string(int(statId)), this, &UIPropertiesActiveBase::UpdateActive);
}

void UIPropertiesActiveBase::OnDisable() {
    UserProperty::Unsubscribe(std::to_string(int(statId)), this);
}

void UIPropertiesActiveBase::UpdateActive() {
    // Hiding the node also disables this component, and OnDisable ends the subscription, so a
    // later change of the stat can't bring the node back.
    SetActive(static_cast<int>(zelto::UserData::Stat(statId)) == activeValue);
}

void UIRandomTextBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
    f.Optional("lsTring", lsTring);
}

void UIRandomTextBase::OnEnable() {
    if (!text) text = Get<Label>();
    // Leaves before the pick, so with no lines the label keeps its text and preString its value.
    if (lsTring.empty()) return;
    preString = PickOtherThan(lsTring.size(), preString);
    curString = preString ? lsTring[*preString] : std::string();
    // A line may name a term, as authored texts do.
    if (text) text->SetText(Terms::Get(Terms::KeyIn(curString).value_or(curString)));
}

void UIGameTipsBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("lsTips", lsTips);
}

void UIGameTipsBase::OnCreate() {
    if (!lsTips.empty()) return;
    // Taken once, at creation: children added later don't become tips.
    for (Node* child : GetNode().Children()) lsTips.emplace_back(child);
}

void UIGameTipsBase::OnEnable() {
    preTip = PickOtherThan(lsTips.size(), preTip);
    // With no pick curTip is empty, equals none of the tips that are there, and the loop hides
    // them all.
    curTip = preTip ? lsTips[*preTip] : Ref<Node>{};
    for (const Ref<Node>& tip : lsTips) {
        if (tip) tip->SetActive(tip == curTip);
    }
}

void UIIconBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("icon", icon);
    f.Optional("nameText", nameText);
    f.Optional("amountText", amountText);
}

void UIIconBase::OnEnable() {
    if (!icon) return;
    // The name is tested when the delay ends, not now, so one that is switched on within the 0.1 s
    // still counts. Unscaled keeps the wait independent of the game's time scale. The icon itself
    // isn't changed; without it the amount is left alone.
    Tween::Delay(this, 0.1f, [this] {
        if (nameText && nameText->GetNode().IsActiveSelf() && amountText) amountText->GetNode().SetActive(false);
    }).Unscaled();
}

} // namespace tilematch::widgets

namespace Match3 {

void HyperlinkTmpAuto::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
}

void HyperlinkTmpAuto::OnCreate() {
    if (!text) text = Get<Label>();
    if (text) text->raycastTarget = true;
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    m_Camera = canvas && canvas->RenderMode() != Canvas::Mode::Overlay ? canvas->WorldCamera() : Ref<Camera>{};
}

void HyperlinkTmpAuto::OnPointerClick(PointerEvent& event) {
    if (!text) {
        Log::Error("{}: no text to open links of", GetNode().Name());
        return;
    }
    // The event holds a screen position, while LinkAt is asked in the label's local space.
    const std::optional<int> link = text->LinkAt(Canvas::ScreenToLocal(text->GetNode(), event.position));
    if (!link) return;
    const std::string& id = text->LinkId(*link);
    if (id != "PublicWebData") platform::Browser::Open(id);
}

} // namespace Match3

namespace Ziriz2 {

void UIShowTime::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("day", day);
    f.Optional("countDownTime", countDownTime);
    f.Optional("iapTime", iapTime);
}

void UIShowTime::OnEnable() {
    if (!countDownTime) countDownTime = Get<zelto::UICountDownTime>();
    // Started from the deadline as it stands: with server dates, the answer comes later.
    GrowTimeHelper::UpdateTimeByDay(iapTime, day);
    // Must follow the update above, which sets the deadline measured here. With 3600 s left the
    // countdown runs an hour; with 0 or less it isn't started.
    const double left = iapTime.DiffSeconds();
    if (countDownTime && left > 0) countDownTime->StartWithDuration(static_cast<float>(left));
}

void UILiveIconStatus::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("normalLiveGroup", normalLiveGroup);
    f.Optional("infinityLiveGroup", infinityLiveGroup);
}

void UILiveIconStatus::OnEnable() {
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    // Without save data the plain look is chosen.
    const bool infinite = save && save->healthProtectTime.DiffSeconds() > 0;
    if (normalLiveGroup) normalLiveGroup->SetActive(!infinite);
    if (infinityLiveGroup) infinityLiveGroup->SetActive(infinite);
}

} // namespace Ziriz2
