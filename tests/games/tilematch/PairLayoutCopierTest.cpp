// The layout copier on a small screen: a copy from the first active element of a name pastes onto every active one
// of that name and leaves inactive ones alone; an entry for the image writes the image and nothing else.
#include "engine/input/Clipboard.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "games/tilematch/bench/PairBatchCommands.h"
#include "games/tilematch/bench/PairLayoutCopier.h"
#include "tests/support/Harness.h"

namespace Ziriz2::Tool {
namespace {

// Four elements share one name: the source with every part, a target that differs in each of them,
// a target without image or label, and an inactive one.
const char* const kScreen = R"(
children:
  - name: Screens
    Canvas: {}
    children:
      - {name: Badge, at: [40, 60], size: [200, 90], scale: 1.5,
         Image: {sprite: kit/chip, color: "#ff8800", keepAspect: true},
         Label: {text: "A", fontSize: 52}}
      - {name: Badge, at: [0, 0], size: [100, 50], Image: {sprite: kit/pill}, Label: {text: "B", fontSize: 30}}
      - {name: Badge, at: [10, 10], size: [120, 40]}
      - {name: Badge, active: false, at: [5, 5], size: [60, 60], Image: {sprite: kit/pill}}
  - {name: Tools, Ziriz2.Tool.UIEditDataHandler: {}}
)";

TEST(PairLayoutCopier, PastesOntoEveryActiveElementOfTheNameAndOnlyTheAskedParts) {
    const Ref<Node> root = Build(kScreen);
    RunFrames(1);
    const Ref<Node> screens = root->FindChild("Screens");
    // Kept in child order, because the shared name can't tell them apart: 0 is the source, 1 the
    // full target, 2 the bare one and 3 the inactive one.
    std::vector<Ref<Node>> named;
    for (Node* node : screens->Children()) named.push_back(node);
    ASSERT_EQ(named.size(), 4u);
    const Ref<UIEditDataHandler> handler = root->FindChild("Tools")->Get<UIEditDataHandler>();

    struct Case {
        UIEditDataType type;
        bool rect, image, label;
    };
    // The image case has to come first. Both cases work on the same screen, and once All has
    // pasted the size, the check that the image case leaves it different would fail.
    for (const Case c :
         {Case{UIEditDataType::Image, false, true, false}, Case{UIEditDataType::All, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The last case's entry goes first, so that the copied count below is this entry's alone.
        handler->RemoveAllEditComponents();
        RunFrames(1);
        const Ref<UIEditData> entry = handler->AddUIEdit(c.type);
        entry->uiName = "Badge";
        handler->CopyComponent();
        EXPECT_EQ(handler->copiedCount, 1);
        EXPECT_EQ(entry->uiGameObjectCopied, named[0]);
        // Taken before the paste, to show that an image entry leaves the size as it was.
        const Vec2 shortSize = named[1]->SizeDelta();
        handler->ApplyAll();
        // The three active elements count, the source itself among them, and so does the bare one
        // even when only the image is asked for.
        EXPECT_EQ(entry->uiPasteCount, 3);
        EXPECT_EQ(named[1]->Get<Image>()->GetColor(), named[0]->Get<Image>()->GetColor());
        EXPECT_TRUE(named[1]->Get<Image>()->KeepAspect());
        EXPECT_EQ(named[1]->SizeDelta() == named[0]->SizeDelta(), c.rect);
        if (!c.rect) EXPECT_EQ(named[1]->SizeDelta(), shortSize);
        EXPECT_EQ(named[1]->Get<Label>()->FontSize() == 52, c.label);
        // An element without an image takes the rest; the inactive one takes nothing.
        EXPECT_EQ(named[2]->LocalScale() == named[0]->LocalScale(), c.rect);
        // The inactive element still differs after both cases, although it has an image that could
        // have been written.
        EXPECT_NE(named[3]->Get<Image>()->GetColor(), named[0]->Get<Image>()->GetColor());
        EXPECT_NE(named[3]->SizeDelta(), named[0]->SizeDelta());
    }
}

// The batch commands, each over the same three templates as it starts: two with a first child out of place, one bare.
TEST(PairBatchCommands, EachActsOnceOverItsListAsItStarts) {
    // COMMAND stands for the component's name, which each case puts in before building, so every
    // command meets an untouched tree.
    const char* const kTemplates = R"(
children:
  - {name: Tulip, at: [1, 2, 3], children: [{name: Old, at: [0, 1, 0], rotation: [0, 45, 0], scale: 2}]}
  - {name: Rose, at: [4, 0, 0], children: [{name: Stem, at: [0, 0, 2]}, {name: Leaf}]}
  - {name: Bare, at: [7, 0, 0]}
  - {name: Batch, Ziriz2.Tool.COMMAND: {listPrefab: ["@Tulip", "@Rose", "@Bare"]}}
)";
    struct Case {
        const char* command;
        const char* log;
    };
    for (const Case c : {Case{"ChangePrefabName", "Done Change Prefab Name"}, Case{"CheckObjectDontHaveChild", "Bare"},
                         Case{"ResetPrefabTransform", "Done Reset Transform"}, Case{"CopyNameOfPrefab", "DoneCopy"}}) {
        SCOPED_TRACE(c.command);
        LogCapture log;
        std::string text = kTemplates;
        text.replace(text.find("COMMAND"), 7, c.command);
        const Ref<Node> root = Build(text);
        const Ref<Node> tulip = root->FindChild("Tulip");
        const Ref<Node> rose = root->FindChild("Rose");
        const Ref<Node> bare = root->FindChild("Bare");
        // The commands have no call of their own here: the first frame starts the component, and
        // that runs it.
        RunFrames(1);
        EXPECT_TRUE(log.Has(c.log));
        const std::string command = c.command;
        // Only the first child takes its parent's name, so Old becomes Tulip while Rose's second
        // child stays Leaf under every command.
        EXPECT_EQ(tulip->Child(0).Name(), command == "ChangePrefabName" ? "Tulip" : "Old");
        EXPECT_EQ(rose->Child(1).Name(), "Leaf");
        const bool reset = command == "ResetPrefabTransform";
        // The reset moves the template to the origin and brings its first child's scale from 2 to
        // 1.
        EXPECT_EQ(tulip->Position() == Vec3(0), reset);
        EXPECT_EQ(tulip->Child(0).LocalScale() == Vec3(1), reset);
        // A template without a child is passed over even by the reset, so Bare stays at 7.
        EXPECT_EQ(bare->Position(), Vec3(7, 0, 0));
        if (command == "CopyNameOfPrefab") EXPECT_EQ(Clipboard::Text(), "Tulip\nRose\nBare\n");
        root->Destroy();
        RunFrames(1);
    }
}

// The import remains: the tile preview steps through its three pictures and wraps at both ends, showing each as the
// flower and its shadow, and an empty list leaves both alone; the level time import only reports that it is done.
TEST(PairImportRemains, TheTilePreviewWrapsBothWaysAndTheTimeImportOnlyReports) {
    // The capture has to be open before the first frame, since the time import reports as it
    // starts.
    LogCapture log;
    const Ref<Node> root = Build(R"(
children:
  - name: Screens
    Canvas: {}
    children:
      - {name: Flower, Image: {sprite: kit/pill}}
      - {name: Shadow, Image: {sprite: kit/pill}}
  - name: Preview
    Ziriz2.Tool.ImportTileData:
      spriteFlower: "@Flower"
      spriteShadow: "@Shadow"
      spriteList: [games/tilematch/pair/faces/acorn, games/tilematch/pair/faces/butterfly, kit/chip]
  - {name: Empty, Ziriz2.Tool.ImportTileData: {spriteFlower: "@Flower"}}
  - {name: Times, Ziriz2.Tool.ImportLevelTimeFromString: {stringTime: "1:90,2:120"}}
  - {name: Check, Ziriz2.Tool.CheckObjectInLevel: {checkObejct: "@Flower"}}
)");
    RunFrames(1);
    EXPECT_TRUE(log.Has("Done Import Level"));
    const Ref<ImportTileData> preview = root->FindChild("Preview")->Get<ImportTileData>();
    const Ref<Image> flower = root->FindChild("Screens/Flower")->Get<Image>();
    const Ref<Image> shadow = root->FindChild("Screens/Shadow")->Get<Image>();
    struct Step {
        bool next;
        int index;
    };
    // The index starts at 0 of three, so one step back wraps to 2 and one step on wraps to 0; two
    // more reach 2, and the last wraps forward again.
    for (const Step step : {Step{false, 2}, Step{true, 0}, Step{true, 1}, Step{true, 2}, Step{true, 0}}) {
        step.next ? preview->NextSprite() : preview->PreviousSprite();
        EXPECT_EQ(preview->index, step.index);
        EXPECT_EQ(flower->GetSprite(), preview->spriteList[static_cast<size_t>(step.index)]);
        EXPECT_EQ(shadow->GetSprite(), flower->GetSprite());
    }
    const Sprite shown = flower->GetSprite();
    // This one shares the flower with the preview but has no list and no shadow, so a flower that
    // keeps its picture shows that nothing was written. Its index stays 0 in both directions.
    const Ref<ImportTileData> empty = root->FindChild("Empty")->Get<ImportTileData>();
    empty->NextSprite();
    empty->PreviousSprite();
    EXPECT_EQ(empty->index, 0);
    EXPECT_EQ(flower->GetSprite(), shown);
    root->Destroy();
    RunFrames(1);
}

} // namespace
} // namespace Ziriz2::Tool
