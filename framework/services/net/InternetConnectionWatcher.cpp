#include "framework/services/net/InternetConnectionWatcher.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"

namespace zelto {
namespace {

using namespace platform;

constexpr double HealthyProbeInterval = 20;
constexpr double SuspectProbeInterval = 4;
constexpr double OfflineProbeInterval = 3;
constexpr float ProbeTimeoutSeconds = 5;
constexpr int FailuresToGoOffline = 3;
constexpr double MinSecondsSinceSuccess = 12;
constexpr double NotReachableFastPath = 4;
constexpr double ReachabilityPollInterval = 1;
constexpr double ResumeProbeDelay = 0.5;
constexpr int CheckInternetAttempts = 3;
constexpr float CheckInternetRetryDelay = 1;

std::string ProbeUrl(size_t probeCount) {
    const size_t number = probeCount % 2 + 1;
    return ServiceAddress(fmt::format("probe{}", number), fmt::format("{}/probe/{}", LocalBackend::Origin, number));
}

// Any server's reply counts, except what a captive portal would say.
bool IsAnswered(const HttpResponse& response) {
    constexpr int NoContent = 204;
    constexpr int NetworkAuthenticationRequired = 511;
    if (response.result == HttpResult::ConnectionError || response.status < 1) return false;
    if (response.status / 100 == 2) return response.status == NoContent;
    return response.status != NetworkAuthenticationRequired;
}

} // namespace

REGISTER_CLASS(InternetConnectionWatcher);

void InternetConnectionWatcher::OnCreate() {
    lastSuccessTime = nextProbeTime = nextReachabilityPoll = Time::RealNow();
}

void InternetConnectionWatcher::OnLateUpdate() {
    if (haveInternet && shouldCheckInternet && !shouldCheckInternet()) return;
    const double now = Time::RealNow();
    if (now >= nextReachabilityPoll) PollReachability(now);
    if (!periodicProbe.IsRunning() && now >= nextProbeTime) periodicProbe = Probe();
}

void InternetConnectionWatcher::OnPause(bool paused) {
    if (paused) return;
    consecutiveFailures = 0;
    lastSuccessTime = Time::RealNow();
    notReachableSince.reset();
    nextProbeTime = Time::RealNow() + ResumeProbeDelay;
}

Task<bool> InternetConnectionWatcher::CheckInternet() {
    return Ins()->RunCheck();
}

Task<bool> InternetConnectionWatcher::RunCheck() {
    for (int attempt = 1; attempt <= CheckInternetAttempts; ++attempt) {
        if (co_await Probe()) co_return true;
        if (attempt < CheckInternetAttempts) co_await UnscaledSeconds(CheckInternetRetryDelay);
    }
    SetState(false, fmt::format("CheckInternet: {} attempts failed", CheckInternetAttempts));
    nextProbeTime = Time::RealNow() + OfflineProbeInterval;
    co_return false;
}

void InternetConnectionWatcher::PollReachability(double now) {
    nextReachabilityPoll = now + ReachabilityPollInterval;
    const bool isDown = !Http::IsReachable();
    if (isDown == notReachableSince.has_value()) return;
    notReachableSince = isDown ? std::optional(now) : std::nullopt;
    if (isDown || !haveInternet) nextProbeTime = std::min(nextProbeTime, now);
}

Task<bool> InternetConnectionWatcher::Probe() {
    HttpRequest request = HttpRequest::Get(ProbeUrl(probeCount++));
    request.timeoutSeconds = ProbeTimeoutSeconds;
    const HttpResponse response = co_await Http::Send(request);
    const bool answered = IsAnswered(response);
    OnProbeEnded(answered, fmt::format(" | {} result={} HTTP {} error='{}'", request.url, EnumName(response.result),
                                       response.status, response.error));
    co_return answered;
}

void InternetConnectionWatcher::OnProbeEnded(bool answered, const std::string& details) {
    const double now = Time::RealNow();
    consecutiveFailures = answered ? 0 : consecutiveFailures + 1;
    if (answered) {
        lastSuccessTime = now;
        SetState(true, "probe", details);
    } else if (notReachableSince && now - *notReachableSince >= NotReachableFastPath) {
        SetState(false, "probe failed, interface down", details);
    } else if (consecutiveFailures >= FailuresToGoOffline && now - lastSuccessTime >= MinSecondsSinceSuccess) {
        SetState(false, fmt::format("probe failed x{}", consecutiveFailures), details);
    }
    nextProbeTime = now + ProbeInterval();
}

double InternetConnectionWatcher::ProbeInterval() const {
    if (!haveInternet) return OfflineProbeInterval;
    return consecutiveFailures > 0 || notReachableSince ? SuspectProbeInterval : HealthyProbeInterval;
}

void InternetConnectionWatcher::SetState(bool online, const std::string& reason, const std::string& details) {
    if (std::exchange(haveInternet, online) == online) return;
    if (const GlobalConfig* config = GlobalConfig::Ins(); config && config->VerboseLog()) {
        Log::Info("[InternetWatcher] {} <- {} | internetReachability={}{}", online ? "ONLINE" : "OFFLINE", reason,
                  Http::IsReachable() ? "Reachable" : "NotReachable", details);
    }
    (online ? onHaveConnection : onNoConnection)();
}

} // namespace zelto
