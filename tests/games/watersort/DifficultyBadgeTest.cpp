// The difficulty badge: the default widgets restyled by the table, an override that replaces only the frame, and a
// row without a name or an icon.
#include "games/watersort/config/DifficultyConfig.h"
#include "games/watersort/widgets/UILevelDifficulty.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// One badge is driven through three difficulties in a row, so what an earlier SetData left behind
// counts in the later checks.
TEST(WaterSortDifficulty, TheBadgeFollowsTheTableAndItsOverrides) {
    // The two rows cover opposite gaps: Easy has a colour and a shown name but no icon, SuperHard
    // has an icon but hides its name. Hard is left out on purpose, because the last step needs a
    // difficulty without a row.
    AddContent("test/DifficultyConfig.asset.yaml", R"(
class: CoreKavo.DifficultyConfig
configs:
  - {id: 0, name: Easy, difficulty: Easy, textColor: "#00ff00", showName: true}
  - {id: 3, name: Wild, difficulty: SuperHard, icon: icon/bolt, background: kit/pill, showName: false}
)");
    // Reload comes after AddContent and before the first SetData, so that the badge is styled from
    // the rows above.
    DifficultyConfig::Reload();
    const Ref<Node> badge = Build(R"(
name: Badge
CoreKavo.UILevelDifficulty:
  defaultItem: {imgFrame: "@Frame", imgIcon: "@Icon", label: "@Text"}
  overrideItem: [{difficulty: SuperHard, imgFrame: "@WildFrame"}]
children:
  - {name: Frame, Image: {}}
  - {name: WildFrame, Image: {}}
  - {name: Icon, Image: {}}
  - {name: Text, Label: {text: ""}}
)");
    UILevelDifficulty& view = *badge->Get<UILevelDifficulty>();
    const Ref<Node> frame = badge->FindChild("Frame");
    const Ref<Node> wildFrame = badge->FindChild("WildFrame");
    const Ref<Node> icon = badge->FindChild("Icon");
    const Ref<Label> text = badge->FindChild("Text")->Get<Label>();

    view.SetData(Difficulty::Easy);
    EXPECT_TRUE(frame->IsActiveSelf());
    EXPECT_FALSE(wildFrame->IsActiveSelf());
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_EQ(text->Text(), "Easy");
    EXPECT_EQ(text->GetColor(), Color(0, 1, 0, 1));
    EXPECT_TRUE(text->GetNode().IsActiveSelf());

    // The override names just imgFrame, so the icon and the label still come from the default item
    // while Frame gives way to WildFrame.
    view.SetData(Difficulty::SuperHard);
    EXPECT_FALSE(frame->IsActiveSelf());
    EXPECT_TRUE(wildFrame->IsActiveSelf());
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(text->Text(), "Wild");
    // The name is written even when showName is false; hiding works on the label's node and not by
    // emptying its text.
    EXPECT_FALSE(text->GetNode().IsActiveSelf());

    // Without a row the badge stays as it is.
    view.SetData(Difficulty::Hard);
    EXPECT_TRUE(wildFrame->IsActiveSelf());
    EXPECT_EQ(text->Text(), "Wild");
}

TEST(WaterSortDifficulty, TheShippedTableHasEveryDifficulty) {
    DifficultyConfig::Reload();
    ASSERT_TRUE(DifficultyConfig::Ins());
    for (const Difficulty difficulty :
         {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::SuperHard}) {
        const DifficultyDetail* row = DifficultyConfig::Ins()->Find(difficulty);
        // The assertion stops the test before the next line would follow a null row.
        ASSERT_TRUE(row) << static_cast<int>(difficulty);
        EXPECT_TRUE(row->HasBackground());
    }
}

} // namespace
} // namespace CoreKavo
