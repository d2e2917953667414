// Lists the player's App Store transactions and asks for the refund of one. It grants and revokes nothing.
//
// The work is a plug-in's that only Apple device builds have. It answers by calling the two handlers by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

struct RefundableTransaction {
    bool IsRevoked() const { return revoked != 0; }
    void Describe(Fields& f);

    std::string transactionId; // an unsigned 64-bit number in decimal
    std::string productId;
    std::string originalTransactionId;
    std::string productType;
    int64_t purchaseDate = 0; // Unix milliseconds
    int revoked = 0;
};

class AppleRefundManager : public SingletonMono<AppleRefundManager> {
public:
    enum class ResultCode {
        Submitted,
        UserCancelled,
        DuplicateRequest,
        Failed,
        InvalidTransactionId,
        NoForegroundScene,
        UnsupportedIOS,
        Unknown,
    };

    struct RefundResult {
        ResultCode code;
        std::string transactionId;
        std::string detail;
    };

    void FetchAllTransactions();
    void RequestRefund(const std::string& transactionId);

    void OnAppleRefundTransactionsResult(const std::string& json);
    // "CODE|transaction id|detail"
    void OnAppleRefundNativeResult(const std::string& payload);

    void Describe(Fields& f) override;

    Event<const RefundResult&> refundRequestCompleted;
    Event<const std::vector<RefundableTransaction>&> transactionsFetched;
};

} // namespace zelto
