#include "app/shell/counters/UICustomCurrency.h"
#include "app/shell/developer/TakePictureOfPrefab.h"
#include "app/shell/developer/UILogText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/widgets/UIProgressBar_Custom.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "tests/support/Harness.h"

TEST(CashCounter, HoldsTheOldBalanceThenRollsToTheExactNewOne) {
    const Ref<zelto::Currency> cash = zelto::UserCurrency::Get(1001);
    cash->SetValue(1000);
    const Ref<Node> node = Build("{Label: {}, UICustomCurrency: {currencyId: 1001, valueText: '@'}}");
    const auto counter = node->Get<UICustomCurrency>();
    const auto label = node->Get<Label>();
    EXPECT_EQ(label->Text(), "1,000");

    cash->AddValue(123'456'789);
    counter->ShowLastValue(true);
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "1,000");
    counter->ShowCurrentValue(false);
    EXPECT_EQ(label->Text(), "1,000");
    RunSeconds(0.7f);
    EXPECT_EQ(label->Text(), "123,457,789");
}

TEST(FlyingIcons, LaunchNoMoreThanTheLimitAndReturnToThePool) {
    const Ref<Node> node = Build(R"(
UIObjectFlyingAnimation: {objectPrefab: app/shell/flying/coin, container: "@", icon: "@", curvePoint: "@", maxStarAnimAmount: 5}
)");
    int hits = 0;
    node->Get<UIObjectFlyingAnimation>()->AnimateStar({0, 0, 9}, {3, 3, 0}, 10, {App, [&] { ++hits; }});
    RunSeconds(4);
    EXPECT_EQ(hits, 5);
    for (const Node* icon : node->Children()) EXPECT_FALSE(icon->IsActiveSelf());
}

TEST(CustomProgressBar, FlipsOnlyAboveZeroAndLabelsTheUnclampedValue) {
    const Ref<Node> node = Build(R"(
Image: {}
UIProgressBar_Custom: {image: "@", progressText: "@Text", inverse: true}
children: [{name: Text, Label: {}}]
)");
    const std::tuple<float, float, const char*> cases[] = {{0, 0, "0%"}, {0.25f, 0.75f, "25%"}, {-1, 0, "-100%"}};
    for (const auto& [percent, fill, text] : cases) {
        node->Get<UIProgressBar_Custom>()->SetPercent(percent);
        EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), fill);
        EXPECT_EQ(node->GetInChildren<Label>()->Text(), text);
    }
}

TEST(LogConsole, FiltersWhatItKeepsAndCopiesTheNewest) {
    const Ref<Node> node = Instantiate("app/shell/developer/console", {}, Activation::Inactive);
    node->SetActive(true);
    RunFrames(2);
    const auto console = node->Get<UILogText>();
    for (int i = 0; i < 201; ++i) console->ShowLogText(LogLevel::Info, fmt::format("POCKET {}.", i));
    console->ShowLogText(LogLevel::Info, "other");
    console->OnCopyLogClick();
    using testing::HasSubstr, testing::Not;
    EXPECT_THAT(Clipboard::Text(),
                AllOf(HasSubstr("] POCKET 1.\n"), Not(HasSubstr("POCKET 0.")), Not(HasSubstr("other"))));
}

TEST(Screenshots, ANameCannotLeaveTheFolder) {
    EXPECT_EQ(TakePictureOfPrefab::FileFor("../../x").parent_path(), TakePictureOfPrefab::FileFor("x").parent_path());
}
