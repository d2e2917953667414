/*
 * Checks how promotion pictures are fetched and cached, when stored pixels may become a texture,
 * which links get opened and how a rating fills the stars. The cache test moves the fixture's
 * clock on to age its picture.
 */
#include "engine/core/time/Calendar.h"
#include "engine/render/Bitmap.h"
#include "framework/progression/promotion/IGP.h"
#include "framework/progression/promotion/IGPResourceManager.h"
#include "framework/progression/promotion/TextureData.h"
#include "framework/progression/promotion/widgets/UIGameRankPoint.h"
#include "platform/backend/LocalBackend.h"
#include "platform/device/Browser.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {

using Promotion = ProgressionWorld;
using namespace IGPResourceManager;

TEST_F(Promotion, APictureIsDownloadedOnceAndKeptForAWeekWhateverItsId) {
    platform::LocalBackend::Serve();
    IGPGameInfo game;
    game.id = "/../../outside";
    game.imageUrl = "https://backend.invalid/igp/pictures/missing";
    EXPECT_FALSE(Finish(LoadTextureAsync(game, Kind::Image)));

    game.imageUrl = "https://backend.invalid/igp/pictures/hills-icon";
    // Both loads start before either is finished, so the second has to end with the very texture
    // of the first.
    const auto first = LoadTextureAsync(game, Kind::Image);
    const auto second = LoadTextureAsync(game, Kind::Image);
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(Finish(second), first.Result());
    EXPECT_TRUE(IsAvailableCached(game, Kind::Image));

    game.imageUrl = "file:///etc/passwd";
    // One second past the week, a load still hands out the old picture, but nothing counts as
    // cached after it. The next load has just the file address to go by and fails.
    PassTime(7 * Day + 1);
    EXPECT_TRUE(Finish(LoadTextureAsync(game, Kind::Image)));
    EXPECT_FALSE(IsAvailableCached(game, Kind::Image));
    EXPECT_FALSE(Finish(LoadTextureAsync(game, Kind::Image)));
}

TEST_F(Promotion, AStoredSizeMustMatchItsPixels) {
    TextureData data = TextureData::Of(*Texture::Create(Bitmap(2, 3)), Calendar::Now());
    EXPECT_TRUE(data.ToTexture());
    // Two by three pixels are stored, far fewer than this height claims.
    data.height = 3000;
    EXPECT_FALSE(data.ToTexture());
}

TEST_F(Promotion, HostileLinksAreHarmless) {
    std::vector<std::string> opened;
    platform::Browser::onOpen.Add(App, [&opened](const std::string& url) { opened.push_back(url); });
    IGPGameInfo game;
    game.policyLink = "market://details?id=other";
    IGP::OpenPolicy(game);
    IGP::OpenStore(game);
    game.identifier = "a.b&referrer=x";
    IGP::OpenStore(game);
    // Just the last call opens a page: a market address isn't accepted as a policy, and the first
    // store call has no identifier. Escaping & and = keeps the identifier a single parameter.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=a.b%26referrer%3Dx"});
}

TEST_F(Promotion, StarsFillByTheRating) {
    const Ref<Node> row = Build("{zelto.UIGameRankPoint: {}, children: [{name: Star, repeat: 4, Image: {}}]}");
    row->Get<UIGameRankPoint>()->SetValue(1.5f);
    std::vector<float> fills;
    for (const Ref<Image>& star : row->GetAllInChildren<Image>()) fills.push_back(star->FillAmount());
    // 1.5 fills one star and half of the next.
    EXPECT_EQ(fills, (std::vector<float>{1, 0.5f, 0, 0}));
}

} // namespace zelto
