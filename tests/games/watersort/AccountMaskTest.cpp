// The masked account texts.
#include "games/watersort/account/AccountMask.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortAccountMask, EmailsAndNames) {
    const std::pair<const char*, const char*> emails[] = {
        {"abcdefghi@mail.com", "abc***hi@m***.com"},
        {"abcd@mail.com", "ab***d@m***.com"},
        {"a@mail.co.uk", "a***@m***.co.uk"},
        {"ab@x.org", "ab***@x***.org"},
        {"no-at-sign", "no-at-sign"},
        {"", ""},
        {"abcde@mail.com@more", "abc***de@m***.com"},
        {"éèàùç@mail.com", "éèà***ùç@m***.com"},
    };
    for (const auto& [email, masked] : emails) EXPECT_EQ(MaskEmail(email), masked) << email;
    EXPECT_EQ(MaskDisplayName(""), "Player");
    EXPECT_EQ(MaskDisplayName("Ann"), "A***");
    EXPECT_EQ(MaskDisplayName("Anna"), "An***a");
    EXPECT_EQ(MaskDisplayName("Player"), "Pl***r");
    EXPECT_EQ(MaskDisplayName("Lưu"), "L***");
}

} // namespace
} // namespace CoreKavo
