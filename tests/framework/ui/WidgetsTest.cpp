#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/ui/InstallUI.h"
#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/tabs/UIPages.h"
#include "framework/ui/widgets/UICountDownTimeV2.h"
#include "framework/ui/widgets/UIProgressBar.h"
#include "tests/support/Harness.h"

namespace zelto {

namespace {

void LoadBench() {
    InstallUI();
    Finish(Scenes::Load("Widgets"));
    RunFrames(3);
}

TEST(Collecting, TheCounterNeverPassesTheBalanceAndEndsOnIt) {
    LoadBench();
    const Ref<Label> counter = World::FindNode("Coins/Amount")->Get<Label>();
    const Ref<Currency> coins = UserCurrency::Get("Coin");
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            ASSERT_LE(std::stoi(counter->Text()), coins->Value());
        }
    };
    for (const double change : {100, 3, 40, -90}) {
        coins->AddValue(change);
        watch(20);
    }
    watch(120);
    EXPECT_EQ(counter->Text(), "53");

    coins->AddValue(0.5);
    coins->AddValue(0.5);
    EXPECT_EQ(counter->Text(), "54");
}

TEST(UIPages, ADragBegunInMidSlideLeavesOnePageActive) {
    LoadBench();
    const Ref<UIPages> pages = World::Find<UIPages>();
    pages->FocusTab("Options");
    RunFrames(5);
    PointerEvent drag{.position = {200, 400}, .pressPosition = {300, 400}, .delta = {-100, 0}};
    pages->OnBeginDrag(drag);
    pages->OnDrag(drag);
    RunSeconds(1);
    pages->OnEndDrag(drag);
    RunSeconds(1);

    EXPECT_EQ(World::FindAll<UITabContent>(), std::vector{pages->TabItem(2)->tabContent});
    EXPECT_NEAR(pages->CurrTabContent()->GetNode().AnchoredPosition().x, 0, 0.01f);
}

TEST(UIProgressBar, EndsOnTheLastValueThoughAnEarlierAnimationWasLonger) {
    const Ref<Node> node = Build("{Image: {}, UIProgressBar: {image: '@'}}");
    node->Get<UIProgressBar>()->SetPercent(1, 2);
    RunFrames(5);
    node->Get<UIProgressBar>()->SetPercent(0.25f, 0.1f);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), 0.25f);
}

TEST(Countdown, EachMagnitudeHasItsFormAndTheEndComesOnceAfterZero) {
    const Ref<Node> node = Build("{Label: {}, zelto.UICountDownTimeV2: {}}");
    const Ref<UICountDownTime> countdown = node->Get<UICountDownTime>();
    const std::pair<float, std::string> cases[] = {
        {93784, "1d 02:03:04"}, {7380, "02:03"}, {3600, "01:00"}, {3599, "59:59"},
        {59.6f, "00:59"},       {2, "00:02"},    {0, "00:02"}};
    for (const auto& [seconds, text] : cases) {
        countdown->StartWithDuration(seconds);
        EXPECT_EQ(node->Get<Label>()->Text(), text);
    }
    int ends = 0;
    countdown->onEndCountdown.Add(App, [&] { ++ends; });
    RunUntil([&] { return countdown->Seconds() == 0; });
    EXPECT_EQ(ends, 0);
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
}

} // namespace

struct NumberView : BaseUIData<int> {
    void SetData(const int& data) override { number = data; }
    int number = 0;
};
REGISTER_CLASS(NumberView);

TEST(UIListContainer, PassesInOneFrameNeverReuseADestroyedView) {
    for (const bool replace : {false, true}) {
        const Ref<Node> parent = Build("children: [{zelto.NumberView: {}}]");
        UIListContainer<int, NumberView> list;
        list.destroyRedundant = true;
        list.replacePrefab = replace;
        list.SetList(parent, {1, 2, 3});
        list.SetList(parent, {});
        list.SetList(parent, {4, 5});
        RunFrames();
        ASSERT_EQ(parent->ChildCount(), 2);
        EXPECT_EQ(parent->GetAllInChildren<NumberView>().at(0)->number, 4);
        EXPECT_EQ(parent->GetAllInChildren<NumberView>().at(1)->number, 5);
    }
}

} // namespace zelto
