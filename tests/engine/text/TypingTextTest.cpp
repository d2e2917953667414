/*
 * Checks text that appears and disappears one character at a time, driven by frames of chosen
 * length instead of the real clock. Typist puts a label and its typing component on one node and
 * counts the two events. The time scale is shared by the whole engine, so the tests that change it
 * set it back to 1 before they end.
 */
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "engine/text/TypingText.h"
#include "tests/support/Harness.h"

namespace {

// The callbacks hold this object's address, so a Typist must stay where it was made: a copy's
// counters would never move.
struct Typist {
    Typist(const std::string& fields = "") {
        const Ref<Node> node = Build("{size: [600, 100], Label: {fontSize: 40}, TypingText: {" + fields + "}}");
        label = node->Get<Label>();
        typing = node->Get<TypingText>();
        typing->onShown.Add(label, [this] { ++shown; });
        typing->onGone.Add(label, [this] { ++gone; });
    }

    Ref<Label> label;
    Ref<TypingText> typing;
    int shown = 0;
    int gone = 0;
};

} // namespace

TEST(TypingText, TypesOutAndAwayWithOneEventEachAtAnyPace) {
    struct Case {
        float scale;
        double frameSeconds;
        bool unscaled;
        int framesToShow; // for the 20 characters at 0.05 s each
    };
    // 20 characters at 0.05 s take 1 s, or 60 frames at normal scale. At scale 8 that is 60 / 8 =
    // 7.5, so 8 frames. The unscaled cases ignore the scale, even 0: frames of 0.25 s need 4.
    const Case cases[] = {
        {1, 1.0 / 60, false, 60}, {8, 1.0 / 60, false, 8}, {1, 1.0 / 3, false, 3},
        {0, 1.0 / 60, true, 60},  {0.5f, 0.25, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frames of " << c.frameSeconds << " s");
        Time::SetScale(c.scale);
        Typist typist(c.unscaled ? "unscaled: true" : "");
        typist.typing->ShowText("Twenty characters!!!");
        ASSERT_EQ(typist.label->CharacterCount(), 20);
        EXPECT_EQ(typist.label->VisibleCharacters(), 0);
        int frames = 0;
        // The count may stand still for a frame but never fall. The limit of 1000 frames ends the
        // loop if the event never comes.
        for (int last = 0; typist.shown == 0 && frames < 1000; ++frames) {
            Loop::RunFrame(c.frameSeconds);
            EXPECT_GE(typist.label->VisibleCharacters(), last);
            last = typist.label->VisibleCharacters();
        }
        // A frame may begin before the scale of the last one takes effect.
        EXPECT_NEAR(frames, c.framesToShow, 1);
        EXPECT_FALSE(typist.typing->IsTyping());
        EXPECT_EQ(typist.label->VisibleCharacters(), Label::AllCharacters);

        typist.typing->StartDisappearing();
        // Twice the time it needs and two frames more, so that an event raised a second time would
        // be counted too.
        for (int i = 0; i < 2 * c.framesToShow + 2; ++i) Loop::RunFrame(c.frameSeconds);
        EXPECT_EQ(typist.label->VisibleCharacters(), 0);
        EXPECT_EQ(typist.shown, 1);
        EXPECT_EQ(typist.gone, 1);
        // Goes while the Typist still lives, since the callbacks on it point there; the next case
        // starts with a new node.
        typist.label->GetNode().Destroy();
    }
    Time::SetScale(1);
}

TEST(TypingText, StopsWithScaledTimeAndSkipsToTheEndOnce) {
    Typist typist;
    typist.typing->ShowText("Hello there");
    // 0.2 s at 0.05 s each is 4 characters, and they must still be 4 after a second at scale 0.
    RunSeconds(0.2f);
    EXPECT_EQ(typist.label->VisibleCharacters(), 4);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(typist.label->VisibleCharacters(), 4);
    EXPECT_TRUE(typist.typing->IsTyping());

    // Skip raises the event within the call, even while time stands still; the second that follows
    // must not raise it again.
    typist.typing->Skip();
    EXPECT_EQ(typist.shown, 1);
    EXPECT_EQ(typist.label->VisibleCharacters(), Label::AllCharacters);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(typist.shown, 1);

    // A new text starts over, and a text typed at no pace is shown at once.
    typist.typing->ShowText("Again");
    RunSeconds(0.1f);
    // About two letters of the first text are out when it is replaced, so it never finishes and
    // raises no event: the count goes from 1 to 2, not 3.
    typist.typing->ShowText("Once more");
    RunSeconds(1);
    EXPECT_EQ(typist.shown, 2);
    typist.typing->secondsPerCharacter = 0;
    typist.typing->ShowText("At once");
    EXPECT_EQ(typist.shown, 3);
    // The pace is still 0 here, and an empty text also counts as shown at once.
    typist.typing->ShowText("");
    EXPECT_EQ(typist.shown, 4);
}

// The tween goes from 7 to 14 characters in 3 s and back, rounding down: at 1.5 s it is at 7 +
// 3.5, which shows 10, and at 2.9 s at 13.8, which shows 13. At 4.5 s it is halfway back, and at
// 7.5 s on its way out again.
TEST(TypingText, TheTweenTypesDotsInAndOutForEver) {
    const Ref<Label> label = Build("Label: {text: 'Loading  . . .'}")->Get<Label>();
    TypingText::Type(label, 7, 14, 3).Yoyo();
    const std::pair<float, int> shown[] = {{0, 7}, {1.5f, 10}, {2.9f, 13}, {4.5f, 10}, {5.9f, 7}, {7.5f, 10}};
    float now = 0;
    for (const auto& [at, count] : shown) {
        RunSeconds(at - now);
        now = at;
        EXPECT_EQ(label->VisibleCharacters(), count) << at;
    }
}
