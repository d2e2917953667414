// The no-internet popup: opened once however often it is asked for, and never held or announced when it can't open.
#include <stdexcept>

#include "app/shell/connectivity/InternetPopup.h"
#include "tests/support/Harness.h"

namespace {

TEST(InternetPopup, OpensOnceAndIsNeitherHeldNorAnnouncedWhenItCannotOpen) {
    int announced = 0;
    InternetPopup::popupShown.Add(App, [&](InternetPopup&) { ++announced; });

    const Ref<InternetPopup> popup = InternetPopup::Show();
    ASSERT_TRUE(popup);
    EXPECT_EQ(InternetPopup::Show(), popup);
    EXPECT_EQ(announced, 1);
    InternetPopup::Dismiss();
    RunUntil([] { return !InternetPopup::Current(); });

    // A popup of that name with no InternetPopup on it, as a broken template would be.
    AddContent("app/shell/popups/Internet.popup.yaml", "Popup: {}");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            InternetPopup::Show();
            ADD_FAILURE() << "a popup that can't open must not be handed out";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Popup Internet does not exist!");
        }
        EXPECT_FALSE(InternetPopup::Current());
    }
    EXPECT_EQ(announced, 1);
    InternetPopup::Dismiss();
}

} // namespace
