/*
 * Drives the mode's tracking calls and reads back what reached a recording vendor. The fixture
 * calls Record before each test; a test then sets the player's level, calls TrackingHandler and
 * picks out the events of one name through Sent. Levels are computed from the configured tutorial
 * group, so the expected analytics levels hold for whatever size above one it has. A start comes
 * before a fail or a win, as those report the attempt and the time played since it.
 */
#include <gtest/gtest.h>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Record.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/tracking/GameTrackingKey.h"
#include "games/watersort/tracking/TrackingHandler.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordedTracking.h"

namespace zelto::tracking {

REGISTER_CLASS(RecordingVendor);

} // namespace zelto::tracking

namespace CoreKavo {
namespace {

using zelto::tracking::RecordingVendor;

// Keeps the sending order, so index 0 is the first event of that name. The result is empty when
// none was sent, which is why callers check the size or use at().
std::vector<Value> Sent(std::string_view name) {
    std::vector<Value> found;
    for (const zelto::tracking::TrackingEvent& event : RecordingVendor::events) {
        if (event.name == name) found.emplace_back(event.contents);
    }
    return found;
}

struct WaterSortTracking : testing::Test {
    // The event list is static and shared by all tests, so recording is set up anew for each of
    // them.
    void SetUp() override { RecordingVendor::Record(); }
};

TEST_F(WaterSortTracking, EachStartCountsAnAttemptOfItsAnalyticsLevel) {
    const int tutorial = WaterSortConfig::Ins()->levelTutGroup;
    // With a group of one, level 1 would be reported as 1 anyway, and the last start below would
    // not show that tutorial levels are folded together.
    ASSERT_GT(tutorial, 1);
    // Two levels past the tutorial group is analytics level 3; every tutorial level counts as level 1.
    UserProperty::LevelWS.Set(tutorial + 2);
    // Three starts of the same level count 1, 2, 3. The start after the level changes counts from
    // 1 again.
    for (int i = 0; i < 3; ++i) TrackingHandler::OnLevelStart();
    UserProperty::LevelWS.Set(tutorial);
    TrackingHandler::OnLevelStart();
    const std::vector<Value> starts = Sent("level_start");
    ASSERT_EQ(starts.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(starts[i]["level"].AsText(), "3");
        EXPECT_EQ(starts[i]["attempt_num"].AsInt(), i + 1);
        EXPECT_EQ(starts[i]["level_mode"].AsText(), "WATER_SORT");
    }
    EXPECT_EQ(starts[3]["level"].AsText(), "1");
    EXPECT_EQ(starts[3]["attempt_num"].AsInt(), 1);

    // A fail adds no attempt: it repeats the number of the last start, here 1.
    TrackingHandler::OnLevelFail();
    ASSERT_EQ(Sent("level_fail").size(), 1u);
    EXPECT_EQ(Sent("level_fail")[0]["attempt_num"].AsInt(), 1);
}

TEST_F(WaterSortTracking, AWinReportsWholeSecondsPlayedSinceItsStart) {
    const int tutorial = WaterSortConfig::Ins()->levelTutGroup;
    UserProperty::LevelWS.Set(tutorial + 4);
    TrackingHandler::OnLevelStart();
    // 12.9 seconds must be reported as 12: the fraction is cut off, where rounding would give 13.
    RunSeconds(12.9f);
    TrackingHandler::OnLevelComplete(0);
    const std::vector<Value> ends = Sent("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["level"].AsText(), "5");
    EXPECT_EQ(ends[0]["play_time"].AsInt(), 12);
}

TEST_F(WaterSortTracking, TheModesEventsCarryTheModeAndTheirName) {
    TrackingHandler::OnButtonClick("claim_ad");
    TrackingHandler::OnShowPopup("claim_reward");
    TrackingHandler::OnStartStreak("n/a");
    // at(0) throws when no such event was sent, so a missing event fails the test instead of
    // reading past the end.
    EXPECT_EQ(Sent(GameTrackingKey::button_click).at(0)["name"].AsText(), "claim_ad");
    EXPECT_EQ(Sent("btn_click").at(0)["mode"].AsText(), "WATER_SORT");
    EXPECT_EQ(Sent("open_popup").at(0)["name"].AsText(), "claim_reward");
    EXPECT_EQ(Sent("start_streak").at(0)["type"].AsText(), "n/a");
    // The authored table loads, though the game reads none of it.
    ASSERT_TRUE(GameTrackingConfig::Ins());
    EXPECT_FALSE(GameTrackingConfig::Ins()->Configs().empty());
}

} // namespace
} // namespace CoreKavo
