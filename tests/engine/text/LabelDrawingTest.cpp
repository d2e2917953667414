#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/text/Label.h"
#include "tests/support/Harness.h"

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};

// One huge "I", whose stem covers the middle of the screen.
class LabelDrawing : public testing::Test {
protected:
    static constexpr int Middle = 54;
    // Beside the stem, within a fifth of the font size.
    static constexpr int Beside = Middle + 18;

    LabelDrawing() { Screen::FitToWindow(108, 192); }

    static Color32 PixelAt(int x) {
        RunFrames();
        return Window::Capture().At(x, 96);
    }

    Ref<Label> label = Build(R"(
Canvas: {}
children:
  - {name: Letter, Label: {text: I, fontSize: 1000, color: "#f00", outline: {color: "#0f0", width: 0.2}}})")
                           ->GetInChildren<Label>();
};

TEST_F(LabelDrawing, ItsColourTintsNeitherTheOutlineNorATaggedLetter) {
    EXPECT_EQ(PixelAt(Middle), Red);
    EXPECT_EQ(PixelAt(Beside), Green);
    label->SetText("<color=#0f0>I");
    EXPECT_EQ(PixelAt(Middle), Green);
}

// The glyphs' page is read from its file whenever the card takes it: given back after half a minute unseen, it comes
// again with the same glyphs.
TEST_F(LabelDrawing, TheGlyphsComeBackAfterTheCardHasGivenThemUp) {
    EXPECT_EQ(PixelAt(Middle), Red);
    label->GetNode().SetActive(false);
    RunFrames(1801);
    EXPECT_EQ(PixelAt(Middle), Color32(0, 0, 0, 255));
    label->GetNode().SetActive(true);
    EXPECT_EQ(PixelAt(Middle), Red);
    EXPECT_EQ(PixelAt(Beside), Green);
}

TEST_F(LabelDrawing, AFaceTextureStaysWithItsOwnMaterial) {
    const std::shared_ptr<Material> plain = Material::Find("materials/text-effects")->Clone();
    for (const char* keyword : {"BEVEL", "GLOW", "UNDERLAY"}) plain->SetKeyword(keyword, true);
    const std::shared_ptr<Material> textured = plain->Clone();
    textured->SetTexture("_FaceTex", Sprite::Find("kit/stage"));

    label->SetSharedMaterial(plain);
    const Color32 untextured = PixelAt(Middle);
    label->SetSharedMaterial(textured);
    EXPECT_NE(PixelAt(Middle), untextured);
    label->SetSharedMaterial(plain);
    EXPECT_EQ(PixelAt(Middle), untextured);
}

} // namespace
