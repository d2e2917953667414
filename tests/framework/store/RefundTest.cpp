/*
 * Feeds AppleRefundManager the strings that its native plugin would send, and ids that a caller
 * might pass, then reads the outcome from its event or from the log.
 */
#include "engine/core/Enum.h"
#include "framework/store/refunds/AppleRefundManager.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

TEST(Refunds, PluginsAnswerIsSplitIntoThreeParts) {
    AppleRefundManager& manager = *AppleRefundManager::Ins();
    std::string heard;
    manager.refundRequestCompleted.Add(App, [&](const AppleRefundManager::RefundResult& result) {
        heard = fmt::format("{},{},{}", EnumName(result.code), result.transactionId, result.detail);
    });
    // The payload is cut at its first two bars, so a later bar stays in the detail, as in "a|b".
    // An unknown code gives Unknown with both other parts empty.
    const std::pair<const char*, const char*> cases[] = {
        {"DUPLICATE_REQUEST|7", "DuplicateRequest,7,"},
        {"UNSUPPORTED_IOS|7|a|b", "UnsupportedIOS,7,a|b"},
        {"submitted", "Unknown,,"},
        {"", "Unknown,,"},
    };
    for (const auto& [payload, expected] : cases) {
        manager.GetNode().SendMessage("OnAppleRefundNativeResult", payload);
        EXPECT_EQ(heard, expected);
    }
}

TEST(Refunds, BadIdsAndListsAreRefused) {
    LogCapture log;
    AppleRefundManager& manager = *AppleRefundManager::Ins();
    // The blank id counts as empty. Three are invalid: a letter, a sign, and 2^64, which overflows
    // 64 bits. The last, 2^64 - 1, still fits and gets as far as the platform check.
    for (const char* id : {" ", "12a", "-1", "18446744073709551616", "18446744073709551615"}) manager.RequestRefund(id);
    EXPECT_EQ(log.Count("Transaction ID is empty"), 1);
    EXPECT_EQ(log.Count("Invalid Apple transaction ID"), 3);
    EXPECT_EQ(log.Count("only work on an iOS device build"), 1);

    manager.OnAppleRefundTransactionsResult("{broken");
    manager.OnAppleRefundTransactionsResult("{}");
    EXPECT_EQ(log.Count("Failed to parse transactions"), 1);
    // Both answers end in an empty list, the broken one after a parse error and the other without
    // one.
    EXPECT_EQ(log.Count("Fetched 0 transaction(s)"), 2);
}

} // namespace
} // namespace zelto
