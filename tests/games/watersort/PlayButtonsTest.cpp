// The play buttons and their labels on the mode's screens, and the native-ad slots of the fail, menu, level-play and
// water-streak popups: shown when the popup has shown, collapsed as it hides.
#include <functional>

#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/SettingDialog.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/views/Popups.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/screens/PlayButtons.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Gives the first level past the tutorial group that has this difficulty, skipping null entries,
// or -1 when the shipped configuration has none. Searching for it keeps the test free of fixed
// level numbers.
int LevelOfDifficulty(Difficulty difficulty) {
    for (const auto& level : WaterSortConfig::Ins()->levelConfigs) {
        if (level && level->id > WaterSortConfig::Ins()->levelTutGroup && level->difficulty == difficulty) {
            return level->id;
        }
    }
    return -1;
}

TEST(WaterSortPlayButtons, EveryLabelFollowsTheSavedLevelAndTheMarkItsDifficulty) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Main, CoreKavo.UIWaterSortMainPlayButton: {levelText: "@Main/Text"}, children: [{name: Text, use: kit/text}]}
  - {name: Lobby, CoreKavo.UIPlayButton: {levelText: "@Lobby/Text"}, children: [{name: Text, use: kit/text}]}
  - {name: Streak, Button: {}, CoreKavo.ButtonPlayWaterSort: {levelStatId: 2044661672, txtLevel: "@Streak/Text"},
     children: [{name: Text, use: kit/text}]}
  - name: Open
    Button: {}
    CoreKavo.UIOpenLevelPlayButton:
      items: [{difficulty: Hard, gameObject: "@Open/Hard"}, {difficulty: Normal, gameObject: "@Open/Normal"},
              {difficulty: Hard, gameObject: "@Open/Second"}]
    children: [{name: Hard}, {name: Normal}, {name: Second}]
)");
    const auto text = [&](const char* name) {
        return root->FindDescendant(name)->FindChild("Text")->Get<Label>()->Text();
    };
    const auto shown = [&](const char* name) { return root->FindDescendant("Open")->FindChild(name)->IsActiveSelf(); };
    const int tutorial = WaterSortConfig::Ins()->levelTutGroup;
    const int hard = LevelOfDifficulty(Difficulty::Hard);
    const int normal = LevelOfDifficulty(Difficulty::Normal);
    ASSERT_GT(hard, 0);
    ASSERT_GT(normal, 0);

    UserProperty::LevelWS.Set(2);
    // Saved level 2 still lies in the tutorial group, and the whole group is shown as "Level 1".
    for (const char* name : {"Main", "Lobby", "Streak"}) EXPECT_EQ(text(name), "Level 1") << name;
    UserProperty::LevelWS.Set(hard);
    // Numbering goes on after the group: the first level past it, tutorial + 1, reads "Level 2".
    const std::string label = "Level " + std::to_string(hard - tutorial + 1);
    for (const char* name : {"Main", "Lobby", "Streak"}) EXPECT_EQ(text(name), label) << name << " follows at once";

    const Ref<UIOpenLevelPlayButton> open = root->FindDescendant("Open")->Get<UIOpenLevelPlayButton>();
    // Unlike the labels, which follow the saved level by themselves, the marks are brought up to
    // date by this call.
    open->Refresh();
    EXPECT_TRUE(shown("Hard"));
    EXPECT_FALSE(shown("Normal"));
    EXPECT_FALSE(shown("Second")) << "the first item of the difficulty only";
    UserProperty::LevelWS.Set(normal);
    open->Refresh();
    EXPECT_FALSE(shown("Hard"));
    EXPECT_TRUE(shown("Normal"));
    UserProperty::LevelWS.Set(100000);
    open->Refresh();
    EXPECT_FALSE(shown("Hard") || shown("Normal") || shown("Second")) << "a level with no configuration marks none";
    // Puts the saved level back to the start, so that the value without a configuration isn't left
    // behind.
    UserProperty::LevelWS.Set(1);
}

TEST(WaterSortPlayButtons, TheIdlePunchWaitsItsTurnAndADisabledButtonNeverPunches) {
    const Ref<Node> button = Build(R"(
Button: {}
CoreKavo.UIPlayGameButton: {loopDelayRange: [0.2, 0.2], duration: 1, punchScale: [0.4, 0.2, 0]}
)");
    const Ref<UIPlayGameButton> play = button->Get<UIPlayGameButton>();
    // Equal ends of the range make the wait exactly 0.2 s. The punch then runs from 0.2 to 1.2 s:
    // 0.1 s falls in the wait and 0.4 s in the punch.
    RunSeconds(0.1f);
    EXPECT_TRUE(play->IsIdling());
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    RunSeconds(0.3f);
    EXPECT_NE(button->LocalScale(), Vec3(1)) << "punching";
    // Disabled in the wait after the first punch: the scale stays where it is.
    RunSeconds(0.85f);
    button->SetActive(false);
    EXPECT_FALSE(play->IsIdling());
    const Vec3 rest = button->LocalScale();
    EXPECT_NEAR(rest.x, 1, 0.001f);
    // Longer than a wait and a punch together, 1.2 s, so a loop that went on behind the disabled
    // button would have moved the scale by now.
    RunSeconds(1.5f);
    EXPECT_EQ(button->LocalScale(), rest);
    button->SetActive(true);
    EXPECT_TRUE(play->IsIdling()) << "a fresh wait";
    int plays = 0;
    play->onPlay.Add(App, [&plays] { ++plays; });
    play->onPlay();
    EXPECT_EQ(plays, 1);
}

TEST(WaterSortPlayButtons, TheMainMenuButtonOpensTheHubSettingsOrTheWaterStreaksMenu) {
    const Ref<Node> button = Build("{Button: {}, CoreKavo.ButtonSettingMain: {}}");
    button->Get<ButtonSettingMain>()->OnButtonClicked();
    RunSeconds(0.5f);
    EXPECT_TRUE(SettingDialog::Ins()) << "no water streak here: the hub's settings";
    Popups::HideAll();
    // Gives the dialog time to go away; the check in the second half that no hub settings exist
    // would otherwise see this one.
    RunSeconds(1);

    Finish(Scenes::Load("WaterSortStreak"));
    RunFrames(2);
    // The second half rests on the scene running with its water streak switched on, so the test
    // stops here if it isn't.
    ASSERT_TRUE(WaterSortManager::Ins() && WaterSortManager::Ins()->useCustomWaterStreak);
    const Ref<Node> streak = Build("{Button: {}, CoreKavo.ButtonSettingMain: {}}");
    streak->Get<ButtonSettingMain>()->OnButtonClicked();
    RunSeconds(0.5f);
    EXPECT_FALSE(SettingDialog::Ins());
    EXPECT_EQ(Popups::LastShownName(), "WS_MenuMainPopup");
}

TEST(WaterSortNativeSlots, InALayoutTheSlotTakesItsRoomWhenShownAndNoneWhenHidden) {
    const Ref<Node> column = Build(R"(
size: [1000, 1200]
VerticalLayout: {spacing: 0, controlWidth: false, controlHeight: true}
children:
  - {name: Ad, use: games/watersort/ads/native-slot}
  - {name: Below, size: [200, 100], LayoutElement: {minHeight: 100}}
)");
    const Ref<AdsNativeHandler> slot = column->FindChild("Ad")->Get<AdsNativeHandler>();
    const Ref<LayoutElement> element = column->FindChild("Ad")->Get<LayoutElement>();
    const Vec2 size = AdsExtConfig::Ins()->GetNativeSize(slot->AdsType);
    const auto gap = [&] {
        // The layout has to be rebuilt before measuring, or the positions would still be those
        // from before the slot changed.
        Layout::RebuildNow(*column);
        return column->FindChild("Ad")->Position().y - column->FindChild("Below")->Position().y;
    };
    slot->Hide();
    EXPECT_EQ(element->MinHeight(), 0.0f);
    const float collapsed = gap();
    slot->Show();
    RunSeconds(0.7f);
    ASSERT_TRUE(slot->IsAdRevealed());
    EXPECT_EQ(element->MinWidth(), size.x);
    EXPECT_EQ(element->MinHeight(), size.y);
    // Distances run between centres. With a slot 200 high, the distance from its centre to that of
    // the neighbour below grows from 50 to 150, which is half the slot's height.
    EXPECT_NEAR(gap() - collapsed, size.y / 2, 0.5f) << "the slot's half-height pushes its neighbour down";
    slot->Hide();
    EXPECT_EQ(element->MinHeight(), 0.0f);
    EXPECT_NEAR(gap(), collapsed, 0.5f);
}

TEST(WaterSortNativeSlots, EachPopupRevealsItsSlotOnceShownAndCollapsesItAsItHides) {
    const std::vector<std::pair<const char*, std::function<Ref<zelto::BasePopup>()>>> popups = {
        {"menu", [] { return MenuIngamePopup::Show(); }},
        {"fail", [] { return FailedLevelPopup::Show(); }},
        {"level play", [] { return LevelPlayPopup::Show(); }},
        {"water streak", [] { return WaterStreakPopup::Show({.isWin = true, .showPopup = false, .streak = 0}); }},
    };
    // The four popups share one check through their base type, so a new popup with a slot needs
    // just one more row in the list.
    for (const auto& [name, show] : popups) {
        const Ref<zelto::BasePopup> popup = show();
        ASSERT_TRUE(popup) << name;
        const Ref<AdsNativeHandler> slot = popup->GetNode().FindDescendant("NativeAd")->Get<AdsNativeHandler>();
        ASSERT_TRUE(slot) << name;
        EXPECT_FALSE(slot->IsAdRevealed()) << name;
        RunSeconds(1.5f);
        EXPECT_TRUE(slot->IsAdRevealed()) << name;
        EXPECT_EQ(slot->GetNode().Size(), AdsExtConfig::Ins()->GetNativeSize(slot->AdsType)) << name;
        popup->Hide();
        RunFrames(1);
        // The hide may already have destroyed the slot, so the reference is tested before it is
        // used; a slot that is gone counts as collapsed.
        EXPECT_FALSE(slot && slot->IsAdRevealed()) << name;
        // Lets the popup finish hiding before the next one opens.
        RunSeconds(1);
    }
}

TEST(WaterSortNativeSlots, TheWaterStreaksFailPopupHoldsTheNetworksAdWhileShown) {
    const Ref<FailedLevelWSPopup> popup = FailedLevelWSPopup::Show({}, {});
    const Ref<Node> holder = popup->GetNode().FindDescendant("ImmersiveAd");
    ASSERT_TRUE(holder);
    // The holder starts inactive, so the network's ad doesn't appear over a popup that is still
    // coming in.
    EXPECT_FALSE(holder->IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(holder->IsActiveSelf());
    popup->Hide();
    RunSeconds(1);
    EXPECT_FALSE(holder && holder->IsActiveSelf());
}

TEST(WaterSortNativeSlots, TheLevelPlayPopupClosesWithItsPlayWhileShownOnly) {
    const Ref<LevelPlayPopup> popup = LevelPlayPopup::Show();
    // The popup has to have finished showing before the play is raised, since the test is about a
    // play that comes while it is shown.
    RunSeconds(1);
    const Ref<UIPlayGameButton> play = popup->GetNode().FindDescendant("btnPlay")->Get<UIPlayGameButton>();
    ASSERT_TRUE(play);
    play->onPlay();
    RunSeconds(1);
    // Either outcome counts as closed: the popup is destroyed, or its node is still there but
    // inactive.
    EXPECT_FALSE(popup && popup->GetNode().IsActive());
}

} // namespace
} // namespace CoreKavo
