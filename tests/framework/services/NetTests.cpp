/*
 * Exercises the connection watcher, the REST calls and the encrypted form builder against answers
 * that each test chooses. The watcher is timed by running frames until HaveInternet changes, and
 * its events are gathered as a string of signs. The REST tests look at the address that was sent
 * and at what the caller gets for empty, failed and unreadable answers. The form test decrypts
 * what the builder made and compares the text.
 */
#include "engine/core/time/Time.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "framework/services/net/RestAPI.h"
#include "platform/http/Http.h"
#include "platform/storage/Xxtea.h"
#include "tests/framework/services/ServicesWorld.h"

namespace zelto {
namespace {

using namespace platform;
using Net = ServicesWorld;
using Watcher = InternetConnectionWatcher;

float SecondsUntilOnlineIs(bool online) {
    const float start = Time::Now();
    // The limit of 60 ends the wait if the state never comes; the returned time then fails the
    // caller's check.
    RunUntil([=] { return Watcher::Ins()->HaveInternet() == online; }, 60);
    return Time::Now() - start;
}

TEST_F(Net, TheWatcherIsQuickWhenTheInterfaceIsDownAndPatientWhenItIsUp) {
    Install();
    std::string events;
    Watcher::onNoConnection.Add(App, [&] { events += '-'; });
    Watcher::onHaveConnection.Add(App, [&] { events += '+'; });
    Watcher::Ins();
    RunSeconds(0.9f);

    Http::SetReachable(false);
    EXPECT_NEAR(SecondsUntilOnlineIs(false), 4.2f, 0.3f);
    Http::SetReachable(true);
    EXPECT_LT(SecondsUntilOnlineIs(true), 1.1f);
    // The interface stays up but a login page answers the probe, so the watcher takes about 28
    // seconds to give up, against about 4 with the interface down.
    Answer("/probe/", HttpResponse::Answer(200, "Sign in to this network"));
    EXPECT_NEAR(SecondsUntilOnlineIs(false), 28, 0.3f);
    // Further failed checks in these ten seconds must add no second '-'.
    RunSeconds(10);
    EXPECT_EQ(events, "-+-");
}

TEST_F(Net, AnyServerButACaptivePortalProvesTheConnection) {
    Install();
    for (const auto& [status, online] :
         std::map<int, bool>{{200, false}, {204, true}, {404, true}, {500, true}, {511, false}}) {
        // A 404 or 500 still comes from a server beyond the local network. A 200 in place of the
        // expected 204, or a 511, is what a login portal gives.
        Answer("/probe/", HttpResponse::Answer(status));
        EXPECT_EQ(Finish(Watcher::CheckInternet()), online) << status;
    }
}

TEST_F(Net, RestCallsEscapeOnceAndFailUnlessAWholeAnswerComes) {
    Install();
    EXPECT_EQ(Finish(ApplicationHelper::GetGeoCountry())->country, "US");

    const std::string url = "https://backend.invalid/x";
    Answer("/x", HttpResponse::Answer(200));
    // A 200 with an empty body gives an empty result and does not throw.
    EXPECT_FALSE(Finish(RestAPI::GET<GeoCountry>(url, {{"id", "a&b %"}, {"maxRow", 50}})));
    // Escaped twice, "%26" would arrive as "%2526".
    EXPECT_EQ(requests.back().url, url + "?id=a%26b%20%25&maxRow=50");

    const auto isHttpError = testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("HTTP ERROR "));
    for (const HttpResponse& response : {HttpResponse::Answer(404), HttpResponse::Failure("closed early")}) {
        // A transport failure has no status, yet reaches the caller under the same "HTTP ERROR "
        // prefix as the 404.
        Answer("/x", response);
        EXPECT_THAT([&] { Finish(RestAPI::POST(url, {})); }, isHttpError);
        EXPECT_THAT([&] { Finish(RestAPI::POST<GeoCountry>(url, GeoCountry{})); }, isHttpError);
    }
    Answer("/x", HttpResponse::Answer(200, "<html>"));
    EXPECT_ANY_THROW(Finish(RestAPI::GET<GeoCountry>(url)));
}

TEST(RequestBuilder, AnEncryptedFormHoldsItsPairsAsTexts) {
    const auto roundTrip = [](const KeyValues& data) {
        const FormFields form = WebRequestBuilder::BuilFormWithEncryptByKey("key", data);
        // The first field holds the cipher text and the second marks the form as encrypted.
        EXPECT_EQ(form.at(1), FormFields::value_type("enc", "1"));
        return Xxtea::DecryptBase64(form.at(0).second, "key");
    };
    // Of two pairs with the same key the later one stays, and 1200 is written as a text.
    EXPECT_EQ(roundTrip({{"id", "x"}, {"score", 1200}, {"id", "board"}}), R"({"id":"board","score":"1200"})");
    // One null value empties the whole form: "id" is missing too.
    EXPECT_EQ(roundTrip({{"id", "x"}, {"score", nullptr}}), "{}");
    // A whole double loses its fraction, so 1234.0 becomes "1234", while 3.5 keeps it.
    EXPECT_EQ(roundTrip({{"life_time", 1234.0}, {"ratio", 3.5}}), R"({"life_time":"1234","ratio":"3.5"})");
}

} // namespace
} // namespace zelto
