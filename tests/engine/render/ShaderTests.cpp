// The content's shaders, drawn and read back: what a game writes to a material must show in the pixels.
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/support/Harness.h"

namespace {

// The liquid is shaded across the tube, and the blur's weights fall between texels.
constexpr int Tolerance = 40;

struct Expected {
    Vec2 point;
    Color32 color;
};

// Points are in canvas units from the middle of the screen.
void ExpectPixels(std::initializer_list<Expected> expected) {
    const Bitmap frame = Window::Capture();
    for (const auto& [point, color] : expected) {
        const Int2 pixel = Screen::ToWindow((Screen::Size() + point) / 2.0f);
        const Color32 seen = frame.At(pixel.x, pixel.y);
        const int off = std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
        EXPECT_LE(off, Tolerance) << "at " << point.x << ", " << point.y << ": " << seen.ToColor().ToHex() << " for "
                                  << color.ToColor().ToHex();
    }
}

// Two halves, the upper red and the lower blue, or all white.
Sprite Picture(bool halves, int size = 100) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            bitmap.At(x, y) = !halves ? Color32{} : y < size / 2 ? Color32{255, 0, 0} : Color32{0, 0, 255};
    }
    return Sprite::Create(Texture::Decode(bitmap.EncodePng()), 1, Vec4(0));
}

constexpr Color32 Black{0, 0, 0};
constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Blue{0, 0, 255};

// A tube 100 wide and 400 high in the middle of a canvas, its liquid filling the whole height in four bands of 100,
// red, green, blue and white from the bottom, without waves or a top.
Material& Tube(const Ref<Node>& canvas) {
    const Ref<Node> node = Build("{size: [100, 400], Image: {material: materials/liquid}}", canvas);
    node->Get<Image>()->SetSprite(Picture(false));
    Material& material = node->Get<Image>()->OwnMaterial();
    material.SetVector("_Range", {-200, 200, 0, 0});
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int band = 0; band < 4; ++band) {
        material.SetColor(fmt::format("_Color0{}", band + 1), colours[band]);
        material.SetFloat(fmt::format("_ShowColor0{}", band + 1), 1);
    }
    for (int boundary = 0; boundary <= 4; ++boundary)
        material.SetFloat(fmt::format("_Height{}", boundary), -200.0f + 100.0f * static_cast<float>(boundary));
    material.SetColor("_HiddenColor", {0.5f, 0.5f, 0.5f, 1});
    material.SetFloat("_FillAmount", 1);
    material.SetFloat("_UseElip", 0);
    material.SetFloat("_Height", 0);
    material.SetFloat("_Elip_Wave_Height", 0);
    return material;
}

TEST(Shaders, TheLiquidShowsItsBandsUpToItsLevelAndMasksTheHiddenOnes) {
    struct Case {
        std::string name;
        std::function<void(Material&)> set;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"full", [](Material&) {}, {{{0, -150}, Red}, {{0, -50}, Green}, {{0, 50}, Blue}, {{0, 150}, {255, 255, 255}}}},
        {"filled to two bands",
         [](Material& m) { m.SetFloat("_FillAmount", 0.5f); },
         {{{0, -50}, Green}, {{0, 40}, Black}, {{0, 150}, Black}}},
        {"the second band hidden",
         [](Material& m) { m.SetFloat("_ShowColor02", 0); },
         {{{0, -150}, Red}, {{0, -50}, {128, 128, 128}}, {{0, 50}, Blue}}},
        {"the second band half shown",
         [](Material& m) { m.SetFloat("_ShowColor02", 0.5f); },
         {{{0, -50}, {64, 191, 64}}}},
        {"an empty position", [](Material& m) { m.SetColor("_Color03", {0, 0, 0, 0}); }, {{{0, 50}, Black}}},
        {"empty", [](Material& m) { m.SetFloat("_FillAmount", 0); }, {{{0, -150}, Black}}},
        {"a white top over the level",
         [](Material& m) {
             m.SetFloat("_FillAmount", 0.5f);
             m.SetFloat("_UseElip", 1);
             m.SetColor("_ElipColor", {1, 1, 1, 1});
             m.SetVector("_ElipWidth", {50, 50, 0, 0});
             m.SetVector("_ElipHeight", {30, 30, 0, 0});
         },
         {{{0, 15}, {255, 255, 255}}, {{0, 45}, Black}, {{0, -45}, Green}}},
    };
    const Ref<Node> canvas = Build("Canvas: {}");
    const LogCapture log;
    for (const auto& [name, set, expected] : cases) {
        SCOPED_TRACE(name);
        Material& material = Tube(canvas);
        set(material);
        for (const Expected& pixel : expected) ExpectPixels({pixel});
        canvas->Children().back()->SetActive(false);
    }
    EXPECT_FALSE(log.Has("Shader"));
}

// Half full, the level crosses the axis at the middle; turned by 30 degrees, it stays square to the world.
TEST(Shaders, TheLevelStaysLevelAsTheTubeTurns) {
    const Ref<Node> canvas = Build("Canvas: {}");
    Material& material = Tube(canvas);
    material.SetFloat("_FillAmount", 0.5f);
    for (const float degrees : {30.0f, -30.0f}) {
        SCOPED_TRACE(degrees);
        canvas->Children().back()->SetLocalEulerAngles({0, 0, degrees});
        // 30 across and 12 from the level: whichever way it turns, one point above the level lies below the tube's
        // own middle line, and one below it lies above.
        ExpectPixels({{{30, 12}, Black}, {{-30, 12}, Black}, {{30, -12}, Green}, {{-30, -12}, Green}});
    }
}

TEST(Shaders, APieceBlursAndShinesAsItsPropertiesSay) {
    struct Case {
        float blur;
        float shine;
        std::vector<Expected> expected;
    };
    // The piece is 200 units square: red above blue, its middle line at 0. Shine lengths are in its units.
    const Case cases[] = {
        {0, -9999, {{{0, 6}, Red}, {{0, -6}, Blue}, {{-60, 60}, Red}}},
        {7.5f, -9999, {{{0, 2}, {144, 0, 111}}, {{0, -2}, {111, 0, 144}}, {{-60, 60}, Red}}},
        {0, 0, {{{-60, 60}, {255, 191, 191}}, {{60, 60}, Red}, {{60, -60}, {191, 191, 255}}}},
        {0, 85, {{{60, 60}, {255, 191, 191}}, {{-60, 60}, Red}}},
    };
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node = Build("{size: 200, Image: {material: materials/piece}}", canvas);
    node->Get<Image>()->SetSprite(Picture(true));
    const LogCapture log;
    for (const auto& [blur, shine, expected] : cases) {
        SCOPED_TRACE(fmt::format("blur {}, shine {}", blur, shine));
        Material& material = node->Get<Image>()->OwnMaterial();
        material.SetFloat("_Blur", blur);
        material.SetFloat("_ShineLocation", shine);
        material.SetKeyword("BLUR", true);
        material.SetKeyword("SHINE", true);
        material.SetColor("_ShineColor", {1, 1, 1, 0.75f});
        material.SetFloat("_ShineWidth", 30);
        for (const Expected& pixel : expected) ExpectPixels({pixel});
    }
    EXPECT_FALSE(log.Has("Shader"));
}

TEST(Shaders, TheTransitionCoversFromTheMiddleOut) {
    struct Case {
        float radius;
        float opacity;
        Color32 middle;
        Color32 corner;
    };
    const Case cases[] = {
        {0, 1, Black, Black},
        {0.5f, 1, Green, Black},
        {1.5f, 1, Green, Green},
        {1.5f, 0, Black, Black},
    };
    const Ref<Node> canvas = Build("Canvas: {}");
    const Ref<Node> node =
        Build("{anchor: fill, inset: 0, Image: {color: \"#0f0\", material: materials/transition}}", canvas);
    node->Get<Image>()->SetSprite(Picture(false));
    const LogCapture log;
    // Near the top right of the canvas of 1080 by 1920.
    const Vec2 corner(524, 944);
    for (const auto& [radius, opacity, middle, edge] : cases) {
        SCOPED_TRACE(fmt::format("radius {}, opacity {}", radius, opacity));
        Material& material = node->Get<Image>()->OwnMaterial();
        material.SetFloat("_Radius", radius);
        material.SetFloat("_Opacity", opacity);
        material.SetFloat("_Angle", 45);
        material.SetColor("_RimColor", {0, 1, 0, 1});
        ExpectPixels({{{0, 0}, middle}, {corner, edge}, {-corner, edge}});
    }
    EXPECT_FALSE(log.Has("Shader"));
}

} // namespace
