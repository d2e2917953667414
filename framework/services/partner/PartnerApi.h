// The requests of the partner quest service: JSON under a bearer token, with enciphered payloads.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/core/async/Task.h"
#include "framework/services/partner/PartnerLog.h"
#include "platform/http/HttpMessage.h"

namespace pocket_offer {

struct EstimateRevenueData {
    std::string adSource;
    std::string adFormat;
    double revenue = 0;
    // Absent until the look-up has answered.
    std::optional<std::string> country;
    std::string biddingType;
    std::string instanceName;
};

class PartnerApi : public Object {
public:
    // Two attempts. Fails with the second's failure.
    Task<> ValidateJwtTracking();
    // These two log a failure, and never fail.
    Task<> TrackDeepLink(std::string deeplink);
    Task<> TrackEstimateRevenue(EstimateRevenueData report);

    // These give the reply's JSON, and fail when none arrives.
    Task<Value> MakePostRequest(std::string endpoint, Value requestBody);
    Task<Value> MakeGetRequest(std::string endpoint, platform::FormFields queryParams);

    static std::string XXTEAEncrypt(std::string_view data);
    // Throws for a text that another key enciphered.
    std::string XXTEADecrypt(std::string_view encryptedData) const;

    std::string url;
    std::string gameId = "c0e17b5f92d4a3806e1fb7c2";
    std::string jwt;
    std::string deviceFingerPrint;
    PartnerLog log;

private:
    Task<> AttemptValidation();
    void IdentifySession(platform::HttpRequest& request) const;
    [[noreturn]] void FailPost(const platform::HttpResponse& response) const;
    Value ReadReply(const platform::HttpResponse& response) const;
    std::string EncryptPayload(const Value& payload) const;
};

} // namespace pocket_offer
