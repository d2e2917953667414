#include "engine/content/Content.h"
#include "tests/support/Harness.h"

namespace {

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
