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

struct Sampled {
    bool minified = false;
    bool smallestOnly = false;
};

// Whether the one batch of an image of the texture, drawn `pixels` wide, samples the texture's smaller copies, and
// only the smallest.
Sampled SamplesMipmaps(const std::shared_ptr<Texture>& texture, float pixels, float degrees = 0,
                       bool ownShader = false) {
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
    const Sampled sampled = batcher.Batches().empty()
                                ? Sampled{}
                                : Sampled{batcher.Batches()[0].minified, batcher.Batches()[0].smallestOnly};
    canvas->Destroy();
    RunFrames();
    return sampled;
}

// With the built-in shader's bias, OpenGL samples the texture itself until a pixel spans 2^1.25 texels, and the
// smallest copy alone from 2^2.25 texels on: the smaller copies are left out only where they would not be used, and
// the larger ones only where nothing samples them.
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
        bool smallestOnly;
    };
    const Case cases[] = {
        {picture, 512, 0, false, false, false}, {picture, 128, 0, false, false, false},
        {picture, 100, 0, false, true, false},  {picture, 128, 45, false, false, false},
        {picture, 100, 30, false, true, false}, {picture, 512, 0, true, true, false},
        {picture, 54, 0, false, true, false},   {picture, 50, 0, false, true, true},
        {picture, 40, 30, false, true, true},   {picture, 20, 0, true, true, false},
        {drawn, 20, 0, false, false, false},
    };
    for (const Case& each : cases) {
        const Sampled sampled = SamplesMipmaps(each.texture, each.pixels, each.degrees, each.ownShader);
        EXPECT_EQ(sampled.minified, each.minified)
            << each.pixels << " pixels at " << each.degrees << " degrees" << (each.ownShader ? " with a material" : "");
        EXPECT_EQ(sampled.smallestOnly, each.smallestOnly)
            << each.pixels << " pixels at " << each.degrees << " degrees" << (each.ownShader ? " with a material" : "");
    }
}

} // namespace
