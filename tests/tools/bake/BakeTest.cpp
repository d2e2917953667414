/*
 * Bakes small sources into a temporary folder and checks the index, the files and the errors that
 * come out. Most Baker tests hand a map of file names and texts to BakeMedia, which writes them,
 * reads the documents and runs the picture and sound steps; the test of packed texts runs
 * BakeContent instead. Content, baked output and cache are sibling folders that last as long as
 * the fixture, so repeated bakes within a test share a cache. The Packing tests need no folder:
 * they give PackPages bare sizes and check the geometry it returns.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/content/Pack.h"
#include "engine/core/Files.h"
#include "tools/bake/Bake.h"
#include "tools/bake/jobs/Program.h"
#include "tools/bake/pictures/BakePictures.h"
#include "tools/bake/pictures/Packing.h"
#include "tools/bake/pictures/Pixels.h"
#include "tools/bake/sounds/BakeSounds.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// A picture made here is 40 by 20 units, a size on which many expected numbers below rest. The
// attributes go into the svg tag itself, where the bake's data- settings stand, and the default
// body fills the whole picture with opaque red.
std::string Svg(std::string_view attributes, std::string_view body = "<rect width='40' height='20' fill='red'/>") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' {}>{}</svg>", attributes, body);
}

class Baker : public testing::Test {
protected:
    Baker() {
        // mkdtemp writes the unique name over the X's in place, so it needs this writable string
        // and not a literal.
        std::string name = fs::temp_directory_path() / "tarnowvale-bake-XXXXXX";
        folder = mkdtemp(name.data());
    }
    ~Baker() override { fs::remove_all(folder); }

    // Only the media steps, on just these files.
    Value::Map BakeMedia(const Files& files) {
        // Sources of an earlier call must not leak into this one, while the baked output and the
        // cache are left alone: OnlyWhatChangedNeedsThePrograms relies on the cache outliving the
        // call.
        fs::remove_all(folder / "content");
        Bake bake{.sources = folder / "content", .output = folder / "baked", .cache = Cache(folder / "cache")};
        for (const auto& [file, text] : files) {
            ReplaceFile(bake.sources / file, text);
            bake.files.push_back(file);
        }
        ReadDocuments(bake);
        return {{"sprites", BakePictures(bake)}, {"sounds", BakeSounds(bake)}};
    }

    fs::path folder;
};

// Four sprites come of these sources: the tile once for each of the palette's two entries, the
// flag, and a single gear, because both icon files give that name the same picture.
// ABrokenSourceIsNamed has the case where the pictures differ, which is an error.
TEST_F(Baker, PicturesOfAFolderShareAPageWithTheirVariantsAndIcons) {
    const Value sprites = BakeMedia({
        {"art/two.palette.yaml", "{red: {ink: red}, glass: {ink: '#00f8'}}"},
        {"art/tile.svg", Svg("data-palette='art/two' data-scale='2' data-border='1 2 3 4'",
                             "<rect width='40' height='20' fill='${ink}'/>")},
        {"art/art.icons.yaml", "{flag: 🇻🇳, gear: ⚙️}"},
        {"art/more/more.icons.yaml", "{gear: ⚙️}"},
    })["sprites"];

    ASSERT_EQ(sprites.Members().size(), 4u);
    const Value& red = sprites["art/tile-red"];
    EXPECT_EQ(red["size"].ToJson(), "[40.0,20.0]");
    EXPECT_EQ(red["border"].ToJson(), "[1.0,2.0,3.0,4.0]");
    // The scale multiplies the pixels only: 40 units at a data-scale of 2 take 80 pixels on the
    // page, while size and border above stay in the picture's own units.
    EXPECT_EQ(red["rect"].Items()[2].AsInt(), 80);
    EXPECT_TRUE(red["opaque"].AsBool());
    EXPECT_FALSE(sprites["art/tile-glass"]["opaque"].AsBool());
    EXPECT_EQ(sprites["icon/gear"]["page"], red["page"]);
    const Pixels page = Pixels::DecodePng(ReadFile(folder / "baked" / red["page"].AsText()).value());
    EXPECT_EQ(red["pageSize"], Value(Value::List{page.Width(), page.Height()}));
}

// Only opaque white throughout: a white picture with a pixel a shade off, or one a little clear, draws its own pixels.
TEST_F(Baker, TheIndexSaysWhetherAPictureIsOpaqueWhiteThroughout) {
    const Value sprites = BakeMedia({
        {"art/white.svg", Svg("data-border='2 2 2 2'", "<rect width='40' height='20' fill='#fff'/>")},
        {"art/speck.svg",
         Svg("", "<rect width='40' height='20' fill='#fff'/><rect width='1' height='1' fill='#fefefe'/>")},
        {"art/veil.svg", Svg("", "<rect width='40' height='20' fill='#fff' opacity='.99'/>")},
    })["sprites"];
    EXPECT_TRUE(sprites["art/white"]["white"].AsBool());
    EXPECT_FALSE(sprites["art/speck"]["white"].AsBool());
    EXPECT_FALSE(sprites["art/veil"]["white"].AsBool());
}

// A square white picture whose alpha falls off alike all round, gently, gives the turns of its fall: for a gradient of
// straight runs, its stops. A tinted one, one stretched out of round, one with an edge too sharp to draw without
// filtering and one whose alpha has not gone at its edge give none.
TEST_F(Baker, TheIndexGivesTheFalloffOfAGlowThatIsTheSameAllRound) {
    // The stops are themselves a format string with {0} where the colour goes, so they are filled
    // in first and then set into the gradient; fmt::runtime is needed because that string is not
    // known at compile time.
    const auto glow = [](std::string_view colour, std::string_view stops, std::string_view shape) {
        return fmt::format(
            "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'><radialGradient id='g'>{}"
            "</radialGradient><{} fill='url(#g)'/></svg>",
            fmt::format(fmt::runtime(stops), colour), shape);
    };
    const std::string fall =
        "<stop stop-color='{0}'/><stop offset='.4' stop-color='{0}' stop-opacity='.5'/>"
        "<stop offset='1' stop-color='{0}' stop-opacity='0'/>";
    const std::string circle = "circle cx='64' cy='64' r='64'";
    const Value sprites = BakeMedia({
        {"art/glow.svg", glow("#fff", fall, circle)},
        {"art/gold.svg", glow("#fc3", fall, circle)},
        {"art/oval.svg", glow("#fff", fall, "ellipse cx='64' cy='64' rx='64' ry='40'")},
        {"art/disc.svg", glow("#fff", "<stop stop-color='{0}'/>", circle)},
        {"art/haze.svg", glow("#fff", "<stop stop-color='{0}'/><stop offset='1' stop-color='{0}' stop-opacity='.3'/>",
                              "rect width='128' height='128'")},
    })["sprites"];
    const Value& turns = sprites["art/glow"]["falloff"];
    ASSERT_TRUE(turns.IsList());
    ASSERT_GE(turns.Items().size(), 3u);
    ASSERT_LE(turns.Items().size(), 5u) << "a straight run for each of the gradient's, give or take one at the middle";
    // A turn is a pair of distance and alpha, the distance running from 0 at the centre to 1 at
    // the edge. Reading in a straight line between two turns keeps the check independent of how
    // many turns the bake chose.
    const auto alphaAt = [&](float distance) {
        const Value::List& list = turns.Items();
        for (std::size_t turn = 1; turn < list.size(); ++turn) {
            const float from = list[turn - 1][0].AsFloat(), to = list[turn][0].AsFloat();
            if (distance <= to) {
                const float share = (distance - from) / (to - from);
                return list[turn - 1][1].AsFloat() + share * (list[turn][1].AsFloat() - list[turn - 1][1].AsFloat());
            }
        }
        return 0.0f;
    };
    EXPECT_EQ(turns.Items().front()[0].AsFloat(), 0);
    EXPECT_EQ(turns.Items().back()[1].AsFloat(), 0);
    // Worked from the gradient's stops: 0.1 is a quarter of the way to .4, where alpha has dropped
    // by .5, so it is 1 - 0.125 = 0.875; 0.7 is halfway from .4 to 1, so half of .5 is left.
    for (const auto [distance, alpha] : {std::pair{0.1f, 0.875f}, {0.4f, 0.5f}, {0.7f, 0.25f}, {0.9f, 0.083f}}) {
        EXPECT_NEAR(alphaAt(distance), alpha, 0.02) << distance;
    }
    for (const char* name : {"art/gold", "art/oval", "art/disc", "art/haze"}) {
        EXPECT_TRUE(sprites[name]["falloff"].IsNull()) << name;
    }
}

// A sliced sprite's centre counts as opaque only with the ring of pixels around it that filtering draws it from.
TEST_F(Baker, TheIndexSaysWhetherTheCentreInsideTheBorderIsOpaque) {
    const std::string halfClear = "<rect width='40' height='20' fill='red' opacity='.5'/>";
    struct Case {
        std::string name;
        std::string scale;
        std::string inner;
        bool centreOpaque;
    };
    // The border takes 8 at the sides and 6 above and below, which leaves a centre of 24 by 8
    // units at 8, 6. The framed rect covers that and the ring around it, at either scale. In
    // no-ring the rect is exactly the centre, so the ring stays half clear; in hollow, .9 drawn
    // over .5 comes to an alpha of .95, which is not opaque.
    const Case cases[] = {
        {"framed", "1", "<rect x='4' y='3' width='32' height='14' fill='red'/>", true},
        {"framed-sharp", "2", "<rect x='4' y='3' width='32' height='14' fill='red'/>", true},
        {"hollow", "1", "<rect x='4' y='3' width='32' height='14' fill='red' opacity='.9'/>", false},
        {"no-ring", "1", "<rect x='8' y='6' width='24' height='8' fill='red'/>", false},
    };
    Files files;
    for (const auto& [name, scale, inner, centreOpaque] : cases)
        files["art/" + name + ".svg"] = Svg("data-scale='" + scale + "' data-border='8 6 8 6'", halfClear + inner);
    const Value sprites = BakeMedia(files)["sprites"];
    for (const auto& [name, scale, inner, centreOpaque] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sprites["art/" + name]["opaque"].AsBool());
        EXPECT_EQ(sprites["art/" + name]["centreOpaque"].AsBool(), centreOpaque);
    }
}

// Less the ring of pixels that filtering draws its edge from; none for a picture that is opaque throughout or has no
// opaque rect wider than that ring.
TEST_F(Baker, TheIndexGivesTheLargestOpaqueRectOfAPictureThatIsNotOpaqueThroughout) {
    const std::string halfClear = "<rect width='40' height='20' fill='red' opacity='.5'/>";
    const Value sprites = BakeMedia({
        {"art/window.svg", Svg("", halfClear + "<rect x='4' y='3' width='12' height='14' fill='red'/>" +
                                       "<rect x='16' y='6' width='20' height='8' fill='red'/>")},
        {"art/slit.svg", Svg("", halfClear + "<rect x='4' y='3' width='2' height='14' fill='red'/>")},
        {"art/solid.svg", Svg("")},
    })["sprites"];
    // The band that both rects share runs from 4 to 36 across and from 6 to 14 down: 32 by 8 is
    // 256 pixels, more than the 12 by 14, or 168, of the first rect alone. One pixel off each side
    // leaves 30 by 6 at 5, 7. The slit is 2 wide, so the same trim leaves nothing of it.
    EXPECT_EQ(sprites["art/window"]["opaqueRect"].ToJson(), "[5,7,30,6]");
    EXPECT_TRUE(sprites["art/slit"]["opaqueRect"].IsNull());
    EXPECT_TRUE(sprites["art/solid"]["opaqueRect"].IsNull());
}

// The second bake has neither the baked folder nor a PATH on which to find the programs, so an
// equal index and a restored Beep.ogg must come from the cache. The last bake changes the tile
// alone and has to throw, which shows that the programs were really out of reach.
TEST_F(Baker, OnlyWhatChangedNeedsThePrograms) {
    Files files{{"art/tile.svg", Svg("")}, {"a.sounds.yaml", "Ui: {Beep: {synth: 0.1 sine 440}}"}};
    const Value::Map first = BakeMedia(files);
    setenv("PATH", "/nowhere", 1);
    fs::remove_all(folder / "baked");

    EXPECT_EQ(BakeMedia(files), first);
    EXPECT_TRUE(fs::exists(folder / "baked/sounds/Ui/Beep.ogg"));
    files["art/tile.svg"] = Svg("opacity='.5'");
    EXPECT_THROW(BakeMedia(files), std::runtime_error);
}

TEST_F(Baker, ATuneLastsExactlyItsBarsAndRingsOverItsOwnStart) {
    const Value sound = BakeMedia({
        {"m/m.sounds.yaml", "Music: {Theme: {tune: theme.abc}}"},
        {"m/theme.abc", "X:1\nT:T\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz C E G|[Q:1/4=240] z2 c e|\n"},
    })["sounds"]["Music/Theme"];

    EXPECT_TRUE(sound["music"].AsBool());
    // The first bar's four quarter notes at 120 a minute take 2 s and the second bar's four at 240
    // take 1 s, so 3 s in all: the tail of the last note must not lengthen the file.
    EXPECT_NEAR(sound["seconds"].AsDouble(), 3, 1e-3);
    // The tune opens with a rest, so whatever is heard there is the last note's tail.
    const std::string levels =
        RunProgram(folder / "baked", {"sox", sound["file"].AsText(), "-n", "trim", "0", "0.01", "stat"});
    // The pattern takes a peak from 0.01 up to just under 1, so silence, printed as zeros, fails.
    EXPECT_THAT(levels, testing::ContainsRegex("Maximum amplitude: +0\\.(0[1-9]|[1-9])"));
}

TEST_F(Baker, ABrokenSourceIsNamed) {
    // Each case pairs a small set of sources holding one mistake with a part of the message that
    // must name it. Some turn on a count: the two 30s of the wide border make 60, more than the
    // picture measures; Hum stands on the second line, so the message must say 2; and the tune's
    // second bar has three quarter notes where 4/4 asks for four.
    const std::pair<Files, const char*> cases[] = {
        {{{"a/cut.svg", "<svg><rect"}}, "a/cut.svg: rsvg-convert failed"},
        {{{"a/blank.svg", Svg("", "")}}, "a/blank.svg: it draws nothing"},
        {{{"a/shade.svg", Svg("", "<feDropShadow/>")}}, "a/shade.svg: an element with feDropShadow"},
        {{{"a/ink.svg", Svg("fill='${ink}'")}}, "a/ink.svg: no palette gives ${ink}"},
        {{{"a/lost.svg", Svg("data-palette='a/none'")}}, "a/lost.svg: there is no a/none.palette.yaml"},
        {{{"a/wide.svg", Svg("data-border='30 0 30 0'")}}, "a/wide.svg: data-border is larger"},
        {{{"a.icons.yaml", "word: abc"}}, "a.icons.yaml: the emoji font has no single glyph"},
        {{{"a.icons.yaml", "gem: 💎"}, {"b.icons.yaml", "gem: 🔮"}}, "icon/gem is a different picture in a.icons.yaml"},
        {{{"a.sounds.yaml", "Ui:\n  Hum: {synth: sine 50}"}}, "a.sounds.yaml:2: Ui/Hum: a synth layer starts"},
        {{{"a.sounds.yaml", "Ui: {Hum: {synth: 1 sine 50, effects: wobble}}"}}, "Ui/Hum: sox failed"},
        {{{"a.sounds.yaml", "Ui: {Hi: {say: Hi, tempo: 3}}"}}, "Ui/Hi: \"tempo\" does not go with say"},
        {{{"a.sounds.yaml", "Ui: {Hi: {say: Hi, voice: nobody}}"}}, "Ui/Hi: there is no voice nobody"},
        {{{"a.sounds.yaml", "Ui: {Hi: {say: Hi}}"}, {"b.sounds.yaml", "Ui: {Hi: {say: Ho}}"}},
         "taken by a.sounds.yaml"},
        {{{"a.sounds.yaml", "Ui: {Air: {tune: air.abc}}"}, {"air.abc", "X:1\nT:T\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|C4|\n"}},
         "time units"},
        {{{"lv/Level_1.json", R"({"level": 1, "tiles": [)"}}, "content/lv/Level_1.json is no JSON"},
    };
    for (const auto& [files, message] : cases) {
        EXPECT_THAT([&] { BakeMedia(files); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(Baker, TextsArePackedAsTheyStandAndAreNoLongerPlainFiles) {
    // The length of 5 is given because the second text holds a zero byte, at which a plain literal
    // would be cut down to its brace. The carriage returns are there to show that line ends are
    // not converted.
    const Files files{
        {"lv/Level_1.json", "{\"level\": 1}\n"},
        {"lv/Level_2.bytes", std::string("{\0\xff\r\n", 5)}, // a .bytes file need not be JSON, nor even text
        {"text/forbidden_names.txt", "one\r\ntwo\n"},
    };
    // BakeMedia would run only the picture and sound steps, so the sources are written here and
    // the whole bake is run on their folder to get a pack.
    for (const auto& [file, text] : files) ReplaceFile(folder / "content" / file, text);
    const Bake bake = BakeContent(folder / "content", folder / "baked", folder / "cache");

    const std::string packed = ReadFile(folder / "baked" / Pack::FileName).value();
    const Value documents = Pack::Decode(packed, 0);
    for (const auto& [file, text] : files) {
        const Document document(file, 1, documents[file].AsText());
        EXPECT_EQ(document.kind, "text") << file;
        EXPECT_EQ(document.Root().AsText(), text) << file;
        EXPECT_FALSE(fs::exists(folder / "baked" / file)) << file;
    }
    EXPECT_EQ(Document("lv/Level_2.bytes", 1, "").id, "lv/Level_2");
}

TEST(Packing, PicturesStayInsideTheirPagesAndApart) {
    std::vector<glm::ivec2> sizes{{810, 1440}};
    // The remainders keep widths within 7 to 506 and heights within 5 to 404 in a mixed order that
    // is the same on each run.
    for (int index = 0; index < 150; ++index) sizes.emplace_back(7 + index * 37 % 500, 5 + index * 91 % 400);

    const std::vector<PackedPage> pages = PackPages(sizes);

    // The first page has to be exactly as large as the 810 by 1440 picture, which leaves that
    // picture no room for a margin there; this is why the margin below is read from each page.
    EXPECT_EQ(pages.front().size, sizes.front());
    std::set<size_t> placed;
    for (const PackedPage& page : pages) {
        EXPECT_LE(std::max(page.size.x, page.size.y), 2048);
        std::vector<std::pair<glm::ivec2, glm::ivec2>> cells;
        for (const auto& [picture, corner] : page.places) {
            // A picture's cell is its rect widened by the margin on every side. Cells may touch,
            // since a high.x equal to otherLow.x passes, but they may not overlap.
            const glm::ivec2 low = corner - page.margin;
            const glm::ivec2 high = corner + sizes[picture] + page.margin;
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= page.size.x && high.y <= page.size.y);
            for (const auto& [otherLow, otherHigh] : cells) {
                EXPECT_TRUE(high.x <= otherLow.x || low.x >= otherHigh.x || high.y <= otherLow.y ||
                            low.y >= otherHigh.y);
            }
            cells.emplace_back(low, high);
            placed.insert(picture);
        }
    }
    // Pictures are noted by their index in a set, so equal counts mean that none was left out.
    EXPECT_EQ(placed.size(), sizes.size());
}

// A tall picture beside short ones: rows as wide as a page would leave a shelf under each short one.
TEST(Packing, APageIsNoLargerThanItsPicturesNeed) {
    const std::vector<glm::ivec2> sizes{{540, 960}, {300, 770}, {420, 420}, {480, 380}, {620, 200}, {130, 240}};

    const std::vector<PackedPage> pages = PackPages(sizes);

    ASSERT_EQ(pages.size(), 1u);
    long cells = 0;
    // With 8 added to each width and height the cells come to 1,307,464 pixels, and the page must
    // stay under 1.3 times that, 1,699,703. A page 2048 wide could not hold the 960 tall picture
    // within it, as 2048 by 960 is already 1,966,080.
    for (const glm::ivec2& size : sizes) cells += static_cast<long>(size.x + 8) * (size.y + 8);
    EXPECT_LT(static_cast<long>(pages[0].size.x) * pages[0].size.y, cells * 13 / 10);
}

} // namespace
} // namespace bake
