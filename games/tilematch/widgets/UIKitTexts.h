// The matching modes' small text widgets: a countdown to an offer's deadline, a one-line toast that rises and goes, a
// label and a visibility bound to a player stat, a random line or tip that never repeats the one before, the lives
// look, an icon that shows its name or its amount, and links in a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/playerdata/SynchronizableTime.h"

inline namespace engine {
class Camera;
class Image;
class Label;
} // namespace engine
namespace zelto {
class UICountDownTime;
}

namespace tilematch::widgets {

// Of `count` entries, a random one other than `previous`; none when that leaves nothing.
std::optional<size_t> PickOtherThan(size_t count, std::optional<size_t> previous);

// Holds the countdown of its node; it does nothing itself.
class GrowTime : public Component {
public:
    void Describe(Fields& f) override;

    Ref<zelto::UICountDownTime> uICountDown;
};

// One line that grows in at the centre, rises to `movePosY` over `moveDuration` and goes. Asked while one shows, the
// new line is dropped.
class NotifyText : public Component {
public:
    void Show(const std::string& notifyString, float textSize, const std::string& htmlColor);

    void Describe(Fields& f) override;

    Ref<Label> notifyText;
    Ref<Node> textRect;
    float moveDuration = 1;
    float movePosY = 150;
    bool isShowing = false;

protected:
    // Hides the line as it is made.
    void Hide();
};

// One per mode: the first that is made stays the one that `ShowNotify` shows.
template <class Self>
class NotifyTextOf : public NotifyText {
public:
    static void ShowNotify(const std::string& notifyString, float textSize, const std::string& htmlColor) {
        if (instance) instance->Show(notifyString, textSize, htmlColor);
    }
    static Ref<Self> Ins() { return instance; }

private:
    void OnCreate() override {
        if (!instance) instance = static_cast<Self*>(this);
        Hide();
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }
    static inline Ref<Self> instance;
};

// "First value last", the spaces only beside strings that are there.
std::string PropertyText(const std::string& firstString, const std::string& value, const std::string& lastString);

class UIPropertyTextBase : public Component {
public:
    void UpdateText();

    void Describe(Fields& f) override;

    Ref<Label> text;
    zelto::UserStatId userStatId;
    std::string firstString;
    std::string lastString;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Its node shows only while the stat has `activeValue`; hidden, it stays so until it is shown from outside.
class UIPropertiesActiveBase : public Component {
public:
    void Describe(Fields& f) override;

    zelto::UserStatId statId;
    int activeValue = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateActive();
};

class UIRandomTextBase : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Label> text;
    std::vector<std::string> lsTring;
    std::optional<size_t> preString;
    std::string curString;

private:
    void OnEnable() override;
};

class UIGameTipsBase : public Component {
public:
    void Describe(Fields& f) override;

    // Its node's children unless given.
    std::vector<Ref<Node>> lsTips;
    std::optional<size_t> preTip;
    Ref<Node> curTip;

private:
    void OnCreate() override;
    void OnEnable() override;
};

// Shows its name or its amount, not both: with the name up, the amount goes a moment after it is enabled.
class UIIconBase : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> amountText;

private:
    void OnEnable() override;
};

} // namespace tilematch::widgets

namespace Match3 {

class UIGrowTime : public tilematch::widgets::GrowTime {};
class UIPropertyText : public tilematch::widgets::UIPropertyTextBase {};
class UIPropertiesActive : public tilematch::widgets::UIPropertiesActiveBase {};
class UIRandomText : public tilematch::widgets::UIRandomTextBase {};
class UIGameTips : public tilematch::widgets::UIGameTipsBase {};
class UIIcon : public tilematch::widgets::UIIconBase {};

class UINotifyText : public tilematch::widgets::NotifyTextOf<UINotifyText> {};

// A click on a link of its label opens the link's address; "PublicWebData" names none.
class HyperlinkTmpAuto : public Component, public PressHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    void Describe(Fields& f) override;

    Ref<Label> text;
    // The camera of a canvas that isn't drawn over the screen; none for one that is.
    Ref<Camera> m_Camera;

private:
    void OnCreate() override;
};

} // namespace Match3

namespace Ziriz2 {

class UIGrowTime : public tilematch::widgets::GrowTime {};
class UIPropertyText : public tilematch::widgets::UIPropertyTextBase {};
class UIPropertiesActive : public tilematch::widgets::UIPropertiesActiveBase {};
class UIRandomText : public tilematch::widgets::UIRandomTextBase {};
class UIGameTips : public tilematch::widgets::UIGameTipsBase {};
class UIIcon : public tilematch::widgets::UIIconBase {};

class UINotifyText : public tilematch::widgets::NotifyTextOf<UINotifyText> {};

// A countdown to a deadline `day` days after today's midnight, kept in `iapTime` under the mode's timer.
class UIShowTime : public Component {
public:
    void Describe(Fields& f) override;

    int day = 1;
    Ref<zelto::UICountDownTime> countDownTime;
    zelto::SynchronizableTime iapTime;

private:
    void OnEnable() override;
};

// The infinite-lives look while the mode's protection runs, the plain one otherwise; read as it is enabled.
class UILiveIconStatus : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> normalLiveGroup;
    Ref<Node> infinityLiveGroup;

private:
    void OnEnable() override;
};

} // namespace Ziriz2
