/*
 * Drives the mode's popups, loading covers, settings and flying ladder row through the test
 * harness, advancing time by frames or seconds and checking the texts, scales, callbacks and
 * balances that result. A typical test shows something, records its callbacks in a list or
 * counter, then stops the clock on either side of an expected moment. Many expectations therefore
 * depend on the sum of the waits before them, not on the last wait alone. The tests work on shared
 * state, such as the config and save singletons, the user's switches and the streak session's
 * current rung, so the order of set-up, action and check matters.
 */
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/render/Image.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/views/Popups.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/watersort/account/LinkAccountManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/LoadingPopup.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/popups/SettingPopup.h"
#include "games/watersort/popups/StreakPopups.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/screens/StartUpPath.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/StreakViewController.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/tracking/WaterSortSaveData.h"
#include "games/watersort/widgets/TexTransitionController.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Durations of 0.5 and -1 come back as 5 while 6 is kept. The cover asked for 2 further down is
// gone within 4 s, so 5 stands in for values that are too small and is not a minimum for every
// cover.
TEST(WaterSortLoading, OneCoverAtATimeAndItsOwnCallbacksOnly) {
    EXPECT_EQ(LoadingPopup::Duration(0.5f), 5);
    EXPECT_EQ(LoadingPopup::Duration(-1), 5);
    EXPECT_EQ(LoadingPopup::Duration(6), 6);
    std::vector<std::string> calls;
    const Ref<LoadingPopup> first =
        LoadingPopup::Show({App, [&] { calls.push_back("show 1"); }}, {App, [&] { calls.push_back("done 1"); }}, 2);
    // The second request gets the open cover back and loses both its callbacks: neither "show 2"
    // nor "done 2" turns up in the list, even after the cover has closed.
    const Ref<LoadingPopup> second =
        LoadingPopup::Show({App, [&] { calls.push_back("show 2"); }}, {App, [&] { calls.push_back("done 2"); }}, 2);
    EXPECT_EQ(first, second);
    RunSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"show 1"}));
    EXPECT_TRUE(LoadingPopup::IsOpen());
    RunSeconds(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"show 1", "done 1"}));
    EXPECT_FALSE(LoadingPopup::IsOpen());
}

TEST(WaterSortLoading, ZSkipsTheWaitButTheLevelIsStillBuilt) {
    // In every profile, not only where the cheats are on.
    zelto::GlobalConfig& config = *zelto::GlobalConfig::Ins();
    // The selected profile belongs to the config singleton, so its id is kept here and put back
    // after the key test. Writing the id is followed by SelectProfile both times, as the id alone
    // is only the choice.
    const int profile = config.selectedProfileId;
    ASSERT_TRUE(config.ChooseProfile("default"));
    config.SelectProfile();
    ASSERT_FALSE(config.CheatEnabled());
    std::vector<std::string> calls;
    LoadingPopup::Show({App, [&] { calls.push_back("build"); }}, {App, [&] { calls.push_back("play"); }}, 5);
    // At once, before the cover has even finished showing.
    Input::Post(KeyInput{Key::Z, true});
    // The key stays down for two frames before its release is posted. The cover was asked for 5,
    // so "play" can arrive within the next second only if the wait was cut; "build" still comes
    // first in the list.
    RunFrames(2);
    Input::Post(KeyInput{Key::Z, false});
    RunSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"build", "play"}));
    config.selectedProfileId = profile;
    config.SelectProfile();
    // Without a booster in the catalogue the hint stays empty rather than failing.
    EXPECT_EQ(LoadingPopup::PickHint(0, ::engine::Random::Effects()), -1);
    // With a single booster the one possible index is 0, which gives the random pick a fixed
    // answer to test against.
    EXPECT_EQ(LoadingPopup::PickHint(1, ::engine::Random::Effects()), 0);
}

TEST(WaterSortToast, ANewMessageTakesTheOpenToastAndItHidesItself) {
    const Ref<ToastPopup> toast = ToastPopup::Show("Copied");
    RunSeconds(0.5f);
    // A toast that is still open is handed back with its text replaced, so a caller holding the
    // first reference sees the second message.
    EXPECT_EQ(ToastPopup::Show("Not enough currency to continue!"), toast);
    EXPECT_EQ(toast->GetNode().FindDescendant("Text")->Get<Label>()->Text(), "Not enough currency to continue!");
    // The wait covers the whole showing time counted from the second message, plus one second for
    // the toast to leave.
    RunSeconds(ToastPopup::ShowSeconds + 1);
    // A closed popup may leave an empty reference or an inactive node. The check accepts both, and
    // tests the reference first so that an empty one is not followed. The same form is used for
    // the other popups below.
    EXPECT_FALSE(toast && toast->GetNode().IsActive());
}

// In the mode, the account's outcomes reach the player as its toast, not only the log.
TEST(WaterSortToast, TheAccountsOutcomesShowAsTheModesToast) {
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    RunFrames(2);
    // The text passed in is a reason code; the toast found afterwards carries a readable sentence
    // instead of that code.
    LinkAccountManager::Ins()->OnLinkAccountFailed("NetworkRequestFailed");
    RunSeconds(0.5f);
    const Ref<ToastPopup> toast = World::Find<ToastPopup>();
    // An assertion and not an expectation, because the next line follows the reference.
    ASSERT_TRUE(toast && toast->GetNode().IsActive());
    EXPECT_EQ(toast->GetNode().FindDescendant("Text")->Get<Label>()->Text(),
              "Failed to link account. Please try again.");
}

// The unlocked item enters once the popup has shown: it waits at its start until then, and ends at its own size.
TEST(WaterSortUnlock, TheItemEntersAfterThePopupHasShown) {
    UnlockStatConfig& unlocks = WaterSortConfig::Ins()->unlockStatConfig;
    UnlockStatAsset item;
    item.id = 4242;
    item.title = "Frost tubes";
    // Show is given only the id, so the item has to be in the shared catalogue before the popup
    // opens. The pop_back at the end takes it out again, which is right only while it is still the
    // last entry.
    unlocks.assets.push_back(item);
    const Ref<UnlockItemPopup> popup = UnlockItemPopup::Show(item.id);
    const Ref<Node> shown = popup->GetNode().FindDescendant("Item");
    ASSERT_TRUE(shown);
    RunFrames(1);
    EXPECT_LT(shown->LocalScale().x, 0.05f);
    RunSeconds(1.5f);
    EXPECT_NEAR(shown->LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(popup->GetNode().FindDescendant("Title")->Get<Label>()->Text(), "Frost tubes");
    unlocks.assets.pop_back();
    Popups::HideAll(Pace::Instant);
}

// The size checks count everything in the save record, so they hold only when it starts with no
// unlocks and no attempts.
TEST(WaterSortSaveRecord, UnlocksAreListedOnceAndAttemptsCount) {
    const Ref<SaveData::WaterSortSaveData> save = SaveData::WaterSortSaveData::Ins();
    EXPECT_FALSE(save->IsUnlock(-1));
    // A negative id is refused on both sides: it reads as locked, and trying to unlock it adds
    // nothing to the list.
    save->Unlock(-1);
    EXPECT_TRUE(save->unlockStat.items.empty());
    save->Unlock(7);
    save->Unlock(7);
    EXPECT_EQ(save->unlockStat.items.size(), 1u);
    EXPECT_TRUE(save->IsUnlock(7));
    EXPECT_FALSE(save->IsUnlock(8));
    EXPECT_EQ(save->GetLevelAttemptNum(3), 0);
    save->AddLevelAttempt(3);
    save->AddLevelAttempt(3);
    EXPECT_EQ(save->GetLevelAttemptNum(3), 2);
    // A negative count reads back as 0, but the level still gets its entry: the map ends with two,
    // for levels 3 and 4. Level 4 is thus recorded although its count equals that of a level never
    // tried.
    save->SetLevelAttempt(4, -2);
    EXPECT_EQ(save->GetLevelAttemptNum(4), 0);
    EXPECT_EQ(save->levelAttemptMap.size(), 2u);
}

TEST(WaterSortStartUp, TheLoadingScreenHoldsAtItsFullBarUntilLetGo) {
    const Ref<WSGameLoading> loading = Build(R"(
CoreKavo.WSGameLoading: {objContainer: "@Box"}
children: [{name: Box}]
)")
                                           ->Get<WSGameLoading>();
    std::vector<std::string> calls;
    // The false at the end makes the screen wait for EnableNext once it has loaded. Ten seconds
    // pass below with only "faded" called, and "done" follows within two seconds of the release.
    loading->Show({App, [&] { calls.push_back("faded"); }}, {App, [&] { calls.push_back("done"); }}, false);
    // A second show while it runs is ignored.
    loading->Show({App, [&] { calls.push_back("again"); }}, {}, true);
    RunSeconds(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"faded"}));
    EXPECT_TRUE(loading->IsShowing());
    loading->EnableNext();
    RunSeconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"faded", "done"}));
    EXPECT_FALSE(loading->IsShowing());
    // Let go while it isn't showing changes nothing for the next show.
    loading->EnableNext();
    loading->Show({}, {App, [&] { calls.push_back("second"); }}, false);
    // Ten seconds would be ample for "second" to run if the early release had been remembered. The
    // list stays at its two earlier entries, so each show needs its own release.
    RunSeconds(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(WaterSortStartUp, TheTransitionTurnsBackFromWhereItStandsAndOnlyTheLastOneCallsBack) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Cover, Image: {sprite: kit/stage, material: materials/transition},
     CoreKavo.TexTransitionController: {randomTexs: [kit/star], enableRotation: true,
                                        radiusForward: {duration: 1, delay: 0.2}, radiusReverse: {duration: 0.5},
                                        rotationForward: {duration: 1}, rotationReverse: {duration: 0.5}}}
  - {name: Plain, Image: {sprite: kit/stage, material: materials/transition}, CoreKavo.TexTransitionController: {}}
)");
    TexTransitionController& cover = *root->FindChild("Cover")->Get<TexTransitionController>();
    // The reference is taken before Play and read after it, so the cover's own material must
    // already exist here and must not be replaced when playing starts.
    const Material& material = *root->FindChild("Cover")->Get<Image>()->SharedMaterial();
    const Material& shared = *root->FindChild("Plain")->Get<Image>()->SharedMaterial();
    // The total is the delay plus the duration: 0.2 + 1 = 1.2 forward. The reverse names no delay,
    // so its total is its duration, 0.5.
    EXPECT_FLOAT_EQ(cover.RadiusForwardTotalTime(), 1.2f);
    EXPECT_FLOAT_EQ(cover.RadiusReverseTotalTime(), 0.5f);
    std::vector<std::string> calls;
    cover.Play({App, [&] { calls.push_back("forward"); }});
    EXPECT_TRUE(material.GetTexture("_CenterTex"));
    // At 0.7 s the 0.2 s delay is over and half of the 1 s growth has run, which puts the radius
    // well between its two ends. That leaves room to see where the reverse begins.
    RunSeconds(0.7f);
    const float halfway = cover.CurrentRadius();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 1.4f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Radius"), halfway);
    EXPECT_FALSE(shared.GetTexture("_CenterTex")) << "each cover writes its own copy of the material";
    // Turning back in mid-flight drops the forward callback for good: the final list holds "back"
    // alone, although more than 1.2 s pass in no single direction.
    cover.PlayReverse({App, [&] { calls.push_back("back"); }});
    RunFrames(1);
    EXPECT_LE(cover.CurrentRadius(), halfway);
    EXPECT_GT(cover.CurrentRadius(), 0.1f) << "back from where it stood, not from its end";
    // Slightly longer than the 0.5 s reverse, so both radius and angle must have reached exactly
    // 0.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(cover.CurrentRadius(), 0);
    EXPECT_FLOAT_EQ(cover.CurrentAngle(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

TEST(WaterSortStartUp, TheCoverFadesAwayAndCallsBack) {
    const Ref<FadeView> cover = Build("{CanvasGroup: {}, CoreKavo.FadeView: {}}")->Get<FadeView>();
    // The node is built active, and the view switches it off by itself within these two frames.
    // Show must therefore come before Fade for the cover to be seen.
    RunFrames(2);
    EXPECT_FALSE(cover->GetNode().IsActive());
    cover->Show();
    EXPECT_TRUE(cover->GetNode().IsActive());
    bool faded = false;
    cover->Fade(0.5f, {App, [&] { faded = true; }});
    RunSeconds(1);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(cover->GetNode().IsActive());
}

TEST(WaterSortSettings, EachToggleWritesAllThreeSwitchesFromTheirIcons) {
    // All three switches are set before the popup opens, so that its icons start as on and the
    // first tap on each one means off.
    UserProperty::SetSfxOn(true);
    UserProperty::SetMusicOn(true);
    UserProperty::SetHapticOn(true);
    const Ref<SettingPopup> popup = SettingPopup::Show(false);
    RunSeconds(1);
    const auto tap = [&](const char* name) { popup->GetNode().FindDescendant(name)->Get<Button>()->Click(); };
    tap("UISoundToggle");
    // A second tap during the fade is ignored.
    tap("UISoundToggle");
    // This outlasts the fade, so the next toggle is accepted. Sound reads off afterwards, which
    // shows that the two quick taps counted as one; two full toggles would have turned it on
    // again.
    RunSeconds(0.5f);
    EXPECT_FALSE(UserProperty::SfxOn());
    EXPECT_TRUE(UserProperty::MusicOn());
    // A switch changed behind the popup's back is set again from its icon by the next toggle.
    UserProperty::SetHapticOn(false);
    tap("UIMusicToggle");
    RunSeconds(0.5f);
    EXPECT_FALSE(UserProperty::SfxOn());
    EXPECT_FALSE(UserProperty::MusicOn());
    EXPECT_TRUE(UserProperty::HapticOn());
    // Showing the popup while it is open returns the same one but still applies the new argument:
    // inGame goes from false to true.
    EXPECT_EQ(SettingPopup::Show(true), popup);
    EXPECT_TRUE(popup->inGame);
}

TEST(WaterSortQuit, ThePopupNamesTheAmountThatGivingUpThenPays) {
    const auto labelOf = [](const Component& popup, const char* name) {
        return popup.GetNode().FindDescendant(name)->Get<Label>()->Text();
    };
    // Opens the quit popup, copies its amount and closes it again. The text is copied before the
    // hide, and the two frames after it let the popup go, so the next call reads a fresh one.
    const auto kept = [&] {
        const Ref<QuitLevelPopup> popup = QuitLevelPopup::Show();
        RunFrames(2);
        const std::string text = labelOf(*popup, "SafeMoney");
        Popups::HideAll(Pace::Instant);
        RunFrames(2);
        return text;
    };
    Build("GameModeController: {mode: WaterSort}");
    StreakManager::StartMode(0);
    EXPECT_EQ(kept(), "$0") << "nothing is safe before the first rung";
    // The second rung is no checkpoint, so it keeps the first's money, as the claim does.
    for (int climbed = 1; climbed <= 3; ++climbed) {
        WaterSortStreakSaveData::Ins()->SetCachedCompleteStreak(true);
        StreakManager::CompleteCurrentTier();
        // The amount is read before the claim is made, because the claim opens the popup whose
        // figure it is compared with. Both are compared as displayed text, so rounding and number
        // format must agree too.
        const std::string shown = kept();
        StreakManager::ClaimCurrentThreshold(false);
        RunSeconds(3);
        // The claim popup is looked for on top of the stack, so another popup opening over it
        // would fail here; the name of the last one shown is printed to tell which.
        const Ref<Popup> top = Popups::Top();
        ASSERT_TRUE(top);
        const Ref<ClaimRewardPopup> claim = top->Get<ClaimRewardPopup>();
        ASSERT_TRUE(claim) << Popups::LastShownName();
        EXPECT_NE(shown, "$0") << climbed;
        EXPECT_EQ(shown, labelOf(*claim, "Amount")) << climbed;
        Popups::HideAll(Pace::Instant);
        RunFrames(2);
    }
}

TEST(WaterSortClaim, TheCoinsLandBeforeTheClaimRunsOnceAndTheButtonsGrowInUntappable) {
    int normal = 0;
    int ads = 0;
    const Ref<ClaimRewardPopup> popup =
        ClaimRewardPopup::Show(1000, "streak", {App, [&] { ++normal; }}, {App, [&] { ++ads; }});
    // The doubling ad's button grows in first; the plain claim only a second after it stands, 2.1 s in.
    const Ref<Node> claim = popup->GetNode().FindDescendant("claimButton");
    RunSeconds(1.2f);
    EXPECT_NEAR(popup->GetNode().FindDescendant("claimAdsButton")->LocalScale().x, 1, 0.02f);
    // The waits add up to 2.05 s, just short of the claim button's start at 2.1 s, so its scale is
    // still exactly 0. The next wait reaches 2.65 s, when it stands at full size.
    RunSeconds(0.85f);
    EXPECT_EQ(claim->LocalScale().x, 0);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(claim->LocalScale().x, 1);
    const Ref<zelto::ads::UIRewardAdsButton> ad =
        popup->GetNode().FindDescendant("claimAdsButton")->Get<zelto::ads::UIRewardAdsButton>();
    const std::string placement = GameModeAdsController::GetAdsPlacementName(GameModeEnum::WaterSort) + "_claim_x2";
    EXPECT_EQ(ad->adsPlacementName, placement) << "the doubling ad goes under the mode's placement";
    EXPECT_EQ(ad->action, placement);
    const Ref<Node> coins = popup->GetNode().FindDescendant("Coins");
    ASSERT_TRUE(coins);
    const auto flying = [&] {
        int shown = 0;
        // The "Bend" child sits among the coins without being one, so it is left out of the count.
        for (const Node* child : coins->Children()) shown += child->IsActive() && child->Name() != "Bend";
        return shown;
    };
    EXPECT_EQ(flying(), 0);
    popup->ClaimButtonClick();
    // Clicked in the same frame as the plain claim, to show that the first choice locks out the
    // other: the ad's counter is still 0 after the flight.
    popup->ClaimAdsButtonClick();
    const float collect = popup->CollectTime();
    EXPECT_GT(collect, 0.5f) << "the coins' flight comes before the claim's own wait";
    RunSeconds(0.3);
    EXPECT_GT(flying(), 0);
    // Together with the 0.3 s before it, this stops 0.1 s short of the collect time. The next 0.2
    // s ends 0.1 s past it, so the claim must run inside that narrow window.
    RunSeconds(collect - 0.4f);
    EXPECT_EQ(normal, 0) << "the claim runs once the coins are in";
    RunSeconds(0.2f);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(ads, 0) << "the first claim is the one taken";
    // Shown again, both buttons grow in and take no tap until they stand.
    popup->ShowClaimButtons();
    const Ref<Node> button = popup->GetNode().FindDescendant("claimButton");
    RunSeconds(0.2f);
    EXPECT_FALSE(button->Get<Control>()->Interactable());
    RunSeconds(0.3f);
    EXPECT_TRUE(button->Get<Control>()->Interactable());
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
}

TEST(WaterSortComplete, TheCelebrationStandsOnceBurstsAfterItsFigureAndCallsBackAsItHides) {
    int completed = 0;
    const Ref<PreCompleteLevelPopup> popup = PreCompleteLevelPopup::Show({App, [&] { ++completed; }});
    // This callback would add 10 and not 1, so the final count of 1 proves both that it was
    // dropped and that the first ran a single time.
    EXPECT_EQ(PreCompleteLevelPopup::Show({App, [&] { completed += 10; }}), popup);
    const Ref<Node> banner = popup->GetNode().FindDescendant("Banner");
    const Ref<Particles> sparks = popup->GetNode().FindDescendant("Sparks")->Get<Particles>();
    RunFrames(1);
    EXPECT_FALSE(banner->IsActive()) << "the figure waits for the popup to have shown";
    RunSeconds(0.6f);
    EXPECT_TRUE(banner->IsActive());
    EXPECT_EQ(banner->Get<SkeletonAnimation>()->GetCurrent(0).Name(), "in");
    EXPECT_FALSE(sparks->IsAlive());
    // The checks fall at about 0.6 s for the figure, 1.6 s for the bursts and 5.1 s for the hide,
    // with the callback still silent at the second one.
    RunSeconds(1);
    EXPECT_TRUE(sparks->IsAlive()) << "the bursts follow the figure";
    EXPECT_EQ(completed, 0);
    RunSeconds(3.5f);
    EXPECT_EQ(completed, 1) << "called back once, by the open popup's own caller";
    EXPECT_FALSE(popup && popup->GetNode().IsActive());
    const Ref<PreCompleteLevelPopup> again = PreCompleteLevelPopup::Show({});
    RunFrames(2);
    EXPECT_TRUE(again && again->GetNode().IsActive()) << "a closed popup counts as gone";
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
}

TEST(WaterSortComplete, ContinueTwicePaysOnceAndALateAdPaysNothingMore) {
    const double before = Cash::Value();
    const Ref<CompleteLevelPopup> popup = CompleteLevelPopup::Show(5, 7.9f);
    // A second show while it is open keeps it, and its reward.
    EXPECT_EQ(CompleteLevelPopup::Show(5, 100), popup);
    RunSeconds(1);
    // The segment under the sweeping needle alone is lit.
    int lit = 0;
    // Each active segment adds one, so the sum is 1 wherever the needle happens to stand; the test
    // need not know which segment it is.
    for (int i = 1; i <= 5; ++i) lit += popup->GetNode().FindDescendant("Lit" + std::to_string(i))->IsActive();
    EXPECT_EQ(lit, 1);
    popup->OnContinueClick();
    popup->OnContinueClick();
    popup->OnAdsRewarded();
    // The fraction is dropped, not rounded: 7.9 pays 7. The second continue and the ad reward that
    // comes after it leave the balance there.
    EXPECT_DOUBLE_EQ(Cash::Value(), before + 7);
    // The paid reward may fly over the popup while it is open, and no longer once it has gone.
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    EXPECT_TRUE(collecting->AllowPopupCollect());
    RunSeconds(4);
    EXPECT_FALSE(popup && popup->GetNode().IsActive());
    EXPECT_FALSE(collecting->AllowPopupCollect());
    // The reward counts up in its short number text.
    const Ref<CompleteLevelPopup> large = CompleteLevelPopup::Show(5, 12345.6f);
    const Ref<Label> amount = large->GetNode().FindDescendant("Amount")->Get<Label>();
    // The count starts from zero, so one frame in the text is still "+0". By 2.5 s later it has
    // reached 12345.6, written short as "+12K".
    RunFrames(1);
    EXPECT_EQ(amount->Text(), "+0");
    RunSeconds(2.5f);
    EXPECT_EQ(amount->Text(), "+12K");
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
}

TEST(WaterSortComplete, TheTokenPopupPaysItsDrawOnceAndAMissingLevelOrCurrencyPaysNothing) {
    const Ref<zelto::Currency> token = zelto::UserCurrency::Get(kLevelTokenId);
    ASSERT_TRUE(token);
    const double before = token->Value();
    const Ref<CompleteLevel2Popup> popup = CompleteLevel2Popup::Show(5);
    EXPECT_EQ(popup->RewardId(), kLevelTokenId);
    RunSeconds(1);
    popup->OnHomeClick();
    popup->OnContinueClick();
    // The popup draws its own amount, so the test asks for it instead of fixing a number. Home and
    // continue were both clicked, yet the balance rises by one draw only.
    const int drawn = popup->RewardAmount();
    EXPECT_DOUBLE_EQ(token->Value(), before + drawn);
    // As with the combo's reward, the paid tokens may fly over the popup while it is open, and not once it has gone.
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    EXPECT_TRUE(collecting->AllowPopupCollect());
    RunSeconds(3);
    EXPECT_FALSE(popup && popup->GetNode().IsActive());
    EXPECT_FALSE(collecting->AllowPopupCollect());
    // A level whose own reward names no currency: nothing is paid, and the popup still moves on.
    WaterSortConfig& config = *WaterSortConfig::Ins();
    // A copy, so that the new reward does not change level 5 itself. Its id is one past the level
    // count, which keeps it clear of the existing levels, and overrideReward makes the popup take
    // the level's own reward.
    auto odd = std::make_shared<LevelDetailConfig>(*config.FindLevel(5));
    odd->id = config.TotalLevels() + 1;
    odd->overrideReward = true;
    odd->decoReward.contentId = 12345;
    config.levelConfigs.push_back(odd);
    // Adding to the list is not enough for a lookup by id; the dictionary has to be rebuilt before
    // Show can find the new level.
    config.RebuildLevelDictionary();
    const Ref<CompleteLevel2Popup> unpaid = CompleteLevel2Popup::Show(odd->id);
    EXPECT_EQ(unpaid->RewardId(), 12345);
    RunSeconds(1);
    unpaid->OnContinueClick();
    RunSeconds(3);
    EXPECT_FALSE(unpaid && unpaid->GetNode().IsActive());
    // A level without a configuration closes the popup at once.
    const Ref<CompleteLevel2Popup> missing = CompleteLevel2Popup::Show(99999);
    RunSeconds(1);
    EXPECT_FALSE(missing && missing->GetNode().IsActive());
    // Still the balance after the first payment, so neither the unknown currency nor the missing
    // level changed it.
    EXPECT_DOUBLE_EQ(token->Value(), before + drawn);
}

TEST(WaterSortLadderView, TheRowFliesInForAStartAndUpForAWin) {
    Build("GameModeController: {mode: WaterSort}");
    const Ref<StreakViewController> view = Build(R"(
use: kit/canvas
CoreKavo.StreakViewController:
  moneyTier: "@Row"
  centerPoint: "@Centre"
  inGamePoint: "@InGame"
  completePoint: "@Complete"
children:
  - {name: Centre}
  - {name: InGame, at: [0, 600]}
  - {name: Complete, at: [0, 300]}
  - {name: Row, use: app/features/streak/row}
)")
                                               ->Get<StreakViewController>();
    Feature::Streak::StreakGameSession::StartMode(0);
    // One counter serves every animation in the test and goes up by one per follow-up, so each
    // expected value also shows that no earlier callback ran twice.
    int done = 0;
    const Tween show = view->DoShowStreakTierAnimation({App, [&] { ++done; }});
    EXPECT_NEAR(show.Duration(), 2.7f, 0.01f);
    RunSeconds(3);
    EXPECT_EQ(done, 1);
    const Tween win = view->DoCompleteStreakTierAnimation({App, [&] { ++done; }});
    EXPECT_NEAR(win.Duration(), 2.5f, 0.01f);
    RunSeconds(3);
    EXPECT_EQ(done, 2);
    // Past the tier's last rung there is no row to fly: the follow-up runs at once.
    Feature::Streak::StreakGameSession::currentStreak = 99;
    // No time passes between this call and its check, so the callback has to run inside the call
    // itself. The fail animation below behaves the same way.
    view->DoCompleteStreakTierAnimation({App, [&] { ++done; }});
    EXPECT_EQ(done, 3);
    view->DoFailStreakTierAnimation(Vec3{0, 0, 0}, {App, [&] { ++done; }});
    EXPECT_EQ(done, 4);

    // A lost run after two won levels: to the fail point, turned to the safe rung's money, then to its ladder row.
    Feature::Streak::StreakGameSession::currentStreak = 2;
    const Tween lost = view->DoFailStreakTierAnimation(Vec3{0, 100, 0}, {App, [&] { ++done; }});
    // Without an overlay to darken first: 1 s there, 0.2 s, two 0.15 s pulses and 1 s to the row.
    EXPECT_NEAR(lost.Duration(), 2.5f, 0.01f);
    RunSeconds(2.6f);
    EXPECT_EQ(done, 5);
    EXPECT_FALSE(view->GetNode().FindDescendant("Row")->IsActiveSelf()) << "the row leaves with its last move";
    // The form without a point makes no flight: its tween has no length, but the follow-up still
    // runs, here within two frames.
    const Tween placed = view->DoFailStreakTierAnimation({App, [&] { ++done; }});
    EXPECT_NEAR(placed.Duration(), 0, 0.01f);
    RunFrames(2);
    EXPECT_EQ(done, 6);
}

TEST(WaterSortLadderView, TheHostNamesASafeRungOnceTheRowHasPulsed) {
    Build("GameModeController: {mode: WaterSort}");
    const Ref<StreakViewController> view = Build(R"(
use: kit/canvas
CoreKavo.StreakViewController: {moneyTier: "@Row", centerPoint: "@Centre", inGamePoint: "@InGame"}
children:
  - {name: Centre}
  - {name: InGame, at: [0, 600]}
  - {name: Row, use: app/features/streak/row}
)")
                                               ->Get<StreakViewController>();
    Feature::Streak::StreakGameSession::StartMode(0);
    // The free ladder's third rung is its first safe one. The timeline runs eased in: the row's effect comes at about
    // 0.7 s, the end of its pulse at about 1.2 s.
    Feature::Streak::StreakGameSession::currentStreak = 2;
    view->DoShowStreakTierAnimation({});
    // 0.9 s lies between the row's effect and the end of its pulse, and the next check at 1.5 s
    // lies after both. Changing the timeline's lengths or easing moves these windows.
    RunSeconds(0.9f);
    EXPECT_EQ(WaterSortSound::PlayingOneShots(), 0) << "not while the row still pulses";
    RunSeconds(0.6f);
    EXPECT_EQ(WaterSortSound::PlayingOneShots(), 1);
    RunSeconds(2);
}

TEST(WaterSortLadderView, TheRowLandsOnItsPointWhenTheScreensScaleWhileItFlies) {
    Build("GameModeController: {mode: WaterSort}");
    const Ref<Node> screens = Build(R"(
use: kit/canvas
children:
  - name: StreakView
    CoreKavo.StreakViewController: {moneyTier: "@Row", centerPoint: "@Centre", inGamePoint: "@InGame",
                                    completePoint: "@Complete", failPoint: "@Fail"}
    children:
      - {name: Centre}
      - {name: InGame, at: [0, 600]}
      - {name: Complete, at: [0, 300]}
      - {name: Fail, at: [0, -400]}
      - {name: Row, use: app/features/streak/row}
)");
    StreakViewController& view = *screens->FindDescendant("StreakView")->Get<StreakViewController>();
    Node& row = *screens->FindDescendant("Row");
    // Looks the point up at each call, because its world position changes with every shift; a
    // value kept from before the flight would be out of date.
    const auto at = [&](const char* point) { return screens->FindDescendant(point)->Position(); };
    Feature::Streak::StreakGameSession::StartMode(0);

    // The banner's coming and going scales and moves the screens' canvas in the middle of each flight.
    const auto shift = [&](float scale, float y) {
        // The points and the row are all children of this node, so they move together. With scale
        // 0.9 and y 40, the in-game point at 600 comes to 0.9 * 600 + 40 = 580 in the parent's
        // space. A row still heading for the old world position would miss it.
        view.GetNode().SetLocalScale(scale);
        view.GetNode().SetLocalPosition({0, y, 0});
    };
    view.DoShowStreakTierAnimation({});
    RunSeconds(0.5f);
    shift(0.9f, 40);
    RunSeconds(2.5f);
    EXPECT_NEAR(glm::distance(row.Position(), at("InGame")), 0, 0.01f) << "the start's row meets the in-game row";

    view.DoCompleteStreakTierAnimation({});
    RunSeconds(0.3f);
    // Undoes the first shift during the 2.5 s win flight, so the row is tested with its target
    // moving the other way as well.
    shift(1, 0);
    RunSeconds(2.5f);
    EXPECT_NEAR(glm::distance(row.Position(), at("Complete")), 0, 0.01f);

    Feature::Streak::StreakGameSession::currentStreak = 2;
    // The row is compared with the fail point straight away, with no time run, since this form
    // places it at once.
    view.DoFailStreakTierAnimation({});
    EXPECT_NEAR(glm::distance(row.Position(), at("Fail")), 0, 0.01f);
}

} // namespace
} // namespace CoreKavo
