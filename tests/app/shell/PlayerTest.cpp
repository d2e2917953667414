/*
 * Exercises the player's stored state and the shell around it: the name and score sent at login,
 * the game count, cash and ad progress, items by kind, the mixer, the hub popups and some
 * conversions. Stored values are checked against those of an earlier run or through the popups
 * that change them. Server traffic is answered in the process, and the popups are worked by
 * clicking named nodes and letting time run.
 */
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shell/common/GameUIManager.h"
#include "app/shell/common/UtilityHandler.h"
#include "app/shell/items/Booster.h"
#include "app/shell/items/Skins.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "app/shell/popups/ChangeNamePopup.h"
#include "app/shell/popups/RatingPopup.h"
#include "app/shell/popups/SettingDialog.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Mixer.h"
#include "engine/core/time/Calendar.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/appstore/GameRating.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "tests/support/Harness.h"

namespace {

// The second of run time lets the popup react and finish opening or closing before the caller
// looks at the result.
void Click(std::string_view name) {
    World::FindNode(name)->Get<Button>()->Click();
    RunSeconds(1);
}

TEST(Player, ANewNameGoesToTheCashBoardAndTheCashScoreFollowsEvenWhenTheNameIsRefused) {
    const LogCapture log;
    zelto::GlobalConfig::Ins()->SelectProfile();
    zelto::UserData::SetUserId("me");
    std::vector<std::string> writes;
    // Notes the two writes in the order they arrive, refuses the rename with a 500 and hands every
    // other request to the local backend. The score must therefore follow a rename that failed.
    platform::Http::ServeLocally(std::string(platform::LocalBackend::Origin),
                                 [&](const platform::HttpRequest& request) {
                                     for (const char* action : {"/update-name", "/report-v3"}) {
                                         if (request.url.find(action) != std::string::npos)
                                             writes.emplace_back(action + 1);
                                     }
                                     if (request.url.find("/update-name") != std::string::npos)
                                         return platform::HttpResponse::Answer(500);
                                     return platform::LocalBackend::Instance().Handle(request);
                                 });
    Build("{zelto.BootLoader: {}, children: [{SocialLogin: {}}]}");
    RunSeconds(2);
    EXPECT_THAT(writes, testing::ElementsAre("update-name", "report-v3"));
    EXPECT_EQ(UserProperty::IsGetStoreName(), 1);
    EXPECT_FALSE(log.Has("report-v3")) << "the score was refused";
}

TEST(Player, AFreshRecordStartsTheGameCountAfreshThenTheCountAndItsStatKeepTheLargerOfTheTwo) {
    // Set before the record is first touched: Ins() then makes a fresh one, which starts at 1 and
    // overwrites the stat's 12.
    UserProperty::MatchCount.Set(12);
    EXPECT_EQ(UserSaveData::Ins()->gameCount, 1);
    EXPECT_EQ(UserProperty::MatchCount(), 1) << "a fresh record inherited the stat's older count";
    UserProperty::MatchCount.Set(20);
    // The larger of 1 and 20 is taken first and then raised, giving 21. The count is the number of
    // the next game, so 20 deals have been played.
    UserSaveData::Ins()->IncrementGameCount();
    EXPECT_EQ(UserSaveData::Ins()->gameCount, 21);
    EXPECT_EQ(UserProperty::MatchCount(), 21);
    // The goals count the games played, not the next one's number, and take in those played before they came.
    EXPECT_EQ(UserProperty::DealsPlayed(), 20);
}

TEST(Player, CashAndAdProgressSurviveAKill) {
    // Nothing here saves explicitly, so each setter has to get its own value stored before the run
    // ends.
    EarlierRun([] {
        Cash::AddValue(500);
        UserSaveData::Ins()->SetCustomRewardAdsProgress("kept", 1);
        UserSaveData::Ins()->SetCustomRewardAdsProgress("kept", 2);
        UserSaveData::Ins()->SetCustomRewardAdsProgress("cleared", 3);
        UserSaveData::Ins()->ClearCustomRewardAdsProgress("cleared");
    });
    EXPECT_EQ(Cash::Value(), 500);
    EXPECT_EQ(UserSaveData::Ins()->GetCustomRewardAdsProgress("kept"), 2);
    EXPECT_EQ(UserSaveData::Ins()->GetCustomRewardAdsProgress("cleared"), 0);

    zelto::LocalData::DeleteAll();
    EXPECT_EQ(Cash::Value(), 0);
}

TEST(Player, MadeUpAndOldDefaultNames) {
    // Two capitalised words and four digits, such as BlueFox1234; the old default is exactly
    // "User" and four digits.
    EXPECT_TRUE(std::regex_match(GameUIManager::RandomUserName(), std::regex(R"(([A-Z][a-z]+){2}\d{4})")));
    EXPECT_TRUE(GameUIManager::IsOldDefaultName("User0000"));
    for (const char* name : {"", "user0000", "User000", "User00000", "User000x"}) {
        EXPECT_FALSE(GameUIManager::IsOldDefaultName(name)) << name;
    }
}

TEST(Player, BoostersAreFoundByTypeAndReadTheirDetail) {
    AddContent("framework/core/ItemAsset.asset.yaml", R"(
class: zelto.ItemAsset
definitions: [{id: 1, name: Booster}]
items:
  - {id: 10, name: Undo, definitionId: 1}
  - {id: 11, name: Mix, definitionId: 1, stats: [{id: 1946759154, value: 99.9}], enums: [{id: 1974653756, name: Shuffle}]})");
    Booster::FindOrCreate(10);
    Booster::FindOrCreate(11);
    // Mix is found as Shuffle through its enum entry, not its name, and its price of 99.9 is cut
    // to 99.
    EXPECT_EQ(Booster::GetBooster(BoosterType::Shuffle)->TypedDetail().CoinPrice(), 99);
    EXPECT_EQ(Booster::GetBooster(BoosterType::Undo)->TypedDetail().Id(), 10);
    EXPECT_FALSE(Booster::GetBooster(BoosterType::Tube));
    // An unknown id gives a detail with id 0 rather than an error.
    EXPECT_EQ(BoosterDetail::Find(12).Id(), 0);
}

TEST(Player, ThemesAndTubesAreKindsOfTheirOwn) {
    AddContent("framework/core/ItemAsset.asset.yaml", R"(
class: zelto.ItemAsset
definitions: [{id: 2, name: Theme}, {id: 3, name: Tube}]
items:
  - {id: 20, name: Night, displayName: Night sky, definitionId: 2}
  - {id: 30, name: Glass, definitionId: 3})");
    Theme::FindOrCreate(20);
    Tube::FindOrCreate(30);
    ASSERT_EQ(Theme::FindAll().size(), 1u);
    // The display name wins over the plain name where there is one.
    EXPECT_EQ(Theme::FindAll().front()->Name(), "Night sky");
    ASSERT_EQ(Tube::FindAll().size(), 1u);
    EXPECT_EQ(Tube::FindAll().front()->TypedDetail().Id(), 30);
    // Id 30 exists, but as a Tube, so looking it up as a Theme must find nothing.
    EXPECT_FALSE(Theme::Find(30));
}

TEST(MixerControl, ASwitchedOffChannelStaysSilentAndComesBackAtItsLevel) {
    MixerController& mixer = *MixerController::Ins();
    RunFrames();
    mixer.SetMusicVolume(-10.0f, 1);
    RunSeconds(0.5f);
    // A bool switches the channel and a float sets its level, so the literal's type decides which
    // overload runs. The switch comes halfway through the fade to -10.
    mixer.SetMusicVolume(false);
    // While the channel is off this fade is refused and its callback must not run. Switching on
    // again gives -10, the target of the interrupted fade, not the level it had reached.
    mixer.SetMusicVolume(0.0f, 1, {App, [] { ADD_FAILURE(); }});
    RunSeconds(2);
    EXPECT_EQ(Mixer::Parameter("musicVolume"), -80);
    mixer.SetMusicVolume(true);
    EXPECT_EQ(Mixer::Parameter("musicVolume"), -10);
}

TEST(HubPopups, TheSettingsShowWhatIsStored) {
    // Sound is stored as off and music left on, so one click on each switch has to turn them
    // opposite ways.
    UserProperty::SetSfxOn(false);
    SettingDialog::Show();
    RunSeconds(1);
    EXPECT_FALSE(UserProperty::Name().empty());
    Click("SoundSwitch");
    Click("MusicSwitch");
    EXPECT_TRUE(UserProperty::SfxOn());
    EXPECT_FALSE(UserProperty::MusicOn());
    EXPECT_EQ(Mixer::Parameter("musicVolume"), -80);
}

TEST(HubPopups, RenamingRefusesAnEmptyNameAndNeedsNoAdSlots) {
    ChangeNamePopup::Show();
    RunSeconds(1);
    World::Find<TextField>()->SetText("");
    Click("SaveName");
    // The empty name must leave the popup open, and the steps below need its text field.
    ASSERT_TRUE(ChangeNamePopup::Ins());
    World::Find<TextField>()->SetText("Ada");
    Click("SaveName");
    EXPECT_EQ(UserProperty::Name(), "Ada");
    EXPECT_FALSE(ChangeNamePopup::Ins());
}

TEST(HubPopups, OnlyFourStarsOrMoreLeadToTheStore) {
    // Star3 goes first so that the absence of a GameRating is checked before Star4 has made one.
    for (const auto& [star, opensReview] : {std::pair{"Star3", false}, {"Star4", true}}) {
        RatingPopup::Show();
        RunSeconds(1);
        Click(star);
        Click("Rate");
        EXPECT_TRUE(UserSaveData::Ins()->isRated);
        EXPECT_EQ(static_cast<bool>(World::Find<zelto::GameRating>()), opensReview) << star;
    }
}

TEST(Conversions, RoundingAndCentralTime) {
    // Halves go to the even neighbour: 2.5 gives 2, and 37.5 hundredths give 38.
    EXPECT_EQ(UtilityHandler::Round(2.5f, 0), 2);
    EXPECT_EQ(UtilityHandler::Round(0.375f, 2), 0.38f);
    // The clocks change at 2:00 local time: at 08:00 UTC on 8 March, 1:30 is followed an hour
    // later by 3:30, and at 07:00 UTC on 1 November the hour from 1:00 runs twice.
    for (const auto& [utc, hour] : {std::pair{DateTime(2026, 3, 8, 7, 30), 1},
                                    {{2026, 3, 8, 8, 30}, 3},
                                    {{2026, 11, 1, 6, 30}, 1},
                                    {{2026, 11, 1, 7, 30}, 1}}) {
        Calendar::SetUtcNow(utc);
        EXPECT_EQ(UtilityHandler::GetCurrentUsTime().Hour(), hour) << utc.ToString();
    }
}

// Four draws on, the stream's whole state is its last four numbers, so each next one follows from them alone.
TEST(Conversions, TheRandomNumbersFollowTheirXorshift) {
    std::vector<int32_t> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(UtilityHandler::GetARandomNumber());
    for (size_t n = 4; n < drawn.size(); ++n) {
        const int32_t x = drawn[n - 4];
        const int32_t w = drawn[n - 1];
        // The left shift is done unsigned and cast back, while the right shifts work on signed
        // values and copy the sign bit. Unsigned right shifts would give other numbers whenever a
        // value is negative.
        const int32_t t = x ^ static_cast<int32_t>(static_cast<uint32_t>(x) << 11);
        EXPECT_EQ(drawn[n], w ^ (w >> 19) ^ t ^ (t >> 8)) << n;
    }
    EXPECT_NE(drawn[0], drawn[1]);
}

TEST(Conversions, ANodeSlidesJustOutOfView) {
    using enum UtilityHandler::Direction_Define;
    Build("{at: [0, 0, -10], Camera: {orthographicSize: 5}}");
    const Ref<Node> card = Build("{size: [2, 2], Image: {}}");
    UtilityHandler::MoveOut(*card, TOP, 0.2f, false);
    RunSeconds(0.5f);
    // An orthographic size of 5 puts the top edge at y = 5, and half the card's height of 2 brings
    // its centre to 6.
    EXPECT_NEAR(card->Position().y, 6, 1e-3);
    EXPECT_FALSE(UtilityHandler::IsOutSideCameraBound(*card, BOTTOM));
}

} // namespace
