#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rays.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/meshes/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

constexpr Color32 Black{0, 0, 0};
constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Blue{0, 0, 255};
constexpr Color32 White{};

// Points are in canvas units from the middle of the screen.
void ExpectPixels(std::initializer_list<std::pair<Vec2, Color32>> expected) {
    const Bitmap frame = Window::Capture();
    for (const auto& [point, color] : expected) {
        const Int2 pixel = Screen::ToWindow((Screen::Size() + point) / 2.0f);
        EXPECT_EQ(frame.At(pixel.x, pixel.y).ToColor().ToHex(), color.ToColor().ToHex())
            << "at " << point.x << ", " << point.y;
    }
}

// The pixels of the frame drawn as it stands that are more than a level off the frame drawn with nothing left out or
// cut.
int DifferingFromWhole() {
    const Bitmap cut = Window::Capture();
    DrawList::SetOccluding(false);
    const Bitmap whole = Window::Capture();
    DrawList::SetOccluding(true);
    EXPECT_EQ(cut.Width(), whole.Width());
    EXPECT_EQ(cut.Height(), whole.Height());
    int differing = 0;
    for (int y = 0; y < std::min(cut.Height(), whole.Height()); ++y) {
        for (int x = 0; x < std::min(cut.Width(), whole.Width()); ++x) {
            const Color32 a = cut.At(x, y);
            const Color32 b = whole.At(x, y);
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1 ? 1 : 0;
        }
    }
    return differing;
}

// A picture is read ahead on another thread: this waits for it, for five seconds at most.
bool IsReadAheadSoon(const Texture& texture) {
    for (int tries = 0; tries < 500 && !texture.IsReadAhead(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return texture.IsReadAhead();
}

// 40 units square: red and green above, blue and white below. It goes through a PNG on its way.
Sprite Quarters(float border = 0) {
    Bitmap bitmap(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) bitmap.At(x, y) = y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White);
    }
    return Sprite::Create(Texture::Decode(bitmap.EncodePng()), 1, Vec4(border));
}

TEST(Pixels, AnImageShowsTheRightPartsOfItsSprite) {
    struct Case {
        std::string fields;
        float border;
        Vec2 point;
        Color32 color;
    };
    const Case cases[] = {
        {"", 0, {-100, 50}, Red},
        {"flipX: true", 0, {-100, 50}, Green},
        {"flipY: true", 0, {-100, 50}, Blue},
        {"keepAspect: true", 0, {-150, 50}, Black},
        {"", 10, {195, -95}, White},
        {"type: Tiled", 0, {-170, -70}, Green},
        {"fillAmount: 0.25", 0, {-150, 50}, Red},
        {"fillAmount: 0.25", 0, {-50, 50}, Black},
        {"fill: Clockwise, fillAmount: 0.25", 0, {190, 90}, Green},
        {"fill: Clockwise, fillAmount: 0.25", 0, {100, -50}, Black},
        {"fill: CounterClockwise, fillAmount: 0.5", 0, {-100, -50}, Blue},
    };
    const Ref<Node> canvas = Build("Canvas: {}");
    for (const auto& [fields, border, point, color] : cases) {
        SCOPED_TRACE(fields);
        const Ref<Node> node = Build("{size: [400, 200], Image: {" + fields + "}}", canvas);
        node->Get<Image>()->SetSprite(Quarters(border));
        ExpectPixels({{point, color}});
        node->SetActive(false);
    }
}

// Four beams of white over black, each from the middle out to the circle in its rect, fading from full at the middle
// to half at 0.55 of the way and to nothing at the end, with a soft edge along each side; turned with their node.
TEST(Pixels, RaysPaintTheirBeamsFadingOutwardsAndNothingBetween) {
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 3000, Image: {color: '#000'}}", canvas);
    const Ref<Node> rays = Build("{size: 800, Rays: {count: 4, width: 0.2, softness: 40}}", canvas);
    const auto grey = [](Vec2 point) {
        const Bitmap frame = Window::Capture();
        const Int2 pixel = Screen::ToWindow((Screen::Size() + point) / 2.0f);
        return static_cast<int>(frame.At(pixel.x, pixel.y).g);
    };
    struct Case {
        const char* where;
        Vec2 point;
        int least;
        int most;
    };
    // At three quarters of the way a beam is 30 units each side of its axis, solid to 10 and soft to 50.
    const Case cases[] = {
        {"a third of the way up", {0, 120}, 178, 192},         // 0.73
        {"three quarters of the way right", {300, 0}, 64, 78}, // 0.28
        {"on its soft edge", {300, 30}, 20, 50},
        {"beside it", {300, 56}, 0, 0},
        {"between two beams", {150, 150}, 0, 0},
        {"past the end", {0, -420}, 0, 0},
    };
    for (const auto& [where, point, least, most] : cases) {
        SCOPED_TRACE(where);
        const int level = grey(point);
        EXPECT_GE(level, least);
        EXPECT_LE(level, most);
    }
    rays->SetLocalRotation(FromEuler({0, 0, 45}));
    EXPECT_EQ(grey({0, 120}), 0);
    EXPECT_GE(grey({85, 85}), 178);
}

// Every pixel of the beams, along their soft edges too, is within a few levels of their fade times the share of the
// way across the edge, with no seam between a beam's triangles, in a few triangles a beam.
TEST(Pixels, RaysAreTheirFadeTimesTheirSoftEdgeInAFewTriangles) {
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 3000, Image: {color: '#000'}}", canvas);
    const Ref<Node> rays = Build("{size: 800, Rays: {count: 4, width: 0.2, softness: 10}}", canvas);
    // Up the first beam, its share of the way out and its distance from its axis, in canvas units.
    const auto expected = [](float share, float side) {
        if (share < 0 || share > 1) return 0.0f;
        const float fade =
            share < 0.55f ? glm::mix(1.0f, 0.5f, share / 0.55f) : glm::mix(0.5f, 0.0f, (share - 0.55f) / 0.45f);
        const float core = std::max(0.0f, 40 * share - 5);
        const float outer = 40 * share + 5;
        return 255 * fade * std::clamp((outer - std::abs(side)) / (outer - core), 0.0f, 1.0f);
    };
    const Bitmap frame = Window::Capture();
    float most = 0;
    int painted = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Vec2 point = Screen::FromWindow(Vec2(x, y) + 0.5f) * 2.0f - Screen::Size();
            // Where the beams meet, each is drawn over the others.
            if (glm::length(point) < 80) continue;
            float level = 0;
            for (const Vec2& along : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)})
                level =
                    std::max(level, expected(glm::dot(point, along) / 400, glm::dot(point, Vec2(along.y, -along.x))));
            most = std::max(most, std::abs(level - static_cast<float>(frame.At(x, y).g)));
            painted += frame.At(x, y).g > 0 ? 1 : 0;
        }
    }
    EXPECT_LE(most, 9);
    EXPECT_GT(painted, 1000);
    EXPECT_LE(rays->Get<Rays>()->CurrentMesh().Vertices().size(), 4u * 16 * 4) << "at most 16 quads a beam";
}

// A sprite of opaque white, sliced or not, tinted and translucent, is drawn as plain colour: no texture is sampled,
// and every pixel is the one that the same image without a sprite paints.
TEST(Pixels, AnOpaqueWhiteSpriteIsDrawnAsItsPlainColour) {
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 3000, Image: {color: '#c33'}}", canvas);
    const Ref<Image> veil =
        Build("{at: [10.5, -7.3], size: [301, 203], Image: {sprite: kit/white, color: '#0d0a2b8c'}}", canvas)
            ->Get<Image>();
    const Bitmap white = Window::Capture();
    ASSERT_EQ(veil->CurrentMesh().Parts().size(), 1u);
    EXPECT_EQ(veil->CurrentMesh().Parts()[0].texture, nullptr);
    veil->SetSprite({});
    const Bitmap plain = Window::Capture();
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) differing += white.At(x, y) == plain.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(plain.At(plain.Width() / 2, plain.Height() / 2), plain.At(2, 2)) << "the veil shows";
    veil->SetSprite(Sprite::Find("kit/rounded"));
    EXPECT_NE(veil->CurrentMesh().Parts()[0].texture, nullptr) << "a picture of its own is sampled";
}

// A glow, a white picture whose alpha falls off from its middle alike all round, is drawn as rings of plain colour:
// no texture is sampled, and stretched into an ellipse, tinted, every pixel is within a few levels of the picture's
// own. The picture fades in straight runs between the turns that the bake found, which the rings' triangles follow.
TEST(Pixels, AGlowIsDrawnAsRingsThatPaintWhatItsPictureWould) {
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 3000, Image: {color: '#213'}}", canvas);
    const Ref<Image> glow =
        Build("{at: [20.5, -10.3], size: [900, 620], Image: {sprite: kit/glow, color: '#ffc93cd0'}}", canvas)
            ->Get<Image>();
    ASSERT_GT(glow->GetSprite().Falloff().size(), 2u);
    const Bitmap rings = Window::Capture();
    ASSERT_EQ(glow->CurrentMesh().Parts().size(), 1u);
    EXPECT_EQ(glow->CurrentMesh().Parts()[0].texture, nullptr);
    glow->SetSprite(Sprite::Create(Texture::Create(Sprite::Find("kit/glow").ToBitmap())));
    const Bitmap picture = Window::Capture();
    EXPECT_NE(glow->CurrentMesh().Parts()[0].texture, nullptr) << "a picture without a falloff is sampled";
    int most = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 a = rings.At(x, y);
            const Color32 b = picture.At(x, y);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(most, 3);
    EXPECT_NE(picture.At(picture.Width() / 2, picture.Height() / 2), picture.At(2, 2)) << "the glow shows";
}

// The card keeps a picture from a file while it is drawn, and gives its copy back once it has gone undrawn for half a
// minute of frames, drawn or played, reading the file again when it is next drawn: here the file changes on the way,
// which shows when.
TEST(Pixels, APictureFromAFileLeavesTheCardOnceIdleAndIsReadAgain) {
    const std::filesystem::path file = TestFolder() / "page.png";
    ReplaceFile(file, Bitmap(8, 8, Red).EncodePng());
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: 200, Image: {}}", canvas);
    node->Get<Image>()->SetSprite(Sprite::Create(Texture::FromFile(file, 8, 8), 1));
    ExpectPixels({{{0, 0}, Red}});
    ReplaceFile(file, Bitmap(8, 8, Green).EncodePng());
    for (int frame = 0; frame < 2000; ++frame) Window::DrawAndWait();
    ExpectPixels({{{0, 0}, Red}});

    node->SetActive(false);
    for (int frame = 0; frame < 1700; ++frame) Window::DrawAndWait();
    node->SetActive(true);
    ExpectPixels({{{0, 0}, Red}});
    node->SetActive(false);
    for (int frame = 0; frame < 1801; ++frame) Window::DrawAndWait();
    node->SetActive(true);
    ExpectPixels({{{0, 0}, Green}});

    // Frames played without being drawn count as well, as the test driver plays them: shown all along, the picture
    // stays for less than half a minute of play, and goes after it.
    ReplaceFile(file, Bitmap(8, 8, Blue).EncodePng());
    RunFrames(1700);
    ExpectPixels({{{0, 0}, Green}});
    RunFrames(1801);
    ExpectPixels({{{0, 0}, Blue}});
}

// A material's program leaves the card once nothing has drawn with it for half a minute of play, and is linked again
// when it is drawn again; the program made in between, which may take its name, draws as its own.
TEST(Pixels, AMaterialsProgramLeavesTheCardOnceIdleAndIsLinkedAgain) {
    const auto shader = [](const std::string& name, const std::string& colour) {
        const std::filesystem::path file = TestFolder() / name;
        std::ofstream(file) << "uniform vec4 _Tint;\nvoid main() { fragColor = vec4(" + colour + ", 1.0); }";
        return Material::Create(file.string(), Blend::Opaque);
    };
    const std::shared_ptr<Material> first = shader("first.frag", "_Tint.rgb");
    first->SetVector("_Tint", Vec4(1, 0, 0, 1));
    const std::shared_ptr<Material> second = shader("second.frag", "vec3(0.0, 1.0, 0.0) + _Tint.rgb * 0.0");
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> left = Build("{at: [-200, 0], size: 200, Image: {}}", canvas);
    const Ref<Node> right = Build("{at: [200, 0], size: 200, Image: {}}", canvas);
    left->Get<Image>()->SetSharedMaterial(first);
    right->Get<Image>()->SetSharedMaterial(second);
    const LogCapture log;
    right->SetActive(false);
    ExpectPixels({{{-200, 0}, Red}});

    left->SetActive(false);
    RunFrames(1801);
    Window::DrawAndWait();
    right->SetActive(true);
    ExpectPixels({{{200, 0}, Green}});
    left->SetActive(true);
    ExpectPixels({{{-200, 0}, Red}, {{200, 0}, Green}});
    EXPECT_FALSE(log.Has("Shader"));
}

// A picture read ahead is drawn from what was read, by the first draw alone: once it has left the card, it is read
// again from the file as it stands by then.
TEST(Pixels, APictureReadAheadIsDrawnFromWhatWasReadAndOnlyOnce) {
    const std::filesystem::path file = TestFolder() / "ahead.png";
    ReplaceFile(file, Bitmap(8, 8, Red).EncodePng());
    const auto texture = Texture::FromFile(file, 8, 8);
    texture->DecodeAhead();
    ASSERT_TRUE(IsReadAheadSoon(*texture));
    ReplaceFile(file, Bitmap(8, 8, Green).EncodePng());
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: 200, Image: {}}", canvas);
    node->Get<Image>()->SetSprite(Sprite::Create(texture, 1));
    ExpectPixels({{{0, 0}, Red}});
    EXPECT_FALSE(texture->IsReadAhead());

    node->SetActive(false);
    for (int frame = 0; frame < 1801; ++frame) Window::DrawAndWait();
    node->SetActive(true);
    ExpectPixels({{{0, 0}, Green}});

    // What was read ahead and let go is not drawn: the file is read as it stands.
    node->SetActive(false);
    for (int frame = 0; frame < 1801; ++frame) Window::DrawAndWait();
    texture->DecodeAhead();
    ASSERT_TRUE(IsReadAheadSoon(*texture));
    texture->ForgetReadAhead();
    EXPECT_FALSE(texture->IsReadAhead());
    ReplaceFile(file, Bitmap(8, 8, Blue).EncodePng());
    node->SetActive(true);
    ExpectPixels({{{0, 0}, Blue}});
}

// A picture read ahead to be drawn is made ready for the card where it is read, premultiplied and with its smaller
// copies, and shows as one read when it is first drawn: its left half a fine checker of two colours, whose smaller
// copies are their mean in each channel, its right half a see-through white, grey over a black backdrop. A copy of it
// is still taken from the file as it stands, unless it was read ahead to be copied.
TEST(Pixels, APictureReadAheadToBeDrawnShowsAsOneReadWhenItIsDrawnAndACopyKeepsTheFilesOwnPixels) {
    constexpr Color32 Orange{200, 100, 40};
    constexpr Color32 DeepBlue{0, 20, 240};
    constexpr Color32 SeeThroughWhite{255, 255, 255, 128};
    Bitmap picture(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) picture.At(x, y) = x >= 32 ? SeeThroughWhite : (x + y) % 2 ? Orange : DeepBlue;
    }
    const std::filesystem::path file = TestFolder() / "ready.png";
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 400, Image: {color: '#000000'}}", canvas);
    const Ref<Node> large = Build("{size: [256, 128], Image: {}}", canvas);
    const Ref<Node> small = Build("{size: [8, 4], Image: {}}", canvas);
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead);
        ReplaceFile(file, picture.EncodePng());
        const auto texture = Texture::FromFile(file, 64, 32);
        if (readAhead) {
            texture->DecodeAhead();
            ASSERT_TRUE(IsReadAheadSoon(*texture));
        }
        for (const Ref<Node>& node : {large, small}) node->Get<Image>()->SetSprite(Sprite::Create(texture, 1));
        large->SetActive(true);
        small->SetActive(false);
        ExpectPixels({{{64, 0}, Color32{128, 128, 128}}});
        large->SetActive(false);
        small->SetActive(true);
        ExpectPixels({{{-2, 0}, Color32{100, 60, 140}}, {{2, 0}, Color32{128, 128, 128}}});
        EXPECT_EQ(texture->ToBitmap().At(40, 0), SeeThroughWhite);
        EXPECT_FALSE(texture->IsReadAhead());
    }

    const auto copied = Texture::FromFile(file, 64, 32);
    copied->DecodeAhead(Texture::Use::Copying);
    ASSERT_TRUE(IsReadAheadSoon(*copied));
    ReplaceFile(file, Bitmap(64, 32, Red).EncodePng());
    EXPECT_EQ(copied->ToBitmap().At(40, 0), SeeThroughWhite);
    EXPECT_EQ(copied->ToBitmap().At(40, 0), Red);
}

// A picture drawn so small that only its smallest copy is sampled has only that copy on the card, and shows as it does
// once the whole picture is there, after it has been drawn large: read from the file or read ahead. Its pixels are
// noise, which each smaller copy averages differently.
TEST(Pixels, APictureDrawnOnlySmallShowsFromItsSmallestCopyAsFromTheWhole) {
    Bitmap picture(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto noise = static_cast<std::uint8_t>((x * 7919 + y * 104729 + x * y * 31) % 251);
            picture.At(x, y) =
                Color32{noise, static_cast<std::uint8_t>(255 - noise), static_cast<std::uint8_t>(noise / 2)};
        }
    }
    const std::filesystem::path file = TestFolder() / "small.png";
    ReplaceFile(file, picture.EncodePng());
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> large = Build("{size: [256, 128], Image: {}}", canvas);
    const Ref<Node> small = Build("{size: [8, 4], Image: {}}", canvas);
    const auto smallPixels = [] {
        const Bitmap frame = Window::Capture();
        std::vector<std::string> pixels;
        for (const Vec2& point : {Vec2(-3, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(3, 1)}) {
            const Int2 pixel = Screen::ToWindow((Screen::Size() + point) / 2.0f);
            pixels.push_back(frame.At(pixel.x, pixel.y).ToColor().ToHex());
        }
        return pixels;
    };
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead);
        const auto texture = Texture::FromFile(file, 64, 32);
        if (readAhead) {
            texture->DecodeAhead();
            ASSERT_TRUE(IsReadAheadSoon(*texture));
        }
        for (const Ref<Node>& node : {large, small}) node->Get<Image>()->SetSprite(Sprite::Create(texture, 1));
        large->SetActive(false);
        small->SetActive(true);
        const std::vector<std::string> fromSmallest = smallPixels();
        small->SetActive(false);
        large->SetActive(true);
        Window::Capture();
        large->SetActive(false);
        small->SetActive(true);
        EXPECT_EQ(smallPixels(), fromSmallest);
    }
}

// The pages of the pictures that a tree of nodes names are read ahead, wherever in it the names stand.
TEST(Pixels, ThePagesOfThePicturesThatNodesNameAreReadAhead) {
    const Sprite rounded = Sprite::Find("kit/rounded");
    ASSERT_TRUE(rounded);
    EXPECT_FALSE(rounded.Page()->IsReadAhead());
    Sprite::DecodePagesAhead(Yaml("{name: Panel, children: [{size: 10, Image: {sprite: kit/rounded}}, {name: kit}]}"));
    ASSERT_TRUE(IsReadAheadSoon(*rounded.Page()));
    const Ref<Node> canvas = Build("Canvas: {}");
    Build("{size: 200, Image: {sprite: kit/rounded, color: '#00ff00'}}", canvas);
    ExpectPixels({{{0, 0}, Green}});
    EXPECT_FALSE(rounded.Page()->IsReadAhead());
}

// A picture from a file that the cameras' picture kept under a popup shows stays on the card as if drawn: the popup
// closed after a while, it is not read again, from the file that has changed meanwhile.
TEST(Pixels, APictureThatAKeptPictureShowsStaysOnTheCard) {
    const std::filesystem::path file = TestFolder() / "behind-the-popup.png";
    ReplaceFile(file, Bitmap(8, 8, Red).EncodePng());
    const Ref<Node> scene = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {main: true, clear: true}}
  - name: Board
    Canvas: {mode: Camera}
    children: [{name: Behind, at: [-300, 400], size: 200, Image: {}}]
  - name: Popup
    Canvas: {}
    children: [{size: 3000, Image: {color: '#000c'}}]
)");
    scene->FindChild("Board")->FindChild("Behind")->Get<Image>()->SetSprite(
        Sprite::Create(Texture::FromFile(file, 8, 8), 1));
    RunFrames(1);
    Window::Capture();
    ReplaceFile(file, Bitmap(8, 8, Green).EncodePng());
    for (int frame = 0; frame < 1801; ++frame) Window::DrawAndWait();
    EXPECT_TRUE(Window::ReusedCamerasPicture());
    scene->FindChild("Popup")->SetActive(false);
    RunFrames(1);
    ExpectPixels({{{-300, 400}, Red}});
}

// A scene that is left takes its pictures off the card before the next one draws, so that the two scenes' pages are
// never held together; one that the next scene draws too is read again, from the file that has changed on the way.
TEST(Pixels, APictureFromAFileLeavesTheCardWithTheSceneThatDrewIt) {
    const std::filesystem::path file = TestFolder() / "left.png";
    ReplaceFile(file, Bitmap(8, 8, Red).EncodePng());
    const auto sprite = Sprite::Create(Texture::FromFile(file, 8, 8), 1);
    const std::string scene = "children: [{Canvas: {}, children: [{name: Picture, size: 200, Image: {}}]}]";
    AddContent("test/Left.scene.yaml", scene);
    AddContent("test/Next.scene.yaml", scene);
    const auto show = [&](std::string_view name) {
        Finish(Scenes::Load(name));
        World::FindNode("Picture")->Get<Image>()->SetSprite(sprite);
    };
    show("Left");
    ExpectPixels({{{0, 0}, Red}});
    ReplaceFile(file, Bitmap(8, 8, Green).EncodePng());
    Window::DrawAndWait();
    ExpectPixels({{{0, 0}, Red}});

    show("Next");
    ExpectPixels({{{0, 0}, Green}});
}

// A texture is given its room on the card once, for its size, which never changes: a picture from a file too small
// for two smaller copies shows, and so do the pixels written into a texture after it was first drawn.
TEST(Pixels, ATextureShowsAtAnySizeAndWhatIsWrittenIntoItLater) {
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: 200, Image: {}}", canvas);
    for (const int size : {1, 2, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path file = TestFolder() / ("small-" + std::to_string(size) + ".png");
        ReplaceFile(file, Bitmap(size, size, Red).EncodePng());
        node->Get<Image>()->SetSprite(Sprite::Create(Texture::FromFile(file, size, size), 1));
        ExpectPixels({{{0, 0}, Red}});
    }

    const std::shared_ptr<Texture> written = Texture::Create(Bitmap(8, 8, Red));
    node->Get<Image>()->SetSprite(Sprite::Create(written, 1));
    ExpectPixels({{{-50, 0}, Red}, {{50, 0}, Red}});
    const Bitmap half(4, 8, Green);
    const std::span block(reinterpret_cast<const std::uint8_t*>(half.Data()), 4 * 8 * sizeof(Color32));
    written->Write(0, 0, 4, 8, block);
    ExpectPixels({{{-50, 0}, Green}, {{50, 0}, Red}});

    // A blank texture holds no pixels until some are written, and then keeps a new bitmap's beside them.
    const std::shared_ptr<Texture> blank = Texture::Blank(8, 8);
    EXPECT_EQ(blank->ToBitmap().At(7, 7), Color32{});
    node->Get<Image>()->SetSprite(Sprite::Create(blank, 1));
    blank->Write(0, 0, 4, 8, block);
    ExpectPixels({{{-50, 0}, Green}});
    EXPECT_EQ(blank->ToBitmap().At(7, 0), Color32{});
    EXPECT_EQ(blank->ToBitmap().At(0, 0), Green);
}

// A picture held in memory goes to the card a few rows at a time: every row lands where it belongs, premultiplied, the
// last rows too. Red, blue and green stripes and then a see-through white one, taller together than two such bands.
TEST(Pixels, ATallPictureHeldInMemoryShowsEveryRowOfIt) {
    constexpr int Width = 512;
    constexpr int Height = 300;
    Bitmap stripes(Width, Height);
    for (int y = 0; y < Height; ++y) {
        const Color32 color = y < 100 ? Red : y < 200 ? Blue : y < 260 ? Green : Color32{255, 255, 255, 128};
        for (int x = 0; x < Width; ++x) stripes.At(x, y) = color;
    }
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: [300, 300], Image: {}}", canvas);
    node->Get<Image>()->SetSprite(Sprite::Create(Texture::Create(stripes), 1));
    ExpectPixels({{{0, 100}, Red}, {{0, 0}, Blue}, {{0, -80}, Green}, {{0, -130}, Color32{128, 128, 128}}});
}

// Drawn small, a picture from a file shows its smallest copy, each pixel of which is the mean of the four by four
// under it: one white pixel in every sixteen gives a dark grey, where the picture itself would give black or white.
TEST(Pixels, APictureDrawnSmallShowsTheMeanOfThePixelsUnderIt) {
    Bitmap dots(64, 64, Black);
    for (int y = 0; y < 64; y += 4) {
        for (int x = 0; x < 64; x += 4) dots.At(x, y) = White;
    }
    const std::filesystem::path file = TestFolder() / "dots.png";
    ReplaceFile(file, dots.EncodePng());
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: 8, Image: {}}", canvas);
    node->Get<Image>()->SetSprite(Sprite::Create(Texture::FromFile(file, 64, 64), 1));
    ExpectPixels({{{0, 0}, Color32{16, 16, 16}}});
}

TEST(Pixels, NestedMasksCutBothThePictureAndTheTouches) {
    Build(R"(
Canvas: {}
children:
  - size: 400
    Image: {}
    Mask: {}
    children:
      - {size: 100, Image: {}, Mask: {inverted: true}, children: [{size: 800, Image: {color: "#f00"}}]}
)");
    ExpectPixels({{{0, 0}, Black}, {{120, 0}, Red}, {{300, 0}, Black}});
    const DrawList& list = DrawList::Current();
    const auto covers = [&](float x) {
        return list.Covers(list.Graphics().back(), (Screen::Size() + Vec2(x, 0)) / 2.0f);
    };
    EXPECT_FALSE(covers(0));
    EXPECT_TRUE(covers(120));
    EXPECT_FALSE(covers(300));
}

// A graphic shown only inside masks is gone where none cuts it; one shown only outside is drawn where none of its
// masks, nested or with a range, would leave it.
TEST(Pixels, AGraphicShowsOnlyInsideOrOnlyOutsideItsMasks) {
    struct Case {
        std::string interaction;
        // The masks around the red plate: none, one 200 wide, or that one inside one 400 wide.
        int masks;
        Color32 at0, at150, at300;
    };
    const Case cases[] = {
        {"Default", 0, Red, Red, Red},           {"VisibleInside", 0, Black, Black, Black},
        {"VisibleOutside", 0, Red, Red, Red},    {"Default", 1, Red, Black, Black},
        {"VisibleInside", 1, Red, Black, Black}, {"VisibleOutside", 1, Black, Red, Red},
        {"VisibleInside", 2, Red, Black, Black}, {"VisibleOutside", 2, Black, Black, Red},
    };
    const Ref<Node> canvas = Build("Canvas: {}");
    for (const auto& [interaction, masks, at0, at150, at300] : cases) {
        SCOPED_TRACE(interaction + " in " + std::to_string(masks));
        std::string plate = "{size: [800, 100], Image: {color: \"#f00\", maskInteraction: " + interaction + "}}";
        if (masks >= 1) plate = "{size: 200, Image: {}, Mask: {}, children: [" + plate + "]}";
        if (masks >= 2) plate = "{size: 400, Image: {}, Mask: {}, children: [" + plate + "]}";
        const Ref<Node> node = Build(plate, canvas);
        ExpectPixels({{{0, 0}, at0}, {{150, 0}, at150}, {{300, 0}, at300}});
        node->SetActive(false);
    }

    // A mask with a range cuts the plate wherever it stands: the plate shows only through it, or only around it.
    Build("{at: [-150, 0], size: 100, Image: {}, Mask: {customRange: true, frontSortingOrder: 4, backSortingOrder: 3}}",
          canvas);
    Build("{at: [0, 25], size: [800, 40], Image: {color: \"#0f0\", sortingOrder: 4, maskInteraction: VisibleInside}}",
          canvas);
    const Ref<Node> outside = Build(
        "{at: [0, -25], size: [800, 40], Image: {color: \"#00f\", sortingOrder: 4, maskInteraction: VisibleOutside}}",
        canvas);
    ExpectPixels({{{-150, 25}, Green}, {{150, 25}, Black}, {{-150, -25}, Black}, {{150, -25}, Blue}});
    const DrawList& list = DrawList::Current();
    const auto drawn = std::ranges::find(list.Graphics(), outside->Get<Graphic>(), &DrawnGraphic::graphic);
    ASSERT_NE(drawn, list.Graphics().end());
    EXPECT_FALSE(list.Covers(*drawn, (Screen::Size() + Vec2(-150, -25)) / 2.0f));
    EXPECT_TRUE(list.Covers(*drawn, (Screen::Size() + Vec2(150, -25)) / 2.0f));
}

TEST(Pixels, MasksWithARangeCutTheGraphicsOfThatRangeWhereverTheyStand) {
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - {name: Back, size: [800, 200], Image: {color: "#00f", sortingOrder: 2}}
  - {name: Plate, size: [600, 200], Image: {color: "#f00", sortingOrder: 4}}
  - name: Holes
    children:
      - {at: [-150, 0], size: 80, Image: {}, Mask: {inverted: true, customRange: true, frontSortingOrder: 4, backSortingOrder: 3}}
      - at: [150, 0]
        size: 80
        Image: {}
        Mask: {inverted: true, customRange: true, frontSortingOrder: 4, backSortingOrder: 3}
        children: [{name: Screw, size: 30, Image: {color: "#0f0", sortingOrder: 9}}]
  - {name: Rim, size: 40, Image: {color: "#0f0", sortingOrder: 5}}
)");
    ExpectPixels({{{-150, 0}, Blue},
                  {{150, 30}, Blue},
                  {{150, 0}, Green},
                  {{0, 0}, Green},
                  {{250, 0}, Red},
                  {{-250, 0}, Red},
                  {{380, 0}, Blue}});
    const DrawList& list = DrawList::Current();
    const auto plate =
        std::ranges::find(list.Graphics(), canvas->FindChild("Plate")->Get<Graphic>(), &DrawnGraphic::graphic);
    ASSERT_NE(plate, list.Graphics().end());
    EXPECT_FALSE(list.Covers(*plate, (Screen::Size() + Vec2(-150, 0)) / 2.0f));
    EXPECT_TRUE(list.Covers(*plate, (Screen::Size() + Vec2(-250, 0)) / 2.0f));
}

TEST(Pixels, MaterialsBlendAndAGraphicsOwnCopyIsItsAlone) {
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - {name: Own, at: [-200, 0], size: 200, Image: {material: materials/grey}}
  - {name: Shared, at: [200, 0], size: 200, Image: {material: materials/grey}}
  - {at: [0, 300], size: 100, Image: {color: "#f00"}}
  - {at: [0, 300], size: 100, Image: {color: "#0ff", material: materials/additive}}
  - {at: [0, -300], size: 100, Image: {color: "#00f", material: materials/shine}}
)");
    for (const char* name : {"Own", "Shared"}) canvas->FindChild(name)->Get<Image>()->SetSprite(Quarters());
    canvas->FindChild("Own")->Get<Image>()->OwnMaterial().SetFloat("_Amount", 0);
    const LogCapture log;
    ExpectPixels({{{-150, 50}, Green}, {{250, 50}, {150, 150, 150}}, {{0, 300}, White}, {{0, -300}, Blue}});
    EXPECT_FALSE(log.Has("Shader"));
}

TEST(Pixels, AModelOnACanvasIsDrawnInItsPlaceAmongTheGraphicsAndNotInTheWorld) {
    const Ref<Node> canvas = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {}}
  - name: UI
    Canvas: {}
    children:
      - {size: 800, Image: {color: "#f00"}}
      - {name: Model, at: [0, 0, -100], MeshRenderer: {shape: Box, size: [300, 300, 300], radius: 0, color: "#00f"}}
      - {name: Front, size: 100, Image: {color: "#0f0"}}
)");
    ExpectPixels({{{0, 0}, Green}, {{120, 0}, Blue}, {{300, 0}, Red}});

    const DrawList& list = DrawList::Current();
    ASSERT_EQ(list.Passes().size(), 2u);
    const DrawList::Pass& world = list.Passes()[0];
    const DrawList::Pass& overlay = list.Passes()[1];
    EXPECT_TRUE(list.MeshesOf(world).empty()) << "a model on a canvas leaves the world's meshes";
    EXPECT_TRUE(list.CanvasMeshesOf(world).empty());
    const std::span<const DrawnMesh> onCanvas = list.CanvasMeshesOf(overlay);
    ASSERT_EQ(onCanvas.size(), 1u);
    ASSERT_LT(onCanvas[0].beforeGraphic, list.Graphics().size());
    EXPECT_EQ(list.Graphics()[onCanvas[0].beforeGraphic].graphic->GetNode().Name(), "Front");

    canvas->FindChild("UI/Model")->SetActive(false);
    ExpectPixels({{{120, 0}, Red}});
    EXPECT_TRUE(DrawList::Current().CanvasMeshesOf(DrawList::Current().Passes()[1]).empty());
}

TEST(Pixels, ALineHasRoundCornersAndEndsOverTheCamerasBackground) {
    Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#00f"}}
  - Line: {points: [[-2, 0], [2, 0], [2, 0], [2, 3]], width: 1}
)");
    ExpectPixels({{{0, 0}, White},
                  {{0, 70}, Blue},
                  {{228, -28}, White},
                  {{246, -46}, Blue},
                  {{-240, 0}, White},
                  {{200, 340}, White}});
}

TEST(Pixels, ALinesWidthMultiplierWidensItWholeAndItsCapsWithIt) {
    const Ref<Node> root = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#00f"}}
  - Line: {points: [[-2, 0], [2, 0]], width: 1}
)");
    root->GetInChildren<Line>()->SetWidthMultiplier(3);
    ExpectPixels({{{0, 140}, White}, {{0, 170}, Blue}, {{-340, 0}, White}, {{-370, 0}, Blue}});
}

// Under a translucent dim, what opaque panels hide is left out, the lit world under them too, whole or drawn smaller
// and stretched, and the picture is the same to the pixel as the one drawn with nothing left out.
TEST(Pixels, WhatOpaquePanelsHideIsLeftOutAndThePictureIsTheSame) {
    Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#246"}}
  - {rotation: [50, 30, 0], at: [0, 10, 0], Light: {ambient: "#333", shadowStrength: 1, shadowSize: 8}}
  - {name: Lawn, MeshRenderer: {shape: Box, size: [20, 20, 1], color: "#3a6"}}
  - {name: Box, at: [1.3, 0.7, -1], rotation: [20, 30, 0], MeshRenderer: {shape: Box, size: [3, 3, 3], color: "#f80"}}
  - {name: Sign, at: [-3.498, 6, -2], size: [1, 1], Image: {color: "#ff0"}}
  - name: UI
    Canvas: {}
    children:
      - {name: Under, at: [-30, 40], size: 120, Image: {color: "#f00"}}
      - {name: Dim, size: 3000, Image: {color: "#0008"}}
      - {name: Panel, at: [13.3, -7.7], size: [501, 703], Image: {sprite: kit/rounded}}
      - {name: Plate, at: [-300, 600], size: [201, 151], Image: {color: "#fff"}}
)");
    for (const float scale : {1.0f, 0.7f}) {
        SCOPED_TRACE(scale);
        Screen::SetRenderScale(scale);
        const Bitmap occluded = Window::Capture();
        const DrawList& list = DrawList::Current();
        ASSERT_EQ(list.Passes().size(), 2u);
        EXPECT_EQ(list.OccludersOf(list.Passes()[0]).size(), scale == 1 ? 2u : 3u)
            << "the panel and the plate hide the meshes, and the sign where it is not hidden itself";
        const auto under = std::ranges::find(list.Graphics(), "Under",
                                             [](const DrawnGraphic& drawn) { return drawn.graphic->GetNode().Name(); });
        ASSERT_NE(under, list.Graphics().end());
        EXPECT_TRUE(under->occluded);
        const auto sign = std::ranges::find(list.Graphics(), "Sign",
                                            [](const DrawnGraphic& drawn) { return drawn.graphic->GetNode().Name(); });
        ASSERT_NE(sign, list.Graphics().end());
        EXPECT_EQ(sign->occluded, scale == 1) << "at the plate's edge, drawn smaller it shows past the plate";

        DrawList::SetOccluding(false);
        const Bitmap whole = Window::Capture();
        DrawList::SetOccluding(true);
        ASSERT_EQ(occluded.Width(), whole.Width());
        ASSERT_EQ(occluded.Height(), whole.Height());
        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) differing += occluded.At(x, y) == whole.At(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
    Screen::SetRenderScale(1);
}

// Where a picture that is not opaque throughout paints opaque pixels, what lies under it is cut out of its quads,
// upright or turned; the picture is the same as the one drawn whole, give or take one level of a channel where a
// cut quad's pixels are interpolated anew. Turned, or drawn so small that its smaller copies blend its edge, the
// picture hides nothing.
TEST(Pixels, WhatTheOpaquePartOfAPictureHidesIsCutOutOfWhatIsUnderIt) {
    const Ref<Node> scene = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#246"}}
  - name: UI
    Canvas: {}
    children:
      - {name: Back, size: 3000, Image: {}}
      - {name: Turned, at: [200, -300], size: [900, 500], rotation: 20, Image: {}}
      - {name: Faded, at: [-150, 450], size: [500, 900], Image: {color: "#f808"}}
      - {name: Ramp, Line: {points: [[-700, -100], [700, 100]], width: 60, worldSpace: false, startColor: "#0f0",
                            endColor: "#00f"}}
)");
    for (const char* name : {"UI/Back", "UI/Turned"}) scene->FindChild(name)->Get<Image>()->SetSprite(Quarters());
    const auto named = [](const std::string& name) {
        const auto drawn = std::ranges::find(DrawList::Current().Graphics(), name, [](const DrawnGraphic& graphic) {
            return graphic.graphic->GetNode().Name();
        });
        EXPECT_NE(drawn, DrawList::Current().Graphics().end()) << name;
        return drawn;
    };
    struct Case {
        std::string fields;
        bool hides;
    };
    const Case cases[] = {
        {"size: [960, 1440]", true},
        {"size: [960, 1440], flipX: true, flipY: true", true},
        {"size: [2160, 1440], keepAspect: true", true},
        {"size: [960, 1440], rotation: 5", false},
        {"size: [240, 360]", false},
    };
    for (const auto& [fields, hides] : cases) {
        SCOPED_TRACE(fields);
        const Ref<Node> cabinet =
            Build("{name: Cabinet, " + fields + ", Image: {sprite: app/features/slotmachine/cabinet}}",
                  scene->FindChild("UI"));
        RunFrames();
        for (const char* name : {"Back", "Turned", "Faded", "Ramp"})
            EXPECT_EQ(named(name)->hiddenPart.IsEmpty(), !hides) << name;
        EXPECT_EQ(DifferingFromWhole(), 0);
        cabinet->Destroy();
        RunFrames();
    }
}

// What a camera draws under an opaque panel is cut out as well, at full scale and under a veil, whose smaller picture
// is filtered as it is stretched: the panel's edge still shows the board, and the picture is as drawn whole.
TEST(Pixels, WhatAnOpaquePanelHidesIsCutOutOfWhatTheCamerasDraw) {
    const Ref<Node> scene = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {main: true, clear: true, background: "#246"}}
  - name: Board
    Canvas: {mode: Camera}
    children: [{name: Back, size: 3000, Image: {}}]
  - name: Popup
    Canvas: {}
)");
    scene->FindChild("Board/Back")->Get<Image>()->SetSprite(Quarters());
    const auto back = [] {
        return std::ranges::find(DrawList::Current().Graphics(), "Back",
                                 [](const DrawnGraphic& graphic) { return graphic.graphic->GetNode().Name(); });
    };
    for (const bool veiled : {false, true}) {
        SCOPED_TRACE(veiled ? "veiled" : "unveiled");
        const Ref<Node> popup =
            Build(std::string(veiled ? "{children: [{size: 3000, Image: {color: '#07051fe8'}}, " : "{children: [") +
                      "{name: Panel, at: [61, -37], size: [501, 703], Image: {color: '#0f0'}}]}",
                  scene->FindChild("Popup"));
        RunFrames();
        ASSERT_EQ(DrawList::Current().CameraScale(), veiled ? 0.5f : 1);
        ASSERT_NE(back(), DrawList::Current().Graphics().end());
        EXPECT_FALSE(back()->hiddenPart.IsEmpty());
        EXPECT_EQ(DifferingFromWhole(), 0);
        popup->Destroy();
        RunFrames();
    }
}

} // namespace

// An opaque graphic over the whole screen leaves undrawn what lies under it, a world's model and clear included, and
// the picture is the same; anything that lets a pixel of what is under it through is no cover.
TEST(Pixels, AGraphicThatHidesTheWholeScreenLeavesWhatIsUnderItUndrawn) {
    const Ref<Node> scene = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#00f"}}
  - {name: Model, at: [300, 0, 0], MeshRenderer: {shape: Box, size: [1, 1, 1], radius: 0, color: "#f00"}}
  - name: UI
    Canvas: {}
    children:
      - {name: Under, at: [-200, 0], size: 100, Image: {}}
      - {name: Front, size: 100, Image: {color: "#fff", sortingOrder: 1}}
)");
    scene->FindChild("UI/Under")->Get<Image>()->SetSprite(Quarters());
    RunFrames();
    const int callsUncovered = DrawList::Current().DrawCalls();

    struct Case {
        std::string fields;
        bool covers;
        // A sprite made in the game, whose pixels nobody has looked at.
        bool ownSprite = false;
    };
    const Case cases[] = {
        {"size: 3000, Image: {color: '#0f0'}", true},
        {"size: 3000, Image: {color: '#0f0'}, rotation: 45", true},
        {"size: [3000, 900], Image: {color: '#0f0'}", false},
        {"size: [1300, 3000], Image: {color: '#0f0'}, rotation: 30", false},
        {"size: 3000, Image: {color: '#0f0e'}", false},
        {"size: 3000, Image: {color: '#0f0'}, CanvasGroup: {alpha: 0.9}", false},
        {"size: 3000, Image: {color: '#0f0', fillAmount: 0.99}", true},
        {"size: 3000, Image: {color: '#0f0', fillAmount: 0.5}", false},
        {"size: 3000, Image: {color: '#0f0', fill: Clockwise, fillAmount: 0.99}", false},
        {"size: 3000, Image: {color: '#0f0', material: materials/grey}", false},
        {"size: 3000, Image: {}", false, true},
    };
    for (const auto& [fields, covers, ownSprite] : cases) {
        SCOPED_TRACE(fields);
        const Ref<Node> node = Build("{name: Cover, " + fields + "}", scene->FindChild("UI"));
        if (ownSprite) node->Get<Image>()->SetSprite(Quarters());
        RunFrames();
        const DrawList& list = DrawList::Current();
        ASSERT_EQ(list.Cover().has_value(), covers);
        if (covers) {
            EXPECT_EQ(list.Graphics()[*list.Cover()].graphic->GetNode().Name(), "Cover");
            EXPECT_LT(list.DrawCalls(), callsUncovered);
            ExpectPixels({{{0, 0}, White}, {{-200, 0}, Green}, {{300, 0}, Green}, {{0, 400}, Green}});
        } else {
            // Nothing is left out but what opaque graphics short of a cover hide.
            DrawList::SetOccluding(false);
            RunFrames();
            EXPECT_GE(DrawList::Current().DrawCalls(), callsUncovered);
            DrawList::SetOccluding(true);
        }
        node->Destroy();
        RunFrames();
    }
}

// Under a dark veil over the whole screen, such as a popup's backdrop, what the cameras draw shows so faintly that it
// is drawn at half the screen's scale and stretched; a lighter, partial, masked or shaded veil keeps the full scale,
// and a screen drawn smaller still keeps its own.
TEST(Pixels, ADarkVeilOverTheWholeScreenHalvesTheScaleOfTheCamerasPicture) {
    const Ref<Node> scene = Build(R"(
children:
  - {at: [0, 0, -10], Camera: {clear: true, background: "#00f"}}
  - {name: Model, at: [2, 3, 0], MeshRenderer: {shape: Box, size: [4, 4, 1], radius: 0, color: "#f00"}}
  - name: UI
    Canvas: {}
)");
    RunFrames();
    ASSERT_EQ(DrawList::Current().CameraScale(), 1);

    struct Case {
        std::string fields;
        float scale;
        float renderScale = 1;
    };
    const Case cases[] = {
        {"size: 3000, Image: {color: '#000c'}", 0.5f},
        {"size: 3000, Image: {color: '#000c'}", 0.4f, 0.4f},
        {"size: 3000, Image: {color: '#0008'}", 1},
        {"size: 3000, Image: {color: '#000c'}, CanvasGroup: {alpha: 0.5}", 1},
        {"size: [3000, 900], Image: {color: '#000c'}", 1},
        {"size: 3000, Image: {color: '#000c', material: materials/grey}", 1},
    };
    for (const auto& [fields, scale, renderScale] : cases) {
        SCOPED_TRACE(fields + " at " + std::to_string(renderScale));
        Screen::SetRenderScale(renderScale);
        const Ref<Node> node = Build("{name: Veil, " + fields + "}", scene->FindChild("UI"));
        RunFrames();
        EXPECT_EQ(DrawList::Current().CameraScale(), scale);
        node->Destroy();
        RunFrames();
    }
    Screen::SetRenderScale(1);

    // The veiled world still shows through it where it stands, stretched from the smaller picture.
    const Bitmap clear = Window::Capture();
    Build("{name: Veil, size: 3000, Image: {color: '#000c'}}", scene->FindChild("UI"));
    RunFrames();
    ASSERT_EQ(DrawList::Current().CameraScale(), 0.5f);
    const Bitmap veiled = Window::Capture();
    // Only the model's edges may differ by more than rounding, where the stretched picture is filtered.
    int differing = 0;
    int reddish = 0;
    for (int y = 0; y < clear.Height(); ++y) {
        for (int x = 0; x < clear.Width(); ++x) {
            const Color32 seen = veiled.At(x, y);
            const Color32 under = clear.At(x, y);
            const auto off = [](int channel, int unveiled) { return std::abs(channel - unveiled / 5) > 3; };
            differing += off(seen.r, under.r) || off(seen.g, under.g) || off(seen.b, under.b) ? 1 : 0;
            reddish += under.r > under.b ? 1 : 0;
        }
    }
    ASSERT_GT(reddish, clear.Width() * clear.Height() / 50);
    EXPECT_LT(differing, reddish / 10);

    // An opaque panel over the veil, off the middle: the picture is stretched around it, and all else is as it was.
    Build("{at: [150, -250], size: [400, 300], Image: {color: '#0f0'}}", scene->FindChild("UI"));
    RunFrames();
    const Bitmap panelled = Window::Capture();
    int green = 0;
    int changed = 0;
    for (int y = 0; y < panelled.Height(); ++y) {
        for (int x = 0; x < panelled.Width(); ++x) {
            const Color32 seen = panelled.At(x, y);
            const bool isPanel = seen.r == 0 && seen.g == 255 && seen.b == 0;
            green += isPanel ? 1 : 0;
            const Color32 before = veiled.At(x, y);
            changed += !isPanel && (seen.r != before.r || seen.g != before.g || seen.b != before.b) ? 1 : 0;
        }
    }
    EXPECT_GT(green, panelled.Width() * panelled.Height() / 40);
    EXPECT_EQ(changed, 0);

    // The veil, laid over the picture as it is stretched, gives what drawing it over the screen after gives, but for
    // a level of rounding.
    DrawList::SetOccluding(false);
    const Bitmap drawnOver = Window::Capture();
    DrawList::SetOccluding(true);
    int apart = 0;
    for (int y = 0; y < panelled.Height(); ++y) {
        for (int x = 0; x < panelled.Width(); ++x) {
            const Color32 laid = panelled.At(x, y);
            const Color32 over = drawnOver.At(x, y);
            apart += std::abs(laid.r - over.r) > 1 || std::abs(laid.g - over.g) > 1 || std::abs(laid.b - over.b) > 1;
        }
    }
    EXPECT_EQ(apart, 0);
}
