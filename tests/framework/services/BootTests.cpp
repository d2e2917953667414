/*
 * Runs the boot loader over small lists of steps and checks their order, timing, messages and the
 * number of completed boots, then covers the consent that the system step waits for. A test step
 * records its name and frame, and its node's name selects whether it completes, completes twice or
 * fails, so one class serves all of these cases. Settings, reachability and hooks are set before
 * the loader starts. The last tests read consent strings directly, without a world.
 */
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/services/boot/BootLoader.h"
#include "framework/services/boot/BootMessages.h"
#include "framework/services/boot/BootStep.h"
#include "framework/services/consent/ConsentInfoUpdator.h"
#include "framework/services/consent/GppUsOptOut.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/http/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/framework/services/ServicesWorld.h"

namespace zelto {

// Does what its node's name says.
class NamedStep : public BootStep {
public:
    // Shared by all steps, as the loader creates them from layout text and the tests hold no
    // pointer to them. The tests compare the whole list, so it must be empty when one begins.
    static inline std::vector<std::string> ran;
    static inline std::set<int64_t> frames;

private:
    // The name is noted before anything can go wrong, so a step that fails still shows up in the
    // list.
    void OnStep() override {
        const std::string& name = GetNode().Name();
        ran.push_back(name);
        frames.insert(Time::FrameCount());
        // Throws straight into the caller, while Fails hands over a task whose exception arrives
        // later. The loader has to survive both routes.
        if (name == "Throws") throw std::runtime_error("thrown");
        if (name == "Fails") return CompleteAfter(Fail());
        Complete();
        // A second completion must not push the loader past another step or finish the boot twice.
        if (name == "Twice") Complete();
    }

    static Task<> Fail() {
        // Waiting a frame first makes sure that OnStep has returned before the exception is
        // thrown.
        co_await NextFrame();
        throw std::runtime_error("failed");
    }
};

// Lets the layouts below create the class by name.
REGISTER_CLASS(NamedStep);

namespace {

using namespace platform;
using testing::ElementsAre;
using Boots = ServicesWorld;

TEST_F(Boots, StepsRunOneAFrameAndASecondBootLeavesOutTheRunOnce) {
    Install();
    std::vector<float> progress;
    std::vector<std::string> statuses;
    ProgressMessage::On("progressUpdate").Add(App, [&](const ProgressMessage& m) { progress.push_back(m.progress); });
    EventMessage::On("bootStatus").Add(App, [&](const EventMessage& m) { statuses.push_back(m.content); });
    AddContent("test/First.scene.yaml", "children: []");
    Build(R"({zelto.BootLoader: {firstScene: First}, children: [
        {name: Once, zelto.NamedStep: {calledOnce: true, status: TXT_BOOT_SYSTEM}},
        {name: Twice, zelto.NamedStep: {}}]})");
    RunFrames(10);
    EXPECT_EQ(Scenes::CurrentName(), "First");
    EXPECT_EQ(bootsCompleted, 1);

    int loads = 0;
    Scenes::onLoaded.Add(App, [&] { ++loads; });
    // Switching the loader off and on starts another boot. The scene listener was added after the
    // first one, so zero loads means that the second boot leaves the current scene alone.
    BootLoader::Ins()->SetEnabled(false);
    BootLoader::Ins()->SetEnabled(true);
    RunFrames(10);
    EXPECT_EQ(bootsCompleted, 2);
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(NamedStep::ran, ElementsAre("Once", "Twice", "Twice"));
    // Three runs in three different frames, so no two steps shared one.
    EXPECT_EQ(NamedStep::frames.size(), 3u);
    // The first boot reports 1/2 and 2/2. The second has a single step left, Twice, and reports 1
    // at once; the status belongs to Once, so it is heard a single time.
    EXPECT_THAT(progress, ElementsAre(0.5f, 1, 1));
    EXPECT_THAT(statuses, ElementsAre("Lighting the stage"));
}

TEST_F(Boots, AFailingStepIsLoggedAndTheBootGoesOn) {
    Install();
    const LogCapture log;
    StartLoader(
        "[{name: Throws, zelto.NamedStep: {}}, {name: Fails, zelto.NamedStep: {}}, {name: C, zelto.NamedStep: {}}]");
    RunFrames(10);
    EXPECT_THAT(NamedStep::ran, ElementsAre("Throws", "Fails", "C"));
    EXPECT_TRUE(log.Has("thrown") && log.Has("failed"));
    EXPECT_EQ(bootsCompleted, 1);
}

TEST_F(Boots, NoStepsIsABootToo) {
    Install();
    StartLoader("[]");
    RunFrames(5);
    EXPECT_EQ(bootsCompleted, 1);
}

TEST_F(Boots, AStepThatNeedsTheNetworkWaitsForIt) {
    Install();
    Http::SetReachable(false);
    StartLoader("[{name: Online, zelto.NamedStep: {checkInternet: true}}]");
    // This wait has no limit within 20 seconds, unlike the consent form, which is given up after
    // ten.
    RunSeconds(20);
    EXPECT_TRUE(NamedStep::ran.empty());

    Http::SetReachable(true);
    RunSeconds(2);
    EXPECT_THAT(NamedStep::ran, ElementsAre("Online"));
    EXPECT_EQ(bootsCompleted, 1);
}

TEST_F(Boots, AnUnansweredConsentFormHoldsItTenSecondsAndALateAnswerOnlyCounts) {
    Install();
    Settings::Override("standIns.consent.required", true);
    int adStarts = 0;
    // Counts the starts of the ads, which the late answer below must not trigger again.
    BootHooks::initAds = {App, [&] { ++adStarts; }};
    StartLoader("[{zelto.SystemBoot: {}}, {name: Next, zelto.NamedStep: {}}]");
    // Just short of the ten-second limit: neither Firebase nor the next step may have started. Two
    // more seconds take the boot past it.
    RunSeconds(9.9f);
    EXPECT_FALSE(FirebaseManager::Initialized());
    EXPECT_TRUE(NamedStep::ran.empty());
    RunSeconds(2);
    EXPECT_TRUE(FirebaseManager::IsRemoteConfigFetched());

    // The answer comes after the boot has moved on. It updates the stored consent, but starts
    // neither the ads nor the boot a second time.
    World::SendMessage("ConsentForm", "Answer", true);
    RunSeconds(1);
    EXPECT_TRUE(ConsentInfoUpdator::PurposeConsentsResult().isAppLovinConsent);
    EXPECT_EQ(bootsCompleted, 1);
    EXPECT_EQ(adStarts, 1);
}

TEST_F(Boots, AStoredAnswerReachesAnalyticsWithoutAForm) {
    Settings::Override("standIns.consent.required", true);
    // The third digit is the single 0, and ad_personalization is the single value that comes out
    // false. The boot takes less than a second, so no form was waited for.
    Preferences::SetString("IABTCF_PurposeConsents", "1101111");
    Boot();
    EXPECT_LT(Time::Now(), 1);
    EXPECT_EQ(Recorded("set_consent").at(0),
              Yaml("{analytics_storage: true, ad_storage: true, ad_user_data: true, ad_personalization: false}"));
    EXPECT_EQ(Recorded("set_user_property").at(0)["allow_personalized_ads"].AsText(), "False");
}

TEST_F(Boots, AFailedConsentRequestEndsByTheTimeOut) {
    const LogCapture log;
    Settings::Override("standIns.consent.fail", true);
    Boot();
    // A failed request doesn't shorten the wait; the boot continues through the same ten-second
    // limit.
    EXPECT_GE(Time::Now(), 10);
    EXPECT_TRUE(FirebaseManager::Initialized());
}

TEST_F(Boots, OnlyTheLastPrivacyCallbackRunsAndItSeesTheNewAnswer) {
    Boot();
    std::string heard;
    ConsentInfoUpdator::ShowPrivacyOptions({App, [&] { heard += "first"; }});
    // Replaces the callback of the first call while the form is still open. If both ran, the text
    // would be firstsecond.
    ConsentInfoUpdator::ShowPrivacyOptions({App, [&] { heard += "second"; }});
    World::SendMessage("ConsentForm", "Answer", false);
    RunFrames(3);
    EXPECT_EQ(heard, "second");
    // A refusal is an answer too: consents are present, but purpose 1 is denied.
    EXPECT_TRUE(ConsentInfoUpdator::PurposeConsentsResult().HavePurposeConsents());
    EXPECT_FALSE(ConsentInfoUpdator::PurposeConsentsResult().CheckPurposeConsentsAt(1));
}

// The list after the bar starts with a version, and 1 and 2 are accepted while 3 is not. Ids must
// match whole, so 13011 isn't 1301, and an id behind ~dv. doesn't count as consented, which is why
// 2878 fails in the first case.
TEST(Consent, OnlyAConsentedProviderOfAKnownVersionCounts) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"1|2~1301~dv.2878", true, false}, {"1|1~5.2878.1301", true, true}, {"1|3~1301.2878", false, false},
        {"1|2~13011", false, false},       {"1111111111", false, false},    {"", false, false},
    };
    for (const auto& [text, first, second] : cases) {
        EXPECT_EQ(ConsentResults(text).isAppLovinConsent, first) << text;
        EXPECT_EQ(ConsentResults(text).isLevelPlayConsent, second) << text;
    }
    // A position beyond the end of the string counts as not consented.
    EXPECT_FALSE(ConsentResults("11").CheckPurposeConsentsAt(7));
}

// A letter holds six bits, read in pairs, and 01 means opted out. In AAAp the three A's give 18
// zero bits and p ends in 01, at bits 22 and 23; q differs in that pair alone and turns the answer
// to false. The same AAa is an opt-out for section 8 but not for 11, as their offsets differ. With
// ids 2_18 the second part belongs to 18. Text that is too short, has an invalid letter or comes
// with a bad id counts as no opt-out.
TEST(Consent, UsSectionsAreReadAtTheirOwnOffsets) {
    // "p" is 10 10 01, "q" is 10 10 10 and "a" is 01 10 10.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"H~AAAp.AAAA", "7", true}, {"H~AAAq", "7", false}, {"H~AAa", "8", true},   {"H~AAa", "11", false},
        {"H~x~AAp", "2_18", true},  {"H~AA", "7", false},   {"H~AAA!", "7", false}, {"H~AAAp", "x", false},
    };
    for (const auto& [text, ids, optedOut] : cases) EXPECT_EQ(GppUsOptOut::IsOptedOut(text, ids), optedOut) << text;
}

} // namespace
} // namespace zelto
