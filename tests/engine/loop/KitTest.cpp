/*
 * Builds the kit's ready-made popup, button and bar from short YAML and checks the sizes, colours
 * and behaviour that come out, then inspects the window icon's sprite and pixels.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "tests/support/Harness.h"

TEST(Kit, APopupHoldsItsChildrenInTheFrameAndClosesByItsButton) {
    AddContent("test/Note.popup.yaml",
               "{use: kit/popup, with: {width: 800}, children: [{name: Words, use: kit/text}]}");
    const Ref<Popup> popup = Popups::Create("Note");
    popup->Show(Queueing::Queued);
    RunSeconds(1);

    EXPECT_EQ(popup->GetNode().GetInChildren<Label>()->GetNode().Parent()->Size(), Vec2(800, 900));
    // Closing isn't instant, hence the second of frames before the Ref is tested; it turns false
    // once the popup is gone.
    popup->GetNode().GetInChildren<Button>()->Click();
    RunSeconds(1);
    EXPECT_FALSE(popup);
}

TEST(Kit, LetteringIsOutlinedInItsButtonsOwnShade) {
    const Ref<Node> button = Build("{use: kit/button, with: {colour: coral}}");
    EXPECT_EQ(button->GetInChildren<Label>()->Look().outline.color.ToHex(), "#9A1C3CFF");
}

TEST(Kit, ABarsFillFollowsItsValue) {
    const Ref<Node> bar = Build("{use: kit/bar, size: [408, 48], max: 4}");
    bar->Get<ProgressBar>()->SetValueAtOnce(1);
    // A value of 1 out of 4 fills a quarter: 100 of 400, which is 8 less than the bar's own width
    // of 408.
    EXPECT_FLOAT_EQ(bar->FindChild("Groove")->FindChild("Fill")->Size().x, 100);
}

// The window takes its icon before the first frame: on a shared page it would read that whole page once more.
TEST(Kit, TheWindowIconIsCutFromAPageOfItsOwn) {
    const Sprite sprite = Sprite::Find("kit/window/icon");
    // The icon alone takes 256 x 256 pixels, so a page under twice that area has no room for a
    // second picture of its size.
    EXPECT_LT(sprite.Page()->Width() * sprite.Page()->Height(), 2 * 256 * 256);
    const Bitmap icon = sprite.ToBitmap();
    ASSERT_EQ(Int2(icon.Width(), icon.Height()), Int2(256));
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_EQ(icon.At(128, 5), (Color32{0xff, 0xc9, 0x3c, 0xff}));
}
