/*
 * Checks that a small bitmap survives encoding to PNG and decoding with size and pixels unchanged.
 */
#include "engine/render/Bitmap.h"
#include "tests/support/Harness.h"

namespace {

TEST(Bitmaps, ComeBackFromTheirPngPixelForPixel) {
    // The faint and fully clear pixels still carry colour, so an encoder that multiplied colour by
    // alpha or dropped hidden colour would fail.
    const Color32 pixels[] = {{255, 0, 0, 255}, {0, 200, 10, 128}, {1, 2, 3, 0}, {40, 50, 60, 1}, {9, 8, 7, 254}, {}};
    Bitmap bitmap(3, 2);
    for (int i = 0; i < 6; ++i) bitmap.At(i % 3, i / 3) = pixels[i];

    const std::optional<Bitmap> back = Bitmap::Decode(bitmap.EncodePng());
    ASSERT_TRUE(back);
    ASSERT_EQ(std::pair(back->Width(), back->Height()), std::pair(3, 2));
    for (int i = 0; i < 6; ++i) {
        const Color32 got = back->At(i % 3, i / 3);
        EXPECT_EQ(std::tuple(got.r, got.g, got.b, got.a),
                  std::tuple(pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a))
            << i;
    }
    EXPECT_FALSE(Bitmap::Decode("not a picture"));
}

} // namespace
