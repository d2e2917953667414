/*
 * Checks the helpers for links, locales, device tier, country lookup and textures, with web
 * requests and the game service answered by the tests themselves. Much of it probes what is
 * refused or fails, which may show as silence, an empty result or an exception, depending on the
 * helper.
 */
#include "framework/core/device/ApplicationExt.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/device/Texture2DExt.h"
#include "platform/device/Browser.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

using namespace platform;

TEST(DeviceHelpers, StoreIdsAreEscapedAndOtherKindsOfLinkRefused) {
    std::vector<std::string> opened;
    Browser::onOpen.Add(App, [&](const std::string& url) { opened.push_back(url); });
    ApplicationExt::OpenStore();
    // An unescaped & would start a new query parameter, so it becomes %26 and the space %20.
    ApplicationExt::OpenStore("a&b c");
    // None of these may reach the handler. One has :// but the wrong scheme, another the right
    // scheme but a line break.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x://", "https://a\nb", ""}) Browser::Open(url);
    EXPECT_THAT(opened,
                testing::ElementsAre("market://details?id=com.zeltos.tarnowvale", "market://details?id=a%26b%20c"));
}

TEST(DeviceHelpers, ALocaleNamesItsCulture) {
    // The encoding and the @ part are cut off, C and POSIX name no culture, and a region of three
    // letters is dropped, leaving pt.
    const std::pair<const char*, const char*> locales[] = {{"hi_IN.UTF-8", "hi-IN"},
                                                           {"ja_JP", "ja-JP"},
                                                           {"en_US.UTF-8@euro", "en-US"},
                                                           {"de", "de"},
                                                           {"C", ""},
                                                           {"POSIX", ""},
                                                           {"", ""},
                                                           {"pt_BRA", "pt"}};
    for (const auto& [locale, culture] : locales) EXPECT_EQ(CultureOfLocale(locale), culture) << locale;
}

TEST(DeviceHelpers, TheTierIsDecidedOnce) {
    Device::Current().memoryMb = 4096;
    Device::Current().processorCount = 6;
    EXPECT_FALSE(DeviceTier::IsLowEnd());
    Device::Current().processorCount = 1;
    // A single processor no longer changes the result, because the first answer is kept.
    EXPECT_FALSE(DeviceTier::IsLowEnd());
}

TEST(DeviceHelpers, AFailedCountryRequestIsLoggedAndGivesNothing) {
    const LogCapture log;
    CompletionSource<Value> answer;
    // Captures the source by reference, so the fresh one assigned below serves the second request;
    // each source is used for one outcome.
    ApplicationHelper::askGameService = [&](std::string) { return answer.GetTask(); };
    answer.Complete(Yaml("{country: NZ}"));
    EXPECT_EQ(Finish(ApplicationHelper::GetGeoCountry())->country, "NZ");

    answer = {};
    answer.Fail("no route");
    EXPECT_FALSE(Finish(ApplicationHelper::GetGeoCountry()));
    EXPECT_TRUE(log.Has("no route"));
}

TEST(DeviceHelpers, TexturesStayInTheDataFolderAndComeOnlyFromTheWeb) {
    DataFolder::Use(TestFolder());
    const Bitmap picture(3, 2);
    Texture2DExt::WriteToFile(*Texture::Create(picture), "/shots/a.png");
    // The leading slash makes no difference: both paths lie under the data folder, and climbing
    // out of it throws.
    EXPECT_EQ(Texture2DExt::CreateFromFile("shots/a.png")->Width(), 3);
    EXPECT_THROW(Texture2DExt::WriteToFile(*Texture::Create(picture), "/../a.png"), std::invalid_argument);
    EXPECT_THROW(Texture2DExt::CreateFromFile("/missing.png"), std::runtime_error);
    const std::shared_ptr<Texture> texture = Texture::Create(picture);
    const Sprite whole = Texture2DExt::CreateSprite(texture);
    EXPECT_EQ(whole.Page(), texture);
    EXPECT_EQ(whole.Size(), Vec2(3, 2));

    Http::ServeLocally("https://cdn.invalid", [&](const HttpRequest& request) {
        // The 404 carries a valid picture too, so it is the status that makes the load fail.
        return HttpResponse::Answer(request.url.ends_with("icon") ? 200 : 404, picture.EncodePng());
    });
    EXPECT_TRUE(Finish(Texture2DExt::CreateFromURL("https://cdn.invalid/icon")));
    EXPECT_FALSE(Finish(Texture2DExt::CreateFromURL("https://cdn.invalid/gone")));
    // This file was written above, so it is the scheme that gets refused.
    EXPECT_FALSE(Finish(Texture2DExt::CreateFromURL("file://" + (TestFolder() / "shots/a.png").string())));
}

} // namespace
} // namespace zelto
