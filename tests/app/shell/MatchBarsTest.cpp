/*
 * Checks the fill and the label of three progress bars built from small YAML nodes. The percent
 * bar is set directly or through a delayed tween, while the two bars sharing a class name go
 * through one templated list of cases, so their call forms and texts must stay alike. Results are
 * read after a stretch of run time, so the waits have to match the durations and delays passed in.
 */
#include <gtest/gtest.h>

#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "tests/support/Harness.h"

namespace {

using Ziriz2::UICustomProgressbar;
using Ziriz2::UIOtherProgressBar;

// The doubled braces come out of fmt as single ones, and the lone empty pair takes the class name.
Ref<Node> Bar(std::string_view kind) {
    return Build(fmt::format(R"(
Image: {{}}
Ziriz2.{}: {{progressImage: "@", progressText: "@Text"}}
children: [{{name: Text, Label: {{}}}}]
)",
                             kind));
}

TEST(OtherProgressBar, StoresAClampedPercentAndLabelsTheValueGiven) {
    const Ref<Node> node = Bar("UIOtherProgressBar");
    const Ref<UIOtherProgressBar> bar = node->Get<UIOtherProgressBar>();
    // Value given, value stored, label text. The label follows the raw value and the fill the
    // clamped one, so 1.2 fills to 1 yet reads 120%. Percents are rounded, not cut: 12.5 reads
    // 13%.
    const std::tuple<float, float, const char*> cases[] = {
        {1.2f, 1, "120%"}, {-0.5f, 0, "-50%"}, {0.125f, 0.125f, "13%"}, {0.005f, 0.005f, "1%"}};
    for (const auto& [value, stored, text] : cases) {
        bar->SetPercent(value);
        EXPECT_FLOAT_EQ(bar->Percent(), stored);
        EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), stored);
        EXPECT_EQ(node->GetInChildren<Label>()->Text(), text);
    }
    // The mask moves the fill alone: the percent is still the 0.005 of the last case.
    bar->SetMaskPercent(0.7f);
    EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(bar->Percent(), 0.005f);
}

TEST(OtherProgressBar, AFreshBarRunsFromHalfAndCallsBackAtTheEnd) {
    const Ref<Node> node = Bar("UIOtherProgressBar");
    int done = 0;
    // Target 0.8 over one second after a half-second delay: at 0.55 s the tween has barely left
    // 0.5, at 0.9 s it is under way, and by 1.9 s it is past its end at 1.5 s.
    node->Get<UIOtherProgressBar>()->SetPercent(0.8f, 1, 0.5f, {App, [&] { ++done; }});
    RunSeconds(0.55f);
    EXPECT_NEAR(node->Get<Image>()->FillAmount(), 0.5f, 0.03f);
    RunSeconds(0.35f);
    const float midway = node->Get<Image>()->FillAmount();
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 0.8f);
    EXPECT_EQ(done, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), 0.8f);
    EXPECT_EQ(node->GetInChildren<Label>()->Text(), "80%");
    EXPECT_EQ(done, 1);
}

// Both modes' bars, the pair's on the plain bar and the triple's on the interface kit's.
template <class Bar>
void ExpectTheForms(const std::string& yaml) {
    struct Case {
        int form;
        float coefficient, cur, max, fill;
        const char* text;
    };
    // Forms 1 and 2 fill over the last stretch before max, as long as the coefficient: with 10, 95
    // of 100 is 5 into the stretch from 90, so 0.5. Form 1 labels the full numbers, form 2 those
    // of the stretch. Below the stretch the fill is 0, above max it is 1, and a max of 0 gives an
    // empty bar.
    const Case cases[] = {
        {0, 0, 5, 10, 0.5f, "5 / 10"},    {0, 0, 2.5f, 10, 0.25f, "2.5 / 10"}, {1, 10, 95, 100, 0.5f, "95 / 100"},
        {2, 10, 95, 100, 0.5f, "5 / 10"}, {1, 10, 50, 100, 0, "50 / 100"},     {1, 10, 120, 100, 1, "120 / 100"},
        {0, 0, 3, 0, 0, "3 / 0"},
    };
    for (const Case& c : cases) {
        const Ref<Node> node = Build(yaml);
        const Ref<Bar> bar = node->Get<Bar>();
        if (c.form == 0) bar->SetPercent(c.cur, c.max, 1, 0);
        if (c.form == 1) bar->SetProgress(c.coefficient, c.cur, c.max, 1, 0);
        if (c.form == 2) bar->SetPercent(c.coefficient, c.cur, c.max, 1, 0);
        RunFrames(1);
        EXPECT_EQ(node->GetInChildren<Label>()->Text(), c.text);
        RunSeconds(1.2f);
        EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), c.fill) << c.text;
        EXPECT_EQ(node->GetInChildren<Label>()->Text(), c.text);
    }
    // With a delay the label keeps its old numbers until the first step.
    const Ref<Node> node = Build(yaml);
    const Ref<Bar> bar = node->Get<Bar>();
    bar->SetPercent(1, 10, 1, 0);
    RunSeconds(1.2f);
    bar->SetPercent(6, 10, 1, 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(node->GetInChildren<Label>()->Text(), "1 / 10");
    RunSeconds(0.4f);
    EXPECT_EQ(node->GetInChildren<Label>()->Text(), "6 / 10");
}

TEST(CustomProgressbar, ShowsTheFinalNumbersFromTheFirstStepAfterItsDelayWhileTheFillMoves) {
    ExpectTheForms<UICustomProgressbar>(
        R"({Image: {}, Ziriz2.UICustomProgressbar: {progressImage: "@", progressText: "@Text"},
            children: [{name: Text, Label: {}}]})");
    ExpectTheForms<Match3::UICustomProgressbar>(
        R"({Image: {}, Match3.UICustomProgressbar: {image: "@", progressText: "@Text"},
            children: [{name: Text, Label: {}}]})");
}

// A second call leaves the first one's tween to run out: the one that ends last has the last word.
TEST(CustomProgressbar, TheTripleBarLetsAnEarlierLongerTweenHaveTheLastWord) {
    const Ref<Node> node = Build(R"({Image: {}, Match3.UICustomProgressbar: {image: "@", percent: 0}})");
    const Ref<Match3::UICustomProgressbar> bar = node->Get<Match3::UICustomProgressbar>();
    // The second tween reaches 0.2 after half a second, but the first runs on to its end at 2 s
    // and leaves 0.8.
    bar->SetPercent(8, 10, 2, 0);
    bar->SetPercent(2, 10, 0.5f, 0);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), 0.8f);
}

} // namespace
