// The partner quest service: it validates sessions, and keeps the deciphered reports.
#include "platform/backend/PartnerProtocol.h"
#include "platform/backend/Routes.h"
#include "platform/storage/Xxtea.h"

namespace platform::backend {
namespace {

// Validates a partner's session and stores reports that arrive enciphered. ValidateSession records
// the pair of user and device fingerprint, and ReportRevenue demands that pair, so validation has
// to come first for revenue; deep links need only a fingerprint. Both kinds of report end in
// KeepReport, share one table, and count together towards this limit.
constexpr int KeptReports = 1000;

HttpResponse Accept(Value data = {}) {
    return JsonAnswer(Value::Map{{"code", 0}, {"data", std::move(data)}, {"message", "OK"}});
}

// No partner issues tokens here, so there is no signature to check: any token that names a user is taken.
Value SessionOf(const Call& call) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = call.Header("Authorization");
    const std::string token = header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
    // Each failing step falls back to an empty text or a null value, so a missing header, another
    // scheme, an unreadable token and a token without a user all end in the same refusal below.
    const Value session = Value::ParseJson(PartnerProtocol::TokenPayload(token).value_or("")).value_or(Value());
    if (session["userId"].AsText().empty()) throw Refusal("no valid token", Status::Unauthorized);
    return session;
}

std::string FingerprintOf(const Call& call) {
    const std::string fingerprint = call.Header("x-device-fingerprint");
    if (fingerprint.empty()) throw Refusal("no device fingerprint");
    return fingerprint;
}

// Deciphers and parses the report before anything is stored. Text that fails to decipher becomes
// empty, and JSON other than a map, such as a list, is refused as well.
HttpResponse KeepReport(const Call& call, const char* kind) {
    const auto plain = Xxtea::DecryptBase64(RequireText(call.Json(), "data"), PartnerProtocol::CipherKey());
    const std::optional<Value> report = Value::ParseJson(plain.value_or(""));
    if (!report || !report->IsMap()) throw Refusal("the data can't be deciphered");
    call.database.Execute("INSERT INTO partner_reports (kind, fingerprint, report) VALUES (?, ?, ?)",
                          {kind, FingerprintOf(call), *report});
    // Has to follow the insert directly, since it counts back from the id just given: after id
    // 1001 it deletes ids up to 1, which leaves 2 to 1001.
    call.database.Execute("DELETE FROM partner_reports WHERE id <= last_insert_rowid() - ?", {KeptReports});
    return Accept();
}

HttpResponse ValidateSession(const Call& call) {
    const Value session = SessionOf(call);
    // The pair is the primary key, so validating the same user on the same device again adds
    // nothing.
    call.database.Execute("INSERT OR IGNORE INTO partner_sessions VALUES (?, ?)",
                          {session["userId"], FingerprintOf(call)});
    // "isValid" can be a constant, because a token without a user or a missing fingerprint has
    // thrown by now.
    return Accept(Value::Map{{"userId", session["userId"]},
                             {"gameId", session["gameId"]},
                             {"sessionId", session["sessionId"]},
                             {"isValid", true}});
}

HttpResponse ReportDeepLink(const Call& call) {
    return KeepReport(call, "deeplink");
}

HttpResponse ReportRevenue(const Call& call) {
    // The user and the fingerprint must match in one row: a session validated on another device
    // doesn't count.
    const Value validated = call.database.First("SELECT 1 FROM partner_sessions WHERE user = ? AND fingerprint = ?",
                                                {SessionOf(call)["userId"], FingerprintOf(call)});
    if (validated.IsNull()) throw Refusal("the session was never validated", Status::Unauthorized);
    return KeepReport(call, "revenue");
}

const Routes routes(
    {
        "CREATE TABLE IF NOT EXISTS partner_sessions (user TEXT, fingerprint TEXT, PRIMARY KEY (user, fingerprint))",
        "CREATE TABLE IF NOT EXISTS partner_reports (id INTEGER PRIMARY KEY, kind TEXT, fingerprint TEXT, report TEXT)",
    },
    {
        {HttpMethod::Post, "/partner/quests/validateJwtTracking", ValidateSession},
        {HttpMethod::Post, "/partner/quests/trackingDeeplink", ReportDeepLink},
        {HttpMethod::Post, "/partner/questUserTrackings/trackingEstimateRevenue", ReportRevenue},
    });

} // namespace
} // namespace platform::backend
