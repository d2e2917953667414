/*
 * Checks the events that the pair and triple modes send, by routing them through the real tracking
 * hub into a vendor that stores them. StartHub makes that vendor the only one, the tests call the
 * Send methods, and Sent reads back the parameters by event name. Attempts are also checked across
 * an earlier run, and play time against a running clock.
 */
#include <gtest/gtest.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/popups/RatingPopup.h"
#include "engine/content/Record.h"
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "engine/views/Popup.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "tests/support/Harness.h"

namespace zelto::tracking {

// Keeps every event the hub routes to it.
class RecordingVendor : public TrackingVendor {
public:
    // The hub makes the vendor from its class name and the tests hold no pointer to it, so the
    // list is static.
    void OnEvent(const TrackingEvent& trackingEvent) override { events.push_back(trackingEvent); }
    static inline std::vector<TrackingEvent> events;
};

// Without this the hub could not find the class by the name that StartHub gives it.
REGISTER_CLASS(RecordingVendor);

} // namespace zelto::tracking

namespace {

using Pair = Ziriz2::Tracking::GameTrackingManager;
using Triple = Match3::GameTrackingManager;
using Feature::Streak::StreakGameSession;

// The parameters of every event of that name that reached the hub.
std::vector<Value> Sent(std::string_view name) {
    // The results keep the order of sending, so back() is the latest event of that name and at(0)
    // the first.
    std::vector<Value> found;
    for (const zelto::tracking::TrackingEvent& event : zelto::tracking::RecordingVendor::events) {
        if (event.name == name) found.emplace_back(event.contents);
    }
    return found;
}

void StartHub() {
    zelto::tracking::VendorConfig vendor;
    vendor.className = "RecordingVendor";
    // The list has to be in place before Init, which sets up the vendors from it.
    zelto::tracking::TrackingConfig::Ins().vendors = {vendor};
    zelto::tracking::TrackingManager::Init();
}

struct MatchTracking : testing::Test {
    void SetUp() override { StartHub(); }
};

TEST_F(MatchTracking, AttemptsCountStartsAndRestartsPerModeAndAreKept) {
    EarlierRun([] {
        StartHub();
        UserProperty::MatchLevel.Set(7);
        UserProperty::Match3Level.Set(12);
        // A start and a restart make two attempts at level 7 in the pair mode, while the triple
        // mode has one at level 12.
        Pair::SendLevelStart();
        Pair::SendLevelRestart();
        Triple::SendLevelStart();
        Loop::Quit();
    });
    UserProperty::MatchLevel.Set(7);
    Pair::SendLevelStart();
    Pair::SendLevelContinue(-1, "ads");
    Pair::UpdateAndSendUseItem("hint");
    Pair::SendLevelEnd(-1, false, "time_out");

    const Value start = Sent("level_start").back();
    EXPECT_EQ(start["level_mode"].AsText(), "velmire_pair");
    // Two attempts from the earlier run and this start make 3. The continue that follows belongs
    // to the same attempt and leaves the number alone.
    EXPECT_EQ(start["attempt_num"].AsInt(), 3);
    // The score is absent at the start of a level, but present at its end even when it is 0.
    EXPECT_EQ(start.Find("level_score"), nullptr);
    EXPECT_EQ(Sent("level_continue").back()["attempt_num"].AsInt(), 3);
    const Value end = Sent("level_end").back();
    EXPECT_EQ(end["attempt_num"].AsInt(), 3);
    EXPECT_EQ(end["continue_num"].AsInt(), 1);
    EXPECT_EQ(end["use_item_num"].AsInt(), 1);
    EXPECT_EQ(end["lose_cause"].AsText(), "time_out");
    EXPECT_EQ(end["level_score"].AsInt(), 0);
    EXPECT_EQ(Sent("use_item").back()["mode"].AsText(), "velmire_pair");

    // The triple mode counts its own level in its own record.
    EXPECT_EQ(Match3::UserMatch3TrackingData::Ins()->GetLevelAttempt("velmire_match", 12), 1);
    EXPECT_EQ(Match3::UserMatch3TrackingData::Ins()->GetLevelAttempt("velmire_pair", 7), 0);
    Triple::SendLevelStart();
    // Level 12 was set only in the earlier run, so it has been kept, and its one start there makes
    // this the second attempt.
    EXPECT_EQ(Sent("level_start").back()["level"].AsText(), "12");
    EXPECT_EQ(Sent("level_start").back()["attempt_num"].AsInt(), 2);
}

TEST_F(MatchTracking, OnlyThePairModeNamesTheStreakTierInItsLevelMode) {
    // Tiers 0 to 3 have a word of their own. The values just outside, -1 and 4, fall back to the
    // plain mode.
    const std::pair<int, const char*> tiers[] = {{-1, "velmire_pair"},           {0, "velmire_pair_free"},
                                                 {1, "velmire_pair_ads"},        {2, "velmire_pair_money_0.99"},
                                                 {3, "velmire_pair_money_2.99"}, {4, "velmire_pair"}};
    for (const auto& [tier, word] : tiers) {
        StreakGameSession::selectedMode = tier;
        Pair::SendLevelStart();
        EXPECT_EQ(Sent("level_start").back()["level_mode"].AsText(), word) << tier;
        Triple::SendLevelStart();
        EXPECT_EQ(Sent("level_start").back()["level_mode"].AsText(), "velmire_match") << tier;
    }
}

TEST_F(MatchTracking, PurchasesNamedAsEventsCarryThePairWord) {
    Pair::SendBuyIAPSuccessAsEventName("brisanulve_iap_5m");
    Triple::SendBuyIAPSuccessAsEventName("velmirematch_iap_10m");
    EXPECT_EQ(Sent("brisanulve_iap_5m").at(0)["mode"].AsText(), "velmire_pair");
    EXPECT_EQ(Sent("velmirematch_iap_10m").at(0)["mode"].AsText(), "velmire_match");
    // Here the event's name is fixed and the package is a parameter, where the calls above use the
    // package as the name.
    Pair::SendBuyIAPSuccess("velmirepair_iap_5m");
    EXPECT_EQ(Sent("buy_iap_success").at(0)["package"].AsText(), "velmirepair_iap_5m");
}

TEST_F(MatchTracking, PlayTimeStandsStillWhilePausedFrozenOrUnderAPopup) {
    const Ref<Node> node = Build(
        "{Ziriz2.Tracking.GameTrackingManager: {playTimeTracking: '@Clock'}, "
        "children: [{name: Clock, Ziriz2.PlayTimeTracking: {}}]}");
    RunFrames(2);
    const Ref<Ziriz2::PlayTimeTracking> clock = node->GetInChildren<Ziriz2::PlayTimeTracking>();
    EXPECT_FALSE(clock->IsEnabled());
    // The clock is off until a level starts, so these seconds leave it at 0.
    RunSeconds(3);
    EXPECT_EQ(clock->PlayTime(), 0);

    Pair::SendLevelStart();
    RunSeconds(20.5f);
    const Ref<RatingPopup> popup = RatingPopup::Show();
    RunSeconds(10);
    popup->Hide();
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(5);
    Time::SetScale(1);
    RunSeconds(12.4f);
    Pair::SendLevelEnd(-1, true, "");
    RunSeconds(4);
    // 20.5 + 1 + 12.4 = 33.9 seconds count. The 10 under the popup, the 5 at scale 0 and the 4
    // after the end don't, and each of them is longer than the tolerance, so counting one would
    // fail.
    EXPECT_NEAR(clock->PlayTime(), 33.9f, 1.2f);
    EXPECT_EQ(Sent("level_end").back()["play_time"].AsInt(), Pair::counters.playSeconds);
    // The event carries whole seconds, cut and not rounded: 33.9 would be sent as 33. The equality
    // still holds 4 seconds after the end because the clock has stopped.
    EXPECT_EQ(Pair::counters.playSeconds, static_cast<int>(clock->PlayTime()));
    EXPECT_FALSE(clock->IsEnabled());
}

} // namespace
