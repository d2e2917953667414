#include "engine/content/Content.h"
#include "engine/content/Pack.h"
#include "tests/support/Harness.h"

namespace {

// A document unpacked on a thread of its own gives what one unpacked in place gives, lines and all, however often it
// is asked to, and unpacked again once it is kept, as it was kept; a damaged one fails as it would in place. Once
// each is taken, no thread counts as unpacking.
TEST(Content, ADocumentUnpackedAheadIsTheOneUnpackedInPlace) {
    const std::string yaml = "{levels: [{holes: [[1, 2.5], [3, 4]], name: \"a\"}, {holes: [], hard: true}], count: 2}";
    AddContent("test/ahead/Ahead.yaml", yaml);
    AddContent("test/ahead/InPlace.yaml", yaml);
    const Document& ahead = *Content::Find("test/ahead/Ahead", "template");
    const Document& inPlace = *Content::Find("test/ahead/InPlace", "template");
    EXPECT_FALSE(ahead.IsUnpacked());
    EXPECT_FALSE(ahead.IsUnpacking());
    ahead.UnpackAhead();
    ahead.UnpackAhead();
    const Value& root = ahead.Root();
    EXPECT_TRUE(ahead.IsUnpacked());
    EXPECT_FALSE(ahead.IsUnpacking());
    EXPECT_EQ(root, inPlace.Root());
    EXPECT_EQ(root["levels"][1].origin.line, inPlace.Root()["levels"][1].origin.line);
    EXPECT_EQ(&ahead.Root(), &root);
    ahead.UnpackAhead();
    EXPECT_EQ(&ahead.Root(), &root);
    EXPECT_EQ(ahead.Unpacked(), root);
    EXPECT_EQ(ahead.Unpacked()["levels"][1].origin.line, root["levels"][1].origin.line);

    const Document damaged("test/ahead/Damaged.yaml", 1, Pack::Encode(inPlace.Root()).substr(0, 20));
    damaged.UnpackAhead();
    EXPECT_THROW(damaged.Root(), std::runtime_error);
    EXPECT_EQ(Content::UnpackingCount(), 0);
}

// Each lookup is answered by the latest document of its kind, including one added after an earlier lookup.
TEST(Content, FindsTheLatestDocumentOfAnIdOrANameWithinItsKind) {
    AddContent("test/finding/Panel.yaml", "{name: First}");
    ASSERT_TRUE(Content::Find("test/finding/Panel", "template"));
    EXPECT_FALSE(Content::Find("test/finding/Panel", "popup"));

    AddContent("test/finding/Panel.popup.yaml", "{name: Popup}");
    AddContent("test/elsewhere/Panel.yaml", "{name: Elsewhere}");
    AddContent("test/finding/Panel.yaml", "{name: Second}");

    const std::tuple<const Document*, std::string_view> cases[] = {
        {Content::Find("test/finding/Panel", "template"), "Second"},
        {Content::Find("test/finding/Panel", "popup"), "Popup"},
        {Content::FindByName("Panel", "template"), "Second"},
        {Content::FindByName("Panel", "popup"), "Popup"},
        {Content::Find("test/elsewhere/Panel", "template"), "Elsewhere"},
    };
    for (const auto& [found, name] : cases) {
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->Root()["name"].AsText(), name);
    }
    for (const Document* missing :
         {Content::Find("test/finding/Panel", "scene"), Content::Find("finding/Panel", "template"),
          Content::FindByName("Panel", "scene")}) {
        EXPECT_FALSE(missing);
    }
}

} // namespace
