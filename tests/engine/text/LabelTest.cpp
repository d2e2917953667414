/*
 * Checks the text label: which text it shows, how far it shrinks, where lines break, what its mesh
 * holds and when that mesh is built again. The label tests change a label through its setters and
 * read sizes, carets or CurrentMesh straight afterwards, with no frame run in between, so the
 * label has to bring itself up to date when it is read. Expected sizes follow from the font size
 * of 40 that MakeLabel sets. The last test asks the fonts directly and needs no label.
 */
#include <random>

#include "engine/content/ContentCheck.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/glyphs/Font.h"
#include "tests/support/Harness.h"

namespace {

// Height of one line at font size 40, which is 1.2 times that size; it doesn't hold for a label
// that has shrunk.
constexpr float LineHeight = 48;

// The fields are pasted into the label's braces behind fontSize, so they must be comma-separated
// entries. The rect is set after the build; the default of zero does for tests that read the
// preferred width or the glyphs.
Ref<Label> MakeLabel(const std::string& fields, Vec2 size = Vec2(0)) {
    const Ref<Node> node = Build("Label: {fontSize: 40, " + fields + "}");
    node->SetSize(size);
    return node->Get<Label>();
}

// A quad is four vertices, so the count tells how many letters, outlines and sprites are drawn.
size_t QuadCount(Label& label) {
    return label.CurrentMesh().Vertices().size() / 4;
}

// The carets before and after a character enclose it, so the centre of both is a point on it. Both
// must lie on one line: for a line break the second caret is already on the next.
Vec2 MiddleOf(Label& label, int character) {
    return label.CaretRect(character).Union(label.CaretRect(character + 1)).Centre();
}

// A text from content that names a known term is looked up again when the language changes, while
// $500 names none and stays as written. A text given by SetText is shown literally, even if it is
// spelled like a term.
TEST(Label, FollowsTheLanguageUntilItIsGivenAText) {
    AddContent("test/a.terms.yaml", R"(TXT_TEST_LEFT: {en: "{count} left", ru: "Осталось {count}"})");
    const Ref<Label> label = MakeLabel("text: $TXT_TEST_LEFT");
    const Ref<Label> price = MakeLabel("text: $500");
    label->SetParameter("count", 3);
    EXPECT_EQ(label->Text(), "3 left");

    // The copy must bring along both the term and the count of 3, and follow the language although
    // it is switched off.
    const Ref<Label> copy = Clone(label);
    copy->SetActive(false);
    label->SetText("$TXT_TEST_LEFT");
    Terms::SetLanguage("ru");
    EXPECT_EQ(copy->Text(), "Осталось 3");
    EXPECT_EQ(label->Text(), "$TXT_TEST_LEFT");
    EXPECT_EQ(price->Text(), "$500");
}

TEST(Label, ShrinksOnlyAsFarAsItMust) {
    const Ref<Label> label = MakeLabel("text: Collection", {1000, 100});
    const float natural = label->PreferredWidth();
    // An exact fit must not shrink: the rect has just the text's own width and one line of height.
    label->GetNode().SetSize({natural, LineHeight});
    EXPECT_EQ(label->FittedFontSize(), 40);

    // Half the width gives half the font size, 40 / 2 = 20. In the next case the height binds: the
    // line height alone would ask for 40 * 10 / 48, about 8.3, but the size expected is 10. The
    // preferred width stays that of the full font size throughout.
    label->GetNode().SetSize({natural / 2, 100});
    EXPECT_NEAR(label->FittedFontSize(), 20, 0.1f);
    label->GetNode().SetSize({natural, 10});
    EXPECT_NEAR(label->FittedFontSize(), 10, 0.1f);
    EXPECT_EQ(label->PreferredWidth(), natural);
    // The minimum wins over the rect, even where the text then can't fit.
    EXPECT_EQ(MakeLabel("text: Collection, minFontSize: 30", {10, 10})->FittedFontSize(), 30);
}

TEST(Label, WrapsAtSpacesAndSplitsOnlyWordsThatShrinkingCannotSave) {
    const float word = MakeLabel("text: Banker")->PreferredWidth();
    // The rect is one unit wider than the word, so the second word has to wrap. The two spaces at
    // the break must not count towards the line, or the right-aligned text would end short of the
    // edge.
    const Ref<Label> label = MakeLabel("text: Banker  Banker, wrap: true, align: Right", {word + 1, 1000});
    EXPECT_FLOAT_EQ(label->PreferredHeight(word + 1), 2 * LineHeight);
    EXPECT_NEAR(label->TextBounds().Width(), word, 1);
    EXPECT_FLOAT_EQ(label->TextBounds().max.x, label->LocalRect().max.x);

    // One letter too many for the width: the word shrinks a little and stays on one line, so its
    // height is below a full line.
    label->SetText("Bankers");
    EXPECT_LT(label->TextBounds().Height(), LineHeight);
    // On one line this would need about a quarter of the font size. Shrinking stops at 24, which
    // is 0.6 of 40, and the word is split across lines instead.
    label->SetText("BankerBankerBankerBanker");
    EXPECT_NEAR(label->FittedFontSize(), 24, 0.1f);
    EXPECT_LE(label->TextBounds().Width(), word + 2);
}

TEST(Label, KernsAndHasGlyphsForItsThreeScripts) {
    EXPECT_LT(MakeLabel("text: AV")->PreferredWidth(),
              MakeLabel("text: A")->PreferredWidth() + MakeLabel("text: V")->PreferredWidth());

    // A character the fonts lack is drawn as a question mark, so the corner of that glyph on the
    // page serves to recognise a missing one.
    const Vec2 unknown = MakeLabel(R"(text: "?")")->CurrentMesh().Vertices()[0].uv;
    EXPECT_EQ(MakeLabel("text: 漢")->CurrentMesh().Vertices()[0].uv, unknown);
    for (const std::string font : {"Black", "Bold"}) {
        const Ref<Label> label = MakeLabel("text: fiЁжйĐệữ№, font: " + font);
        // Nine characters give nine quads: f and i are not joined into one glyph, and a letter
        // with two accents still takes one quad.
        EXPECT_EQ(QuadCount(*label), 9u);
        for (const Vertex& vertex : label->CurrentMesh().Vertices()) EXPECT_NE(vertex.uv, unknown);
    }
}

TEST(Label, FindsLinksAndCaretsOnEveryLine) {
    // Tags take no place in the count: a and b are 0 and 1, the space 2, c and d 3 and 4, the line
    // break 5, e and f 6 and 7.
    const Ref<Label> label = MakeLabel(R"(text: "ab <link=one>cd</link>\n<link=two>ef</link>")", {400, 400});
    EXPECT_EQ(label->LinkAt(MiddleOf(*label, 1)), std::nullopt);
    EXPECT_EQ(label->LinkId(label->LinkAt(MiddleOf(*label, 4)).value()), "one");
    EXPECT_EQ(label->LinkId(label->LinkAt(MiddleOf(*label, 6)).value()), "two");
    for (int caret = 0; caret <= label->CharacterCount(); ++caret) {
        EXPECT_EQ(label->CaretAt(label->CaretRect(caret).Centre()), caret);
    }
    // Far above and to the right, the nearest place is the end of the first line, caret 5, before
    // the line break.
    EXPECT_EQ(label->CaretAt({1000, 1000}), 5);

    // Links are numbered from 0 in the order of the text, so 1 is the second, whose letters come
    // last in the mesh.
    label->HighlightLink(1, Color::Rgb(0x0000ff));
    EXPECT_EQ(label->CurrentMesh().Vertices().back().accent, (Color32{0, 0, 255, 255}));
}

TEST(Label, HiddenCharactersKeepTheirPlaces) {
    const Ref<Label> label = MakeLabel(R"(text: "a<sprite name=money>bc", outline: {color: black, width: 0.1})");
    const Vec3 first = label->CurrentMesh().Vertices()[0].position;
    // With an outline a letter takes two quads and the sprite one: 3 * 2 + 1 = 7. The first two
    // characters, a letter and the sprite, leave 3.
    EXPECT_EQ(QuadCount(*label), 7u);
    label->SetVisibleCharacters(2);
    EXPECT_EQ(QuadCount(*label), 3u);
    EXPECT_EQ(label->CurrentMesh().Vertices()[0].position, first);
}

TEST(Label, RebuildsOnlyForANewTextOrRect) {
    // Counts the builds and passes them on, so that the label still gets a real mesh.
    struct CountingLabel : Label {
        void BuildMesh(Mesh& mesh) override {
            ++builds;
            Label::BuildMesh(mesh);
        }
        int builds = 0;
    };
    const Ref<Node> node = Node::Create("Label");
    const Ref<CountingLabel> label = node->Add<CountingLabel>();
    label->SetText("still");
    label->CurrentMesh();
    // Taken after the first build, so that the changes below are measured from a label at rest.
    // Equal text, a new colour and a new position must neither build the mesh again nor disturb
    // the layout.
    const uint32_t revision = node->LayoutRevision();

    label->SetText("still");
    label->SetColor(Color::Grey());
    node->SetLocalPosition({5, 5, 0});
    label->CurrentMesh();
    EXPECT_EQ(label->builds, 1);
    EXPECT_EQ(node->LayoutRevision(), revision);

    label->SetText("moved");
    label->CurrentMesh();
    EXPECT_EQ(label->builds, 2);
    EXPECT_NE(node->LayoutRevision(), revision);
}

TEST(Label, SurvivesAnyText) {
    const std::string_view pieces[] = {"<",    ">",       "</",   "=",        "\"",       "<size=",   "-40",
                                       "9999", "</size>", "<b>",  "<link=a>", "<sprite=", "<color=#", "fff",
                                       " ",    "\n",      "\xff", "\xd0",     "\u0301",   "я",        "👍"};
    // The fixed seed repeats the same texts on each run, so a failure can be traced. Rounds take 0
    // to 15 pieces, which includes the empty text, and the pieces include broken UTF-8 and
    // unfinished tags.
    std::mt19937 random(1);
    const Ref<Label> label = MakeLabel("wrap: true", {120, 90});
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < round % 16; ++i) text += pieces[random() % std::size(pieces)];
        label->SetText(text);
        EXPECT_LE(label->CaretAt({20, -20}), label->CharacterCount()) << text;
        for (const Vertex& vertex : label->CurrentMesh().Vertices())
            ASSERT_TRUE(std::isfinite(vertex.position.x)) << text;
    }
}

TEST(Label, WhatCannotBeShownFailsTheContentCheck) {
    AddContent("test/a.yaml", "Label: {text: $TXT_TEST_NOWHERE}");
    // The faults sit in different languages, so the check has to look at the term's text in both
    // and not just in the current one.
    AddContent("test/a.terms.yaml", R"(TXT_TEST_ODD: {en: "<sprite name=nothing>", ru: 漢})");
    LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    EXPECT_TRUE(log.Has("test/a.yaml:1: unknown term TXT_TEST_NOWHERE"));
    EXPECT_TRUE(log.Has("unknown sprite 'nothing'"));
    EXPECT_TRUE(log.Has("the fonts have no '漢'"));
}

} // namespace

TEST(Label, BothFacesShowThePinyinVowelsAndTheirNeighbours) {
    for (const Typeface face : {Typeface::Black, Typeface::Bold}) {
        for (const char32_t character : std::u32string(U"ǍǎǏǐǑǒǓǔǕǖǗǘǙǚǛǜāēīōūĐđƠơƯưẠỹ")) {
            EXPECT_TRUE(Font::Get(face).CanShow(character)) << std::hex << static_cast<uint32_t>(character);
        }
        // The code point right after the last pinyin vowel, which the faces lack; it shows that
        // CanShow can also say no.
        EXPECT_FALSE(Font::Get(face).CanShow(U'ǝ'));
    }
}
