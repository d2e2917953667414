#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/meshes/Material.h"
#include "tests/support/Harness.h"

namespace {

constexpr int TextureSize = 256;

// Whether the one batch of an image of the texture, drawn `pixels` wide, samples the texture's smaller copies.
bool SamplesMipmaps(const std::shared_ptr<Texture>& texture, float pixels, float degrees = 0, bool ownShader = false) {
    Screen::FitToWindow(540, 960);
    const Ref<Node> canvas = Build("{Canvas: {referenceSize: [540, 960]}}");
    const Ref<Node> node = Build("{size: 1, Image: {}}", canvas);
    node->SetSizeDelta(Vec2(pixels));
    node->SetLocalEulerAngles({0, 0, degrees});
    const Ref<Image> image = node->Get<Image>();
    image->SetSprite(Sprite::Create(texture));
    if (ownShader) image->SetSharedMaterial(Material::Find("materials/shine"));
    RunFrames();

    Batcher batcher;
    batcher.Build(DrawList::Current().Graphics());
    EXPECT_EQ(batcher.Batches().size(), 1u);
    const bool minified = !batcher.Batches().empty() && batcher.Batches()[0].minified;
    canvas->Destroy();
    RunFrames();
    return minified;
}

// With the built-in shader's bias, OpenGL samples the texture itself until a pixel spans 2^1.25 texels, and the
// smaller copies are left out only where they would not be used.
TEST(Batcher, SamplesTheSmallerCopiesOnlyWhereOpenGLWould) {
    const std::shared_ptr<Texture> picture = Texture::FromFile(TestFolder() / "picture.png", TextureSize, TextureSize);
    const std::shared_ptr<Texture> drawn = Texture::Create(Bitmap(TextureSize, TextureSize));
    ASSERT_TRUE(picture->HasMipmaps());
    ASSERT_FALSE(drawn->HasMipmaps());

    struct Case {
        const std::shared_ptr<Texture>& texture;
        float pixels;
        float degrees;
        bool ownShader;
        bool minified;
    };
    const Case cases[] = {
        {picture, 512, 0, false, false},  {picture, 128, 0, false, false}, {picture, 100, 0, false, true},
        {picture, 128, 45, false, false}, {picture, 100, 30, false, true}, {picture, 512, 0, true, true},
        {drawn, 20, 0, false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(SamplesMipmaps(each.texture, each.pixels, each.degrees, each.ownShader), each.minified)
            << each.pixels << " pixels at " << each.degrees << " degrees" << (each.ownShader ? " with a material" : "");
    }
}

} // namespace
