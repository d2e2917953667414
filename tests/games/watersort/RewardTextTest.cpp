// The reward widget's amount: the second digit setting up to the threshold, the first above it.
#include "engine/text/Label.h"
#include "framework/core/texts/NumberExt.h"
#include "games/watersort/widgets/RewardItems.h"
#include "games/watersort/widgets/UIRewardExt.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// The expected text is built from the same formatter the widget should use, so the test pins which
// pair of settings is chosen and leaves the number format itself to the formatter.
TEST(WaterSortRewardText, TheThresholdTakesTheSecondSetting) {
    const Ref<Node> node = Build(R"(
use: kit/amount
CoreKavo.UIRewardExt: {amountText: "@Amount", prefixX: true, digit1: 3, precision1: 1, digit2: 7, precision2: 0}
)");
    UIRewardExt& widget = *node->Get<UIRewardExt>();
    CurrencyReward cash;
    cash.contentId = 1001;
    // The amounts are one unit apart: 1000000 must still take 7 and 0, while 1000001 must already
    // take 3 and 1. A float holds both exactly, so the cast doesn't blur the boundary.
    for (const int amount : {1000000, 1000001}) {
        cash.amount = {static_cast<float>(amount), static_cast<float>(amount)};
        widget.SetData(RewardObject(cash));
        const bool above = amount > 1000000;
        EXPECT_EQ(widget.Digit(), above ? 3 : 7);
        EXPECT_EQ(widget.Precision(), above ? 1 : 0);
        EXPECT_EQ(node->FindChild("Amount")->Get<Label>()->Text(),
                  "x" + NumberExt::ToShortString(static_cast<int64_t>(amount), above ? 3 : 7, above ? 1 : 0));
    }
    // If both settings gave the same text, the label checks above would pass whichever pair was
    // used.
    EXPECT_NE(NumberExt::ToShortString(int64_t{1000000}, 7, 0), NumberExt::ToShortString(int64_t{1000001}, 3, 1));
}

TEST(WaterSortRewardItems, AnItemShowsItsAmountAfterItsPrefixAndACurrencyItsNameToo) {
    const Ref<Node> item = Build(R"(
CoreKavo.UIBaseRewardItem: {icon: "@Icon", txtAmount: "@Amount"}
children: [{name: Icon, Image: {}}, {name: Amount, Label: {}}]
)");
    const Ref<Node> currency = Build(R"(
CoreKavo.UICurrencyRewardItem: {icon: "@Icon", txtName: "@Name", txtAmount: "@Amount"}
children: [{name: Icon, Image: {}}, {name: Name, Label: {}}, {name: Amount, Label: {}}]
)");
    const Ref<Node> bare = Build("{CoreKavo.UICurrencyRewardItem: {}}");
    CurrencyReward cash;
    cash.contentId = 1001;
    cash.amount = {5000, 5000};
    item->Get<UIBaseRewardItem>()->SetData(cash);
    // The plain item puts a plus before the amount string; the currency item below shows the same
    // string without it.
    EXPECT_EQ(item->FindChild("Amount")->Get<Label>()->Text(), "+" + cash.AmountString());
    currency->Get<UICurrencyRewardItem>()->SetData(cash);
    EXPECT_EQ(currency->FindChild("Amount")->Get<Label>()->Text(), cash.AmountString());
    EXPECT_EQ(currency->FindChild("Name")->Get<Label>()->Text(), cash.DisplayName());
    // With a range the text shows both ends, so 1 and 5 read as 1~5, and the plus stands once,
    // before the lower end.
    cash.useRange = true;
    cash.amount = {1, 5};
    item->Get<UIBaseRewardItem>()->SetData(cash);
    EXPECT_EQ(item->FindChild("Amount")->Get<Label>()->Text(), "+1~5");
    // Missing widgets are skipped.
    bare->Get<UICurrencyRewardItem>()->SetData(cash);
}

} // namespace
} // namespace CoreKavo
