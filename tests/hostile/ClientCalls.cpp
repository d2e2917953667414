/*
 * Plays single client calls against a backend whose answer on one route can be replaced, and sums
 * up the outcome in a few words. Prepare sends requests for the local origin through a handler
 * that returns hostileReply when the address contains hostileRoute and asks LocalBackend
 * otherwise. Answer fills those two, and Play runs a call's coroutine frame by frame until it ends
 * or the frames run out. The route, the reply and the last failure are shared, so calls are played
 * one after another: Prepare once, then Answer, Play and, if wanted, LastFailure.
 */
#include "tests/hostile/ClientCalls.h"

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/loop/Loop.h"
#include "engine/render/Texture.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/device/Texture2DExt.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/functions/CloudFunctionHelper.h"
#include "framework/services/functions/SyncArena.h"
#include "framework/services/functions/SyncDate.h"
#include "framework/services/net/GameServiceAPI.h"
#include "framework/services/net/IGPGameInfo.h"
#include "framework/services/partner/PartnerApi.h"
#include "framework/store/commerce/TikTokIapClient.h"
#include "framework/store/commerce/TikTokSession.h"
#include "framework/store/leaderboards/LeaderboardRestAPI.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/cloud/CloudDocument.h"
#include "platform/cloud/RemoteValues.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"

namespace ClientCalls {
namespace {

using namespace platform;
using namespace zelto;

// With MostFrames at 120 * 60 = 7200, a call gets 120 seconds of loop time before Play gives it up
// as unfinished, however little real time that takes.
constexpr float FrameSeconds = 1.0f / 60;
// A client that neither ends nor gives up within this is itself a fault.
constexpr int MostFrames = 120 * 60;
constexpr const char* Player = "ann";
constexpr const char* TopUp = "com.zeltos.tarnowvale.top_up";
// The base for the deadlines pushed below: 7 for seconds, 8 for the week, 9 for days and 10 for
// the month, so no push lands on another's record.
constexpr int DeadlineId = 7;

// Empty until Answer is first called, which means that no request is diverted.
std::string hostileRoute;
HttpResponse hostileReply;
std::string lastFailure;

std::string Seconds(double seconds) {
    return fmt::format("{:.0f}s", seconds);
}

// The function shares its name with the class. Before :: the language looks up types and
// namespaces but no functions, so RemoteValues::FetchAndActivate still reaches the class.
Task<std::string> RemoteValues() {
    try {
        // A CloudError is swallowed so that the value in force can be reported after a failed
        // fetch; another exception goes on to Play and counts as a failure.
        co_await RemoteValues::FetchAndActivate();
    } catch (const CloudError&) {
    }
    // The value that Prepare fetched: a bad reply must leave it in force.
    co_return RemoteValues::Find("ads_layout_ab").value_or("none");
}

Task<std::string> Document() {
    // An absent document is an answer and gives none; an error thrown by the read becomes failed
    // in Play.
    const std::optional<Value> document = co_await CloudDocument("users", Player).Read();
    co_return document ? document->ToJson() : "none";
}

Task<std::string> PushDeadline() {
    co_return Seconds(co_await SyncDate::PushSeconds(Player, DeadlineId, 60));
}

Task<std::string> PushWeek() {
    co_return Seconds(co_await SyncDate::PushWeek(Player, DeadlineId + 1, 1));
}

Task<std::string> Deadline() {
    co_return Seconds(co_await SyncDate::Get(Player, DeadlineId));
}

Task<std::string> Deadlines() {
    const std::optional<std::map<int, double>> deadlines = co_await SyncDate::Gets(Player);
    // No map means that the client gave up; an empty map is a proper reply and reads as 0
    // deadlines.
    if (!deadlines) co_return "failed";
    co_return fmt::format("{} deadlines", deadlines->size());
}

Task<std::string> PushDay() {
    co_return Seconds(co_await SyncDate::PushDays(Player, DeadlineId + 2, 1));
}

Task<std::string> PushMonth() {
    co_return Seconds(co_await SyncDate::PushMonth(Player, DeadlineId + 3, 1));
}

Task<std::string> DeleteDeadlines() {
    co_await SyncDate::Delete(Player);
    co_return "deleted";
}

Task<std::string> Arena() {
    const std::optional<ArenaInfo> arena = co_await SyncArena::GetArena();
    co_return arena ? fmt::format("season {}", arena->season) : "none";
}

Task<std::string> RevokeToken() {
    co_return (co_await CloudFunctionHelper::RevokeToken("code")) ? "revoked" : "failed";
}

Task<std::string> RefreshToken() {
    const std::string token = co_await CloudFunctionHelper::GetRefreshToken("code");
    co_return token.empty() ? "failed" : "a token";
}

Task<std::string> TopScores() {
    const LeaderboardDataInternal reply = co_await LeaderboardRestAPI::LoadTopScores(
        Player, "B", LeaderboardTimespan::AllTime, LeaderboardTimeForm::Current, 10);
    if (reply.code == LeaderboardDataInternal::ClientFailure) co_return "failed";
    co_return fmt::format("code {}, {} rows", reply.code, reply.scores.size());
}

std::string Rows(const LeaderboardDataInternal& reply) {
    // ClientFailure marks a request that the client gave up on; any other code is shown with its
    // row count, so a refusal and an empty board can be told apart by the code.
    if (reply.code == LeaderboardDataInternal::ClientFailure) return "failed";
    return fmt::format("code {}, {} rows", reply.code, reply.scores.size());
}

Task<std::string> CentreScores() {
    co_return Rows(co_await LeaderboardRestAPI::LoadCenterScores(Player, "B", LeaderboardTimespan::AllTime,
                                                                 LeaderboardTimeForm::Current, 10));
}

Task<std::string> MoreScores() {
    // The page token is made by hand instead of taken from an earlier page, so this call needs no
    // other before it.
    const ScorePageToken page{.leaderboardId = "B", .markedRow = 10};
    co_return Rows(co_await LeaderboardRestAPI::LoadMoreScore(Player, page, LeaderboardTimeForm::Current, 10));
}

Task<std::string> Scores() {
    co_return Rows(co_await LeaderboardRestAPI::LoadScores("B", LeaderboardTimespan::AllTime, 0, 10));
}

Task<std::string> ScoresInRange() {
    co_return Rows(co_await LeaderboardRestAPI::LoadScoresByRange("B", 0, 1000, 0, 10));
}

Task<std::string> UpdateName() {
    // No reply is looked at here, so sent means no more than that nothing was thrown. The score
    // report below works the same way.
    co_await LeaderboardRestAPI::UpdateNameAsync(Player, "B", "Ann");
    co_return "sent";
}

Task<std::string> ReportScore() {
    co_await LeaderboardRestAPI::ReportScoreAsync(Player, "B", 500, "", false);
    co_return "sent";
}

Task<std::string> Register() {
    const std::optional<GameIdResult> result = co_await LeaderboardRestAPI::RegisterGameID("tarnowvale", "app");
    co_return result ? fmt::format("code {}", result->code) : "none";
}

Task<std::string> Country() {
    // Asked for as a bare Value, so JSON of an unexpected shape is echoed in the outcome rather
    // than fitted to a type.
    const std::optional<Value> country = co_await GameServiceAPI::Get<Value>("/get/geo");
    co_return country ? country->ToJson() : "none";
}

Task<std::string> PromotedGames() {
    const std::optional<IGPGameInfos> games = co_await GameServiceAPI::Get<IGPGameInfos>("/igp/game-selections");
    co_return games ? fmt::format("{} games", games->data.size()) : "none";
}

Task<std::string> Picture() {
    const std::shared_ptr<Texture> picture =
        co_await Texture2DExt::CreateFromURL(std::string(LocalBackend::Origin) + "/igp/pictures/hills-icon");
    co_return picture ? "a picture" : "failed";
}

Task<std::string> Login() {
    tiktok::TikTokSession session;
    co_await session.EnsureSessionAsync(true);
    co_return "signed in";
}

Task<std::string> Products() {
    tiktok::TikTokIapClient client;
    co_return fmt::format("{} products", (co_await client.FetchProductsAsync({TopUp})).size());
}

Task<std::string> Owned() {
    tiktok::TikTokIapClient client;
    co_return fmt::format("{} owned", (co_await client.FetchOwnedProductIdsAsync()).size());
}

Task<std::string> Grants() {
    tiktok::TikTokIapClient client;
    co_return fmt::format("{} grants", (co_await client.FetchGrantsAsync()).size());
}

Task<std::string> Purchase() {
    tiktok::TikTokIapClient client;
    const tiktok::TikTokFulfilledOrder order = co_await client.PurchaseAsync(TopUp);
    co_return "paid, " + order.order.Status();
}

Task<std::string> Acknowledge() {
    tiktok::TikTokIapClient client;
    co_return (co_await client.AcknowledgeGrantAsync("grant-1")) ? "acknowledged" : "failed";
}

pocket_offer::PartnerApi Partner() {
    pocket_offer::PartnerApi partner;
    partner.url = ServiceAddress("partner", std::string(LocalBackend::Origin) + "/partner");
    partner.jwt = "header.payload.signature";
    partner.deviceFingerPrint = "fingerprint";
    return partner;
}

Task<std::string> PartnerSession() {
    // The temporary PartnerApi lives to the end of the full expression, and so through the
    // co_await. A task kept in a variable and awaited later would outlive it.
    co_await Partner().ValidateJwtTracking();
    co_return "validated";
}

Task<std::string> PartnerDeepLink() {
    co_await Partner().TrackDeepLink("tarnowvale://offer");
    co_return "sent";
}

Task<std::string> PartnerRevenue() {
    co_await Partner().TrackEstimateRevenue({.adSource = "local", .adFormat = "banner", .revenue = 0.01});
    co_return "sent";
}

// Kept cases pick a call by its place in this list, so new calls go at its end.
constexpr Call Calls[] = {
    {"remote values", "/config", RemoteValues},
    {"cloud document", "/documents/", Document},
    {"deadline push", "/functions/syncdate-pushseconds", PushDeadline},
    {"weekly deadline", "/functions/syncdate-pushweek", PushWeek},
    {"deadline", "/functions/syncdate-get", Deadline},
    {"every deadline", "/functions/syncdate-gets", Deadlines},
    {"refresh token", "/functions/apple-getrefreshtoken", RefreshToken},
    {"top scores", "/leaderboard/top", TopScores},
    {"score report", "/leaderboard/report-v3", ReportScore},
    {"board registration", "/leaderboard/register", Register},
    {"country", "/get/geo", Country},
    {"promoted games", "/igp/game-selections", PromotedGames},
    {"promoted picture", "/igp/pictures/", Picture},
    {"commerce login", "/auth/tiktok/login", Login},
    {"products", "/iap/products", Products},
    {"entitlements", "/iap/entitlements", Owned},
    {"acknowledgement", "/ack", Acknowledge},
    {"grants", "/iap/grants", Grants},
    {"purchase", "/iap/orders", Purchase},
    {"partner session", "/partner/quests/validateJwtTracking", PartnerSession},
    {"partner deep link", "/partner/quests/trackingDeeplink", PartnerDeepLink},
    {"partner revenue", "/trackingEstimateRevenue", PartnerRevenue},
    {"daily deadline", "/functions/syncdate-pushdays", PushDay},
    {"monthly deadline", "/functions/syncdate-pushmonth", PushMonth},
    {"deadlines deleted", "/functions/syncdate-delete", DeleteDeadlines},
    {"arena season", "/functions/arena-get", Arena},
    {"token revocation", "/functions/apple-revoketoken", RevokeToken},
    {"centre scores", "/leaderboard/center", CentreScores},
    {"more scores", "/leaderboard/more", MoreScores},
    {"scores", "/leaderboard/scores", Scores},
    {"scores in range", "/leaderboard/range-scores", ScoresInRange},
    {"name update", "/leaderboard/update-name", UpdateName},
};

} // namespace

std::span<const Call> All() {
    return Calls;
}

void Prepare() {
    GlobalConfig::Ins()->SelectProfile();
    // The same id that the document and deadline calls pass, so the signed-in user and the records
    // asked for agree.
    UserData::SetUserId(Player);
    Settings::Override("commerce.enabled", true);
    Http::ServeLocally(std::string(LocalBackend::Origin), [](const HttpRequest& request) {
        // The empty check comes first because an empty string is found in any address and would
        // divert everything. The reply is returned as a copy, so a client that asks again gets it
        // again.
        if (!hostileRoute.empty() && Contains(request.url, hostileRoute)) return hostileReply;
        // Requests that a call makes on other routes still get their normal answer, so the
        // replaced reply touches a single step.
        return LocalBackend::Instance().Handle(request);
    });
    // The values that a bad fetch must leave alone.
    Play(Calls[0]);
}

void Answer(const Call& call, HttpResponse reply) {
    hostileRoute = call.route;
    hostileReply = std::move(reply);
}

std::string Play(const Call& call) {
    lastFailure.clear();
    const Task<std::string> task = call.run();
    // IsDone is asked before a frame is run, so a call that ended at once costs none.
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame == MostFrames) return "unfinished";
        // Frames outrun a real network.
        if (Http::OpenRequests() > 0) usleep(1000);
        // While a request is open, the pause above makes a frame last at least a millisecond, so
        // 7200 frames leave the network 7 seconds or more; without it the limit could pass before
        // a reply arrives.
        Loop::RunFrame(FrameSeconds);
    }
    try {
        // Result throws again what the coroutine threw. That gives the same word as a client that
        // gave up quietly, and LastFailure tells the two apart: it stays empty for the quiet one.
        return task.Result();
    } catch (const std::exception& error) {
        lastFailure = error.what();
        return "failed";
    }
}

const std::string& LastFailure() {
    // A reference to the shared string, so the next Play changes it; copy it to keep it.
    return lastFailure;
}

} // namespace ClientCalls
