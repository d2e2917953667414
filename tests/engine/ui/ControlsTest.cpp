/*
 * Drives the controls as a player would, with fingers, keys and typed text, and reads the outcome
 * from their values, events and nodes. The fixture's Show puts a template on the screen, with its
 * root about the point called middle, so positions are given as offsets from there. Names such as
 * @Fill in a template tie a control to a child node, which the test then finds by that name.
 */
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/ButtonColors.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/progress/ProgressBar.h"
#include "tests/engine/ui/UiFixture.h"

using Controls = UiFixture;
using testing::ElementsAre;

// A second finger's tap during the press must add no action, and a press stays a click however
// long it is held as long as nobody listens for long clicks.
TEST_F(Controls, AButtonSinksClicksOnceAndReports) {
    const Ref<Button> button = Show("{size: [200, 200], Button: {}}")->Get<Button>();
    std::vector<ButtonAction> actions;
    // Hears the actions of any button, so the list also shows that nothing extra was reported.
    Button::AnyAction.Add(this, [&](Button&, ButtonAction action) { actions.push_back(action); });

    // So near the edge that the sunken button is no longer under the finger.
    const Vec2 edge = middle + Vec2(98, 0);
    Finger(FingerAction::Down, edge);
    EXPECT_LT(button->GetNode().LocalScale().x, 1);
    Finger(FingerAction::Down, middle, 1);
    Finger(FingerAction::Up, middle, 1);
    RunSeconds(1);
    Finger(FingerAction::Up, edge);
    EXPECT_EQ(button->GetNode().LocalScale().x, 1);
    EXPECT_THAT(actions, ElementsAre(ButtonAction::PointerDown, ButtonAction::PointerUp, ButtonAction::Click));

    actions.clear();
    // With a listener for it, holding for 2 s gives a long click while the finger is still down,
    // and letting go then gives no click.
    button->onLongClick.Add(this, [] {});
    Finger(FingerAction::Down, middle);
    RunSeconds(2);
    Finger(FingerAction::Up, middle);
    EXPECT_THAT(actions, ElementsAre(ButtonAction::PointerDown, ButtonAction::LongClick, ButtonAction::PointerUp));
}

// A colour block tints the button's picture: normal at rest, pressed under the finger, disabled while it can't be
// used, times the multiplier; a new block shows at once.
TEST_F(Controls, AButtonsColourBlockFollowsItsState) {
    const Ref<Node> node = Show(R"({size: [200, 200], Image: {}, Button: {},
        ButtonColors: {colors: {normalColor: [0.2, 0.4, 0.6, 1], pressedColor: [0.1, 0.1, 0.1, 1],
                                disabledColor: [0.5, 0.5, 0.5, 0.5], colorMultiplier: 1, fadeDuration: 0.1}}})");
    const Ref<Image> image = node->Get<Image>();
    const Ref<ButtonColors> colors = node->Get<ButtonColors>();
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
    Finger(FingerAction::Down, middle);
    // Longer than the fade of 0.1 s, so the colour has arrived and can be compared exactly.
    RunSeconds(0.2f);
    EXPECT_EQ(image->GetColor(), Color(0.1f, 0.1f, 0.1f, 1));
    Finger(FingerAction::Up, middle);
    RunSeconds(0.2f);
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
    node->Get<Button>()->SetInteractable(false);
    RunSeconds(0.2f);
    EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    node->Get<Button>()->SetInteractable(true);
    ColorBlock green = colors->Colors();
    green.normalColor = {0, 1, 0, 1};
    green.colorMultiplier = 0.5f;
    // No frame runs before the check: the new block replaces the fade that SetInteractable began.
    // The multiplier of 0.5 also halves the alpha.
    colors->SetColors(green);
    EXPECT_EQ(image->GetColor(), Color(0, 0.5f, 0, 0.5f));
}

TEST_F(Controls, AButtonThatCantBeUsedIsGreyAndSwallowsTheTap) {
    // The larger button lies beneath the other and fails the test if a tap ever gets through to
    // it.
    Show("{size: [400, 400], Button: {}}")->Get<Button>()->onClick.Add(this, [] { FAIL(); });
    const Ref<Node> node = Show("{size: [200, 200], Image: {}, Button: {interactable: false}}");
    int clicks = 0;
    node->Get<Button>()->onClick.Add(this, [&] { ++clicks; });
    Tap(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(HitTest::TapTarget(middle));
    // The grey comes from a material put on the image, which is taken off again once the button
    // can be used.
    EXPECT_TRUE(node->Get<Image>()->SharedMaterial());

    node->Get<Button>()->SetInteractable(true);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(node->Get<Image>()->SharedMaterial());
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    Show(R"(
ToggleGroup: {}
children:
  - {name: A, at: [-200, 0], size: [100, 100], Toggle: {isOn: true, onNode: "@Tick"}, children: [{name: Tick}]}
  - {name: B, at: [200, 0], size: [100, 100], Toggle: {}}
)");
    // The first tap moves the choice from A to B and hides A's tick. The second falls on the
    // toggle that is already on and must not turn it off, as the group would then have none.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(CentreOf("B"));
        EXPECT_TRUE(Find("B").Get<Toggle>()->IsOn());
        EXPECT_FALSE(Find("Tick").IsActive());
    }
}

TEST_F(Controls, ASliderFollowsTheFingerToItsEnd) {
    const Ref<Slider> slider = Show(R"(
size: [400, 100]
Slider: {max: 10, wholeNumbers: true, fill: "@Fill"}
children: [{name: Fill, anchor: fill}]
)")
                                   ->Get<Slider>();
    // The finger is 200 - 85 = 115 along the 400, which is 2.875 of 10 and rounds to 3. The fill
    // follows the rounded value, 0.3 * 400 = 120, not the finger.
    Tap(middle + Vec2(-85, 0));
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(Find("Fill").Size().x, 120);
    // The finger leaves the slider during the drag; the slider keeps following it and stops at its
    // maximum.
    Drag(middle, {500, 300});
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(Controls, ADropdownOpensOverItsClipAndClosesOnAChoiceOrATapOutside) {
    const Ref<Dropdown> dropdown = Show(R"(
size: [400, 100]
RectClip: {}
Dropdown: {options: [One, Two, Three], caption: "@Caption", list: "@List"}
children:
  - {name: Caption, anchor: fill, Label: {}}
  - name: List
    anchor: bottom-stretch
    pivot: top
    size: [0, 300]
    VerticalLayout: {align: Top}
    children: [{size: [400, 100], Button: {}, Label: {}}]
)")
                                       ->Get<Dropdown>();
    // The list hangs from the dropdown's lower edge, 50 below the middle, and its rows are 100
    // high, so their centres are 100, 200 and 300 below. All lie outside the dropdown's own clip
    // and must still take taps.
    const Vec2 thirdRow = middle - Vec2(0, 300);
    Tap(middle);
    // Closes the list, so the next tap, where the third row was, must choose nothing.
    Tap({10, 10});
    Tap(thirdRow);
    EXPECT_EQ(dropdown->Value(), 0);

    Tap(middle);
    Tap(thirdRow);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Find("Caption").Get<Label>()->Text(), "Three");
    // The choice has closed the list as well, and nothing is left there to take a tap.
    EXPECT_FALSE(HitTest::At(thirdRow));
}

TEST_F(Controls, ATextFieldTakesTypingOnlyWhileFocusedAndKeepsItsCaretInView) {
    const Ref<TextField> field = Show(R"(
size: [200, 100]
TextField: {label: "@Text", placeholder: "@Hint"}
children: [{name: Text, anchor: fill, Label: {align: Left}}, {name: Hint}]
)")
                                     ->Get<TextField>();
    std::vector<std::string> submitted;
    field->onSubmit.Add(this, [&](const std::string& text) { submitted.push_back(text); });
    std::vector<std::string> edits;
    field->onBeginEdit.Add(this, [&] { edits.emplace_back("begin"); });
    field->onEndEdit.Add(this, [&](const std::string& text) { edits.push_back("end " + text); });

    // Sent before the field has focus, so it must not turn up in the text below.
    Input::Post(TextInput{"unheard"});
    Tap(middle);
    // The tag is typed text like any other and comes back whole on submitting. Backspace then
    // takes the exclamation mark.
    Input::Post(TextInput{"<b>A rather long name!"});
    Press(Key::Backspace);
    EXPECT_FALSE(Find("Hint").IsActive());
    // The text is wider than the field, whose right edge is 100 from the middle; it has to slide
    // left for the caret to stay just inside.
    EXPECT_NEAR(CentreOf("Caret").x, middle.x + 98, 2);
    Press(Key::Return);
    EXPECT_THAT(submitted, ElementsAre("<b>A rather long name"));

    Tap(middle);
    Press(Key::Escape);
    EXPECT_FALSE(field->IsFocused());
    // The field uses up the key that ended its editing, so the same press doesn't also count as
    // going back.
    EXPECT_FALSE(Input::BackPressed());

    Tap(middle);
    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    const std::string ended = "end <b>A rather long name";
    // Return, Escape and a tap outside each end the editing once, and Escape keeps the text rather
    // than restoring an earlier one.
    EXPECT_THAT(edits, ElementsAre("begin", ended, "begin", ended, "begin", ended));
}

TEST_F(Controls, AProgressBarMovesItsTargetsAndArrivesWhenHidden) {
    const Ref<ProgressBar> bar = Show(R"(
ProgressBar: {max: 20, duration: 1, ease: Linear}
children:
  - {name: Fill, Image: {}, ProgressFill: {inverse: true}}
  - {name: Text, Label: {}, ProgressText: {show: ValueOfMax}}
)")
                                     ->Get<ProgressBar>();
    std::vector<float> progress;
    bar->onProgressChanged.Add(this, [&](float share) { progress.push_back(share); });
    // Values above the maximum are held to it, so the bar heads for 20. A quarter of the way,
    // after 15 frames of 1/60 s, the text shows 5 and the inverse fill 1 - 0.25.
    bar->SetValue(99);
    RunFrames(15);
    EXPECT_NEAR(Find("Fill").Get<Image>()->FillAmount(), 0.75f, 0.001f);
    EXPECT_EQ(Find("Text").Get<Label>()->Text(), "5/20");
    ASSERT_FALSE(progress.empty());
    EXPECT_NEAR(progress.back(), 0.25f, 0.001f);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // A hidden bar doesn't wait for its animation: value and progress jump to the end, and
    // listeners still hear the final 1.
    bar->SetActive(false);
    EXPECT_EQ(bar->Value(), 20);
    EXPECT_EQ(progress.back(), 1);
}
