/*
 * Receives refund news as text from native code and passes it on as typed events: a JSON list of
 * transactions, and a result of parts divided by bars. The two requests only log, and the fetch
 * also answers with an empty list. Both receivers are registered as actions by name in Describe.
 */
#include "framework/store/refunds/AppleRefundManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

using ResultCode = AppleRefundManager::ResultCode;

// In the order of ResultCode; any other text is Unknown, which follows them.
constexpr std::array<std::string_view, 7> CodeTexts{
    "SUBMITTED",           "USER_CANCELLED",  "DUPLICATE_REQUEST", "FAILED", "INVALID_TRANSACTION_ID",
    "NO_FOREGROUND_SCENE", "UNSUPPORTED_IOS",
};

// The position in the table is the enum value: "FAILED" is at 3. Text that isn't found gives 7,
// the table's size, which is Unknown, so the table and the enum must change together.
ResultCode CodeOf(std::string_view text) {
    return static_cast<ResultCode>(std::ranges::find(CodeTexts, text) - CodeTexts.begin());
}

// The whole text must be a decimal number that fits 64 bits. "123" passes; "", "-5", "12a" and a
// number too large fail.
bool IsTransactionId(std::string_view text) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

// Takes it off the front of `text`, with its bar.
std::string TakePart(std::string& text) {
    // Without a bar, find gives npos, so the part is the whole text and `text` ends up empty.
    const std::string part = text.substr(0, text.find('|'));
    text.erase(0, part.size() + 1);
    return part;
}

void LogResult(const AppleRefundManager::RefundResult& result) {
    switch (result.code) {
        case ResultCode::DuplicateRequest:
            return Log::Warning("[AppleRefund] A refund request already exists for this transaction.");
        case ResultCode::UserCancelled:
            return Log::Info("[AppleRefund] User cancelled the refund sheet.");
        case ResultCode::Submitted:
            return Log::Info("[AppleRefund] Request submitted. This is NOT the final refund decision.");
        default:
            return Log::Warning("[AppleRefund] Result: {}. {}", EnumName(result.code), result.detail);
    }
}

} // namespace

REGISTER_CLASS(AppleRefundManager);

void RefundableTransaction::Describe(Fields& f) {
    f.Optional("transactionId", transactionId);
    f.Optional("productId", productId);
    f.Optional("originalTransactionId", originalTransactionId);
    f.Optional("productType", productType);
    f.Optional("purchaseDate", purchaseDate);
    f.Optional("revoked", revoked);
}

void AppleRefundManager::Describe(Fields& f) {
    Component::Describe(f);
    // The names are plain strings, so renaming a method doesn't change what callers must use.
    f.Action("OnAppleRefundTransactionsResult", &AppleRefundManager::OnAppleRefundTransactionsResult);
    f.Action("OnAppleRefundNativeResult", &AppleRefundManager::OnAppleRefundNativeResult);
}

void AppleRefundManager::FetchAllTransactions() {
    Log::Warning("[AppleRefund] Fetching transactions only works on an iOS device build.");
    transactionsFetched({});
}

void AppleRefundManager::RequestRefund(const std::string& transactionId) {
    // The check runs on the trimmed text, so " 123 " is accepted.
    const std::string_view id = Trim(transactionId);
    if (id.empty()) return Log::Error("[AppleRefund] Transaction ID is empty.");
    if (!IsTransactionId(id)) return Log::Error("[AppleRefund] Invalid Apple transaction ID: {}", transactionId);
    Log::Warning("[AppleRefund] Refund requests only work on an iOS device build.");
}

void AppleRefundManager::OnAppleRefundTransactionsResult(const std::string& json) {
    std::vector<RefundableTransaction> transactions;
    try {
        // Empty text skips the parser, so it isn't reported as malformed.
        const std::optional<Value> list = json.empty() ? Value() : Value::ParseJson(json);
        if (!list) throw std::runtime_error("Malformed JSON");
        if (const Value& items = (*list)["items"]; !items.IsNull()) FromValue(items, transactions);
    } catch (const std::exception& error) {
        Log::Error("[AppleRefund] Failed to parse transactions: {}\n{}", error.what(), json);
        // Drops entries read before the error, so that listeners get a full list or an empty one.
        transactions.clear();
    }
    Log::Info("[AppleRefund] Fetched {} transaction(s).", transactions.size());
    transactionsFetched(transactions);
}

void AppleRefundManager::OnAppleRefundNativeResult(const std::string& payload) {
    Log::Info("[AppleRefund] Native result: {}", payload);
    std::string rest = payload;
    // Braces evaluate from left to right, which the two TakePart calls rely on. "FAILED|123|a|b"
    // gives the code for FAILED, then "123", then "a|b": bars in the last part survive.
    const RefundResult result{CodeOf(TakePart(rest)), TakePart(rest), rest};
    refundRequestCompleted(result);
    LogResult(result);
}

} // namespace zelto
