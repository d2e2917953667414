// The shells' loading popup, claim popup and the offer of a pending won level.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sound/MixerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/core/time/Time.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/popups/ContinueLastLevel.h"
#include "games/tilematch/popups/EndPopups.h"
#include "games/tilematch/popups/RatingPopup.h"
#include "games/tilematch/popups/SettingPopup.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/shell/CheckRating.h"
#include "games/tilematch/shell/GameUIManager.h"
#include "games/tilematch/shell/LoadingDecor.h"
#include "games/tilematch/shell/LoadingView.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/NameDump.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "platform/ads/immersive/Viewability.h"
#include "platform/device/Browser.h"
#include "tests/support/Harness.h"

namespace tilematch::shell {
namespace {

TEST(TileMatchLoading, EachPopupKeepsItsOwnTimeAndHidesItself) {
    int first = 0, second = 0;
    const Ref<MatchLoadingPopup> a = MatchLoadingPopup::Show(kMatch3Shell, 5, {App, [&] { ++first; }});
    RunSeconds(1);
    const Ref<MatchLoadingPopup> b = MatchLoadingPopup::Show(kMatch3Shell, 2, {App, [&] { ++second; }});
    EXPECT_EQ(MatchLoadingPopup::Ins(kMatch3Shell), a);
    EXPECT_FLOAT_EQ(a->Duration(), 5);
    EXPECT_FLOAT_EQ(b->Duration(), 2);
    // The background covers in-layout ads without hiding them while a popup shows.
    RunFrames(3);
    EXPECT_EQ(platform::Viewability::friendlyObstructions.size(), 2u);
    RunSeconds(2.6f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    RunSeconds(2.5f);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(MatchLoadingPopup::Ins(kMatch3Shell));
    EXPECT_EQ(Popups::VisibleCount(), 0);
    EXPECT_TRUE(platform::Viewability::friendlyObstructions.empty());

    int now = 0;
    EXPECT_FALSE(MatchLoadingPopup::Show(kZiriz2Shell, 0, {App, [&] { ++now; }}));
    EXPECT_EQ(now, 1);
}

TEST(TileMatchClaim, OneClaimPerPopupPaidAfterItsDelayEvenOnceHidden) {
    int plain = 0, ads = 0;
    const Ref<popups::ClaimRewardPopupBase> popup =
        popups::ShowClaimReward(kMatch3Shell, 1234567, "streak", {App, [&] { ++plain; }}, {App, [&] { ++ads; }});
    const Ref<Node> adButton = World::FindNode("claimAdsButton");
    const Ref<Node> plainButton = World::FindNode("claimButton");
    // The ad claim swells past its size and settles, and the plain one comes 2.1 s after the show.
    RunSeconds(0.85f);
    EXPECT_GT(adButton->LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(plainButton->LocalScale().x, 0);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(plainButton->LocalScale().x, 0);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(plainButton->LocalScale().x, 1);
    EXPECT_GE(adButton->LocalScale().x, 1);
    EXPECT_LE(adButton->LocalScale().x, 1.05f);
    const auto amount = [] { return World::FindNode("Price")->Child(1).Get<Label>()->Text(); };
    EXPECT_EQ(amount(), "$1,234,567");
    // The payout waits one coin flight and the collect delay, on the unscaled clock.
    const Match3::Match3GameConfig& config = *Match3::Match3GameConfig::Ins();
    EXPECT_FLOAT_EQ(popup->PayoutDelay(), config.starAnimSpeed + config.collectDelay);
    Time::SetScale(0);
    popup->ClaimAdsButtonClick();
    EXPECT_EQ(amount(), "$2,469,134");
    popup->ClaimButtonClick();
    RunFrames(2);
    EXPECT_GT(World::FindNode("Coins")->ChildCount(), 1);
    popup->Hide();
    RunSeconds(popup->PayoutDelay() - 0.1f);
    EXPECT_EQ(ads, 0);
    RunSeconds(0.2f);
    Time::SetScale(1);
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(plain, 0);
}

TEST(TileMatchLoadingView, TheBackdropFollowsTheCultureAndTheIndianListIsAskedFirst) {
    const std::vector<std::string> india{"hi-IN", "en-IN", "ja-JP"}, japan{"ja-JP"};
    const std::pair<const char*, int> cultures[] = {{"hi-IN", 1}, {"ja-JP", 1}, {"en-US", 0}, {"", 0}};
    for (const auto& [culture, background] : cultures) {
        EXPECT_EQ(BackgroundOfCulture(culture, india, japan), background) << culture;
    }
    EXPECT_EQ(BackgroundOfCulture("ja-JP", {"hi-IN"}, japan), 2);
}

TEST(TileMatchClaim, ShownAgainTheClaimsTakeNoPressUntilTheyStand) {
    const Ref<popups::ClaimRewardPopupBase> popup =
        popups::ShowClaimReward(kZiriz2Shell, 1000, "streak", {App, [] {}}, {App, [] {}});
    RunSeconds(3);
    popup->ShowClaimButtons();
    for (const char* name : {"claimButton", "claimAdsButton"}) {
        const Ref<Node> button = World::FindNode(name);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 0) << name;
        EXPECT_FALSE(button->Get<Control>()->Interactable()) << name;
    }
    RunSeconds(0.5f);
    for (const char* name : {"claimButton", "claimAdsButton"}) {
        const Ref<Node> button = World::FindNode(name);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1) << name;
        EXPECT_TRUE(button->Get<Control>()->Interactable()) << name;
    }
}

} // namespace
} // namespace tilematch::shell

namespace tilematch::popups {
namespace {

TEST(TileMatchSettings, InALevelTheyHoldItAndHomeAsksTheLevelsQuit) {
    int paused = 0, resumed = 0, quits = 0;
    const LevelPause level{{App, [&] { ++paused; }}, {App, [&] { ++resumed; }}, {App, [&] { ++quits; }}};
    Ref<SettingPopupBase> popup = ShowSetting(kMatch3Shell, true, level);
    RunSeconds(1);
    EXPECT_EQ(paused, 1);
    popup->HomeButtonClick();
    RunSeconds(1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Popups::VisibleCount(), 1);
    popup->BackButtonClick();
    popup->BackButtonClick();
    RunSeconds(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    // At home there is nothing to hold.
    popup = ShowSetting(kMatch3Shell, false, level);
    RunSeconds(1);
    popup->BackButtonClick();
    RunSeconds(1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
}

// A switch's cross fades over 0.2 s, and the switches are written from the crosses once it has; meanwhile the
// switch takes no tap. Both modes' popups are one design.
TEST(TileMatchSettings, ASwitchWritesOnceItsCrossHasFadedAndTakesNoTapMeanwhile) {
    for (const ShellMode* mode : {&kMatch3Shell, &kZiriz2Shell}) {
        zelto::UserData::SetSfxOn(true);
        zelto::UserData::SetMusicOn(true);
        zelto::UserData::SetHapticOn(true);
        const Ref<SettingPopupBase> popup = ShowSetting(*mode, false);
        RunSeconds(1);
        const auto cross = [](const char* name) { return World::FindNode(name)->Get<Image>()->GetColor().a; };
        EXPECT_EQ(cross("soundOff"), 0) << mode->word;
        const Ref<Button> sound = World::FindNode("soundButton")->Get<Button>();
        sound->Click();
        EXPECT_FALSE(sound->Interactable());
        RunSeconds(0.1f);
        EXPECT_TRUE(zelto::UserData::SfxOn());
        RunSeconds(0.2f);
        EXPECT_EQ(cross("soundOff"), 1);
        EXPECT_FALSE(zelto::UserData::SfxOn());
        EXPECT_TRUE(sound->Interactable());
        World::FindNode("vibrationButton")->Get<Button>()->Click();
        RunSeconds(0.3f);
        EXPECT_FALSE(zelto::UserData::HapticOn());
        EXPECT_FALSE(zelto::UserData::SfxOn());
        EXPECT_TRUE(zelto::UserData::MusicOn());

        // Asked again while it shows, the same popup takes the new flag.
        EXPECT_EQ(ShowSetting(*mode, true), popup);
        EXPECT_TRUE(popup->InGame());
        EXPECT_EQ(Popups::VisibleCount(), 1);

        // The copy button's label names what it copies, the id itself only on the clipboard; the privacy page opens.
        EXPECT_EQ(World::FindNode("PlayerId")->Get<Label>()->Text(), "Your player ID");
        World::FindNode("copyIdButton")->Get<Button>()->Click();
        EXPECT_EQ(Clipboard::Text(), UserProperty::UserId());
        std::vector<std::string> opened;
        platform::Browser::onOpen.Add(App, [&opened](const std::string& url) { opened.push_back(url); });
        World::FindNode("privacyButton")->Get<Button>()->Click();
        EXPECT_EQ(opened.size(), 1u);
        platform::Browser::onOpen.Remove(App);
        Popups::HideAll(Pace::Instant);
        RunSeconds(1);
    }
}

} // namespace
} // namespace tilematch::popups

namespace tilematch::popups {
namespace {

// Stars -> the store's review and the bonus chest; any rating closes the popup. Both modes' configurations hold a
// "rating" bonus.
TEST(TileMatchRating, FiveStarsLeadToTheStoreAndTheModesBonusAndAnyRatingCloses) {
    struct Case {
        const ShellMode* mode;
        int stars;
        bool store, chest;
    };
    for (const Case c : {Case{&kMatch3Shell, 4, false, false}, Case{&kMatch3Shell, 5, true, true},
                         Case{&kZiriz2Shell, 4, false, false}, Case{&kZiriz2Shell, 5, true, true}}) {
        Cash::SetValue(0);
        int opened = 0;
        platform::Browser::onOpen.Add(App, [&opened](const std::string&) { ++opened; });
        const Ref<RatingPopupBase> popup = c.mode->fork == streak::Fork::Triple
                                               ? Ref<RatingPopupBase>(Match3::RatingPopup::Show())
                                               : Ref<RatingPopupBase>(Ziriz2::RatingPopup::Show());
        RunSeconds(1);
        const Ref<RatingStars> stars = popup->GetNode().GetInChildren<RatingStars>();
        EXPECT_EQ(stars->CurrentRating(), 4);
        EXPECT_FALSE(popup->GetNode().FindDescendant("Star5")->FindChild("Fill")->IsActiveSelf());
        stars->OnStartSelect(c.stars);
        popup->GetNode().FindDescendant("Rate")->Get<Button>()->Click();
        RunSeconds(1);
        EXPECT_EQ(World::Find<RatingPopupBase>(), nullptr) << c.stars;
        EXPECT_EQ(Popups::VisibleCount() == 1 && Popups::LastShownName() == "Chest", c.chest) << c.mode->word;
        // Each mode's own chest: the pair's pays the bonus's Cash as it opens.
        const bool pair = c.mode->fork == streak::Fork::Pair;
        EXPECT_EQ(World::Find<Ziriz2::ChestPopup>() != nullptr, c.chest && pair) << c.mode->word;
        EXPECT_EQ(World::Find<Match3::ChestPopup>() != nullptr, c.chest && !pair) << c.mode->word;
        EXPECT_EQ(Cash::Value(), c.chest && pair ? 5000 : 0) << c.mode->word;
        // The pair mode opens the store's page; the triple mode's own review card is the platform's.
        if (c.mode->fork == streak::Fork::Pair) EXPECT_EQ(opened > 0, c.store);
        platform::Browser::onOpen.Remove(App);
        Popups::HideAll(Pace::Instant);
        RunSeconds(1);
    }
}

} // namespace
} // namespace tilematch::popups

namespace Match3 {
namespace {

TEST(TileMatchRating, AskedOnceAfterTheBarsFirstUpdateOnceTheNewLevelsAreDone) {
    // The checker starts before the home's updater.
    Build("Match3.CheckRating: {}");
    RunFrames(2);
    UserProperty::ProgressLevel.Set(2);
    Build("Match3.UserDataUpdateHandler: {}");
    RunFrames(2);
    tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)->UpdateUserData(true, 0);
    RunSeconds(2);
    EXPECT_EQ(UserProperty::IsRating(), 0);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    UserProperty::ProgressLevel.Set(8);
    CheckRating::CheckGameRating();
    RunSeconds(1);
    EXPECT_EQ(UserProperty::IsRating(), 1);
    EXPECT_EQ(Popups::LastShownName(), "Rating");
    Popups::HideAll();
    RunSeconds(1);
    CheckRating::CheckGameRating();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);
}

TEST(TileMatchRating, TheFirstUpdateAfterTheNewLevelsAsks) {
    Build("Match3.CheckRating: {}");
    UserProperty::ProgressLevel.Set(8);
    RunFrames(2);
    Build("Match3.UserDataUpdateHandler: {}");
    RunFrames(2);
    tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)->UpdateUserData(true, 0);
    RunSeconds(2);
    EXPECT_EQ(UserProperty::IsRating(), 1);
    EXPECT_EQ(Popups::VisibleCount(), 1);
}

} // namespace
} // namespace Match3

namespace Ziriz2 {
namespace {

// The pair mode's checker asks through its own popup, after its own bar's update.
TEST(TileMatchRating, ThePairModeAsksAfterItsBarsFirstUpdate) {
    Build("Ziriz2.CheckRating: {}");
    UserProperty::ProgressLevel.Set(8);
    RunFrames(2);
    Build("Ziriz2.UserDataUpdateHandler: {}");
    RunFrames(2);
    tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell)->UpdateUserData(true, 0);
    RunSeconds(2);
    EXPECT_EQ(UserProperty::IsRating(), 1);
    EXPECT_TRUE(World::Find<RatingPopup>());
}

TEST(TileMatchInternet, ThePairModeShowsOnePopupWhileOfflineAndTheTripleModeOnlyHidesIt) {
    Build("Match3.InternetHandler: {}");
    zelto::InternetConnectionWatcher::onNoConnection();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    Build("Ziriz2.InternetHandler: {}");
    zelto::InternetConnectionWatcher::onNoConnection();
    zelto::InternetConnectionWatcher::onNoConnection();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 1);
    EXPECT_EQ(Popups::LastShownName(), "Internet");
    zelto::InternetConnectionWatcher::onHaveConnection();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);
}

} // namespace
} // namespace Ziriz2

namespace tilematch::shell {
namespace {

float MusicVolume() {
    return zelto::Soundy::GetVolume(zelto::Soundy::MusicParam());
}

// The triple mode's scene's manager, with the tunes its scene names.
constexpr const char* kManager =
    "Match3.SoundManager: {bgMain: Match3Music/home, bgInGame: Match3Music/level, bgStreak: Match3Music/ladder}";

ModeSounds& SceneSounds(const std::string& manager = kManager) {
    Build(manager);
    return SoundsOf(kMatch3Shell);
}

TEST(TileMatchSounds, TunesSwitchByFadingTheMusicLevelAndTheLadderGivesWayToTheScreensTune) {
    ModeSounds& sounds = SceneSounds();
    sounds.PlayBGMusic(BgmKind::Main);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);
    const auto playing = [] { return Audio::Playing().size(); };
    const size_t before = playing();
    // The same tune again goes on as it was.
    sounds.PlayBGMusic(BgmKind::Main);
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);
    // Another fades out over half a second, then rises from silence over one.
    sounds.PlayBGMusic(BgmKind::Ingame);
    RunSeconds(0.4f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Main);
    EXPECT_LT(MusicVolume(), 0);
    RunSeconds(0.15f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Ingame);
    EXPECT_TRUE(sounds.GetBgmPlayer(BgmKind::Ingame));
    EXPECT_FALSE(sounds.GetBgmPlayer(BgmKind::Main));
    EXPECT_FALSE(sounds.GetBgmPlayer(BgmKind::None));
    EXPECT_LT(MusicVolume(), -60);
    EXPECT_EQ(playing(), before);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);
    // Off the home screen the ladder gives way to the level's tune; only the ladder's tune gives way.
    sounds.PlayStreakBGMusic();
    RunSeconds(0.6f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Streak);
    sounds.StopStreakBGMusic();
    RunSeconds(0.6f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Ingame);
    sounds.StopStreakBGMusic();
    RunSeconds(0.6f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Ingame);
    // With music switched off a tune still starts, silent.
    UserProperty::SetMusicOn(false);
    sounds.PlayBGMusic(BgmKind::Main);
    RunSeconds(2);
    EXPECT_EQ(sounds.Playing(), BgmKind::Main);
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOff);
    UserProperty::SetMusicOn(true);
    // Stopping fades out and gives the level back for the music played next elsewhere.
    sounds.StopBGMusic();
    RunSeconds(1.1f);
    EXPECT_EQ(sounds.Playing(), BgmKind::None);
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);
}

// A popup's named effect is the mode's: the next tune's start cuts it, as it cuts every effect of the mode.
TEST(TileMatchSounds, APopupsEffectIsCutByTheNextTune) {
    ModeSounds& sounds = SceneSounds();
    const auto sounding = [](std::string_view name) {
        return std::ranges::count_if(Audio::Playing(), [name](const Ref<Sound>& sound) {
            return sound->Clip().Id().ends_with("/" + std::string(name));
        });
    };
    ASSERT_GT(AudioClip::Find(kMatch3Shell.soundDatabase, "lose").Seconds(), 0.6f);
    PlayEffect(kMatch3Shell.soundDatabase, "lose");
    RunFrames(1);
    ASSERT_EQ(sounding("lose"), 1);
    sounds.PlayBGMusic(BgmKind::Main);
    RunSeconds(0.6f);
    EXPECT_EQ(sounding("lose"), 0);
}

TEST(TileMatchSounds, ClipsShareEightPlayersAndEachKeyIsHeldByItsOwnPlayback) {
    ModeSounds& sounds = SceneSounds();
    const AudioClip long_ = AudioClip::Find("MatchVoice/open_1");
    const AudioClip short_ = AudioClip::Find("MatchVoice/action_1_1");
    ASSERT_TRUE(long_ && short_);
    ASSERT_GT(long_.Seconds(), short_.Seconds() + 0.3f);
    // A missing clip calls back at once.
    int done = 0;
    sounds.PlayAudioClipOneShot(AudioClip(), {App, [&] { ++done; }});
    EXPECT_EQ(done, 1);
    // A ninth clip takes over the player longest in line.
    for (int i = 0; i < ModeSounds::PoolSize + 1; ++i) sounds.PlayAudioClipOneShot(long_, {App, [&] { ++done; }});
    EXPECT_EQ(sounds.ActivePoolClips(), ModeSounds::PoolSize);
    EXPECT_EQ(Audio::Playing().size(), static_cast<size_t>(ModeSounds::PoolSize));
    RunSeconds(long_.Seconds() + 0.1f);
    EXPECT_EQ(done, 1 + ModeSounds::PoolSize + 1);
    EXPECT_EQ(sounds.ActivePoolClips(), 0);

    // The second clip under a key cuts the first; the first's end leaves the key to the second.
    sounds.PlayAudioClipOneShot(short_, "line");
    RunSeconds(0.1f);
    sounds.PlayAudioClipOneShot(long_, "line");
    RunFrames(2);
    EXPECT_EQ(Audio::Playing().size(), 1u);
    RunSeconds(short_.Seconds());
    sounds.StopAudioClipSfx({"line", "none"});
    RunFrames(2);
    EXPECT_TRUE(Audio::Playing().empty());

    // The clip tune fades the old clip out, then the new one in.
    sounds.PlayAudioClipBgm(long_, 0.5f);
    RunSeconds(1.1f);
    EXPECT_TRUE(sounds.IsClipBgmPlaying());
    sounds.PlayAudioClipBgm(short_, 0.5f);
    RunSeconds(0.6f);
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_EQ(Audio::Playing().front()->Clip(), short_);
    sounds.StopAudioClipBgm(0.3f);
    RunSeconds(0.4f);
    EXPECT_FALSE(sounds.IsClipBgmPlaying());
    RunFrames(2);
    EXPECT_TRUE(Audio::Playing().empty());
}

// The sounds live with the mode's scene: without it nothing plays, a newer manager takes the older one's place and its
// music, and a manager that goes mid-fade gives the music level back for what plays next elsewhere.
TEST(TileMatchSounds, TheScenesManagerOwnsTheSoundsAndLeavesTheMusicLevelWhole) {
    const AudioClip clip = AudioClip::Find("MatchVoice/open_1");
    ASSERT_TRUE(clip);
    int done = 0;
    SoundsOf(kMatch3Shell).PlayBGMusic(BgmKind::Main);
    SoundsOf(kMatch3Shell).PlayAudioClipOneShot(clip, "line");
    SoundsOf(kMatch3Shell).PlayAudioClipOneShot(clip, {App, [&] { ++done; }});
    RunFrames(2);
    EXPECT_TRUE(Audio::Playing().empty());
    EXPECT_EQ(SoundsOf(kMatch3Shell).Playing(), BgmKind::None);
    EXPECT_EQ(done, 1);

    // A pool of the size the scene names: a third clip takes over the first player.
    const Ref<Node> first = Build("Match3.SoundManager: {bgMain: Match3Music/home, poolSize: 2}");
    ModeSounds& sounds = SoundsOf(kMatch3Shell);
    for (int i = 0; i < 3; ++i) sounds.PlayAudioClipOneShot(clip, Callback<>());
    EXPECT_EQ(sounds.ActivePoolClips(), 2);
    sounds.PlayBGMusic(BgmKind::Main);
    RunSeconds(1.1f);
    EXPECT_EQ(sounds.Playing(), BgmKind::Main);

    // The newer manager stands in its place; the older went with its tune and clips.
    const Ref<Node> second = Build(kManager);
    RunFrames(2);
    EXPECT_FALSE(first->Get<SoundManager>());
    EXPECT_EQ(SoundManager::Ins(kMatch3Shell), second->Get<SoundManager>().Get());
    EXPECT_TRUE(Audio::Playing().empty());
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);

    // Gone in the middle of the fade out, it leaves the level where the player's switch puts it.
    SoundsOf(kMatch3Shell).PlayBGMusic(BgmKind::Ingame);
    RunSeconds(1.1f);
    SoundsOf(kMatch3Shell).StopBGMusic();
    RunSeconds(0.5f);
    EXPECT_LT(MusicVolume(), 0);
    second->Destroy();
    RunFrames(2);
    EXPECT_FALSE(SoundManager::Ins(kMatch3Shell));
    EXPECT_FLOAT_EQ(MusicVolume(), MixerController::SoundOn);
    EXPECT_TRUE(Audio::Playing().empty());
}

} // namespace
} // namespace tilematch::shell

namespace Match3 {
namespace {

TEST(TileMatchSounds, TheBackgroundHoldsTheSoundsAndTheReturnLetsThemGoOn) {
    Build("Match3.CheckApplication: {}");
    RunFrames(2);
    const Ref<Sound> line = Audio::Play("MatchVoice", "open_1");
    ASSERT_TRUE(line);
    World::NotifyPause(true);
    RunSeconds(5);
    EXPECT_TRUE(line);
    World::NotifyPause(false);
    RunSeconds(10);
    EXPECT_FALSE(line);
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

TEST(TileMatchLastLevel, APendingWinIsOfferedOnceThenTakenOrLetGo) {
    const Ref<UserBackupSaveData> backup = UserBackupSaveData::Ins();
    EXPECT_FALSE(backup->HaveLevelCompleted());
    backup->AddLevelCompleted(6, 1);
    backup->AddLevelCompleted(7, 3);
    ASSERT_TRUE(backup->HaveLevelCompleted());
    EXPECT_EQ(backup->lastLevelCompleted->level, 7);

    for (const bool take : {true, false}) {
        // The claim of the last round let the level go.
        backup->AddLevelCompleted(7, 3);
        std::vector<bool> heard;
        const Ref<ContinueLastLevelPopup> popup =
            ContinueLastLevelPopup::Show({App, [&](bool v) { heard.push_back(v); }});
        RunSeconds(1);
        EXPECT_EQ(popup->levelText->Text(), "Continue Level 7");
        EXPECT_EQ(popup->starText->Text(), "3");
        (take ? popup->continueButton : popup->quitButton)->Click();
        // A second tap while it hides is not heard.
        (take ? popup->continueButton : popup->quitButton)->Click();
        RunSeconds(1);
        EXPECT_EQ(heard, std::vector<bool>{take});
        // Taken, the level's reward pays it, and the claim there lets it go; let go, nothing of it is left.
        EXPECT_EQ(Popups::LastShownName(), take ? "LevelReward" : "ContinueLastLevelPopup");
        EXPECT_EQ(backup->HaveLevelCompleted(), take);
        if (take) {
            const Ref<LevelRewardPopup> reward = Popups::Top()->Get<LevelRewardPopup>();
            ASSERT_TRUE(reward);
            reward->ClaimButtonClick();
            EXPECT_FALSE(backup->HaveLevelCompleted());
        }
        Popups::HideAll(Pace::Instant);
        RunFrames(2);
    }
}

} // namespace
} // namespace Match3

namespace tilematch::shell {
namespace {

// The popup that waits out a purchase shows once however often it is asked for, and a second dismissal does nothing.
TEST(TileMatchWaiting, OnePopupAtATime) {
    for (const ShellMode* mode : {&kMatch3Shell, &kZiriz2Shell}) {
        const Ref<WaitingPopupBase> first = WaitingPopupBase::Show(*mode);
        ASSERT_TRUE(first);
        EXPECT_EQ(WaitingPopupBase::Show(*mode), first);
        RunSeconds(0.5f);
        EXPECT_EQ(Popups::LastShownName(), mode->fork == streak::Fork::Triple ? "Waiting_Match3" : "Waiting");
        WaitingPopupBase::Dismiss(*mode);
        WaitingPopupBase::Dismiss(*mode);
        RunSeconds(1);
        EXPECT_FALSE(WaitingPopupBase::Ins(*mode));
        EXPECT_FALSE(Popups::AnyVisible());
    }
}

// The loading screen's decorations: the word stands with its dots typing, a tip's hand rests on its own booster, and a
// tile along the bar fades in once the bar nears it.
TEST(TileMatchLoadingDecor, TheWordTypesItsDotsAndTheTipPointsAtItsBooster) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: Word, use: kit/caption-text, size: [600, 60], text: "", Match3.UITextLoading: {loadingString: "Loading"}}
  - name: Tips
    active: false
    Match3.UILoadingTutorial: {hand: "@Hand", instText: "@Line", boosters: ["@A", "@B", "@C"],
                               instructions: ["first", "second", "third"]}
    children:
      - {name: A, size: [10, 10], at: [-200, 0]}
      - {name: B, size: [10, 10], at: [0, 0]}
      - {name: C, size: [10, 10], at: [200, 0]}
      - {name: Hand, size: [10, 10], at: [0, -300]}
      - {name: Line, use: kit/caption-text, size: [600, 60], text: ""})");
    RunFrames(1);
    EXPECT_EQ(root->FindDescendant("Word")->Get<Label>()->Text(), "Loading  . . .");
    for (int shown = 0; shown < 6; ++shown) {
        root->FindDescendant("Tips")->SetActive(true);
        const std::string line = root->FindDescendant("Line")->Get<Label>()->Text();
        const std::string booster = line == "first" ? "A" : line == "second" ? "B" : "C";
        ASSERT_TRUE(line == "first" || line == "second" || line == "third") << line;
        EXPECT_NEAR(root->FindDescendant("Hand")->Position().x, root->FindDescendant(booster)->Position().x, 0.01f);
        root->FindDescendant("Tips")->SetActive(false);
    }
    // A flower halfway along a 5-second bar starts its fade 1.5 seconds in; the first ones start at once.
    const std::tuple<float, float, float> delays[] = {{0.5f, 5, 1.5f}, {0, 5, 0}, {1, 3, 2}};
    for (const auto& [place, loading, delay] : delays) {
        EXPECT_FLOAT_EQ(LoadingFlowerBase::FadeDelay(place, loading), delay) << place << " " << loading;
    }
}

// Each return to the main menu fades the screen in and out behind the logo, then lets it go.
TEST(TileMatchLoadingDecor, TheMainMenuFadeCoversAndClears) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - name: Overlay
    Match3.LoadingFadeControl: {container: "@Overlay/Box", logoNode: "@Logo", fade: "@Fade", fadeInDuration: 0.5,
                                fadeOutDuration: 0.5}
    children:
      - name: Box
        children:
          - {name: Fade, size: [100, 100], Image: {color: "#00000000"}}
          - {name: Logo, size: [10, 10]})");
    const Ref<Node> box = root->FindDescendant("Box");
    const Ref<Node> fade = root->FindDescendant("Fade");
    EXPECT_FALSE(box->IsActiveSelf());
    GameEventBus::Send("GoToMain");
    EXPECT_TRUE(box->IsActiveSelf() && fade->IsActiveSelf());
    RunSeconds(1.3f);
    EXPECT_GT(fade->Get<Image>()->GetColor().a, 0.9f);
    RunSeconds(0.2f);
    EXPECT_FALSE(root->FindDescendant("Logo")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(fade->IsActiveSelf() || box->IsActiveSelf());
    EXPECT_FALSE(LoadingFadeControl::FadeHideHandle);
}

// The boot's hand-over fades in 0.1 s on, sends the main menu once the 2 s fade-in and its 0.2 s pause are over, and
// switches itself off 2 s later; a player past the first levels stays on the main menu. Without its overlay it
// fades nothing and sends nothing.
TEST(TileMatchLoadingDecor, TheBootFadeHandsOverToTheMainMenu) {
    UserProperty::ProgressLevel.Set(20);
    const Ref<Node> node = Build("Match3.FadeLoadingControl: {overlay: kit/glow}");
    const Ref<Node> bare = Build("Match3.FadeLoadingControl: {}");
    int mains = 0;
    GameEventBus::On("GoToMain").Add(node.Get(), [&mains] { ++mains; });
    RunFrames(1);
    GameEventBus::Send("ChangeToMain");
    RunSeconds(2.25f);
    EXPECT_EQ(mains, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(mains, 1);
    EXPECT_TRUE(node->IsActiveSelf());
    RunSeconds(1.9f);
    EXPECT_TRUE(node->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(node->IsActiveSelf());
    EXPECT_EQ(mains, 1);
    EXPECT_TRUE(bare->IsActiveSelf());
    EXPECT_FALSE(Match3::Match3SaveData::Ins()->inGameOnExit);
}

// Coins fly from the middle of the master canvas to the coin counter, 10 to 20 of them, and are gone once they land;
// without a counter none fly.
TEST(TileMatchCoinFlight, TenToTwentyCoinsFlyToTheCounterAndLand) {
    const Ref<Node> root = Build(R"(
name: Canvas - MasterCanvas
Canvas: {}
children:
  - {name: "UICurrency - Coin", size: [200, 80], at: [300, 800], zelto.UICurrency: {currencyId: 1002}})");
    const auto flying = [&] {
        int count = 0;
        for (const Ref<Node>& child : root->Children()) count += child->Name() == "CoinAnim";
        return count;
    };
    const std::tuple<int, int> counts[] = {{3, 10}, {15, 15}, {35, 20}};
    for (const auto& [earned, coins] : counts) {
        Match3::GameUIManager::PlayReceiveCoinAnim(earned, 0.3f);
        RunFrames(1);
        EXPECT_EQ(flying(), coins) << earned;
        RunSeconds(1);
        EXPECT_EQ(flying(), 0) << earned;
    }
    root->FindDescendant("UICurrency - Coin")->Destroy();
    RunFrames(1);
    Ziriz2::GameUIManager::PlayReceiveCoinAnim(5, 0.3f);
    RunFrames(1);
    EXPECT_EQ(flying(), 0);
}

// The designers' name dump copies its nodes' names, one a line, and does nothing while switched off.
TEST(TileMatchNameDump, CopiesTheNamesOneALineOnlyWhenOn) {
    Clipboard::SetText("before");
    Build(R"(
Ziriz2.NameDump: {objects: ["@Leaf", "@Stone"]}
children: [{name: Leaf}, {name: Stone}])");
    RunFrames(1);
    EXPECT_EQ(Clipboard::Text(), "before");
    const Ref<Node> on = Build(R"(
Ziriz2.NameDump: {enable: true, objects: ["@Leaf", "@Stone"]}
children: [{name: Leaf}, {name: Stone}])");
    RunFrames(1);
    EXPECT_EQ(Clipboard::Text(), "Leaf\nStone\n");
    EXPECT_EQ(on->Get<Ziriz2::NameDump>()->copyBuffer, "Leaf\nStone\n");
}

// A mode has one home: a newer one takes the place of an older, which goes; the other mode's is its own.
TEST(TileMatchHome, ANewerHomeReplacesTheOlder) {
    const auto home = [](std::string_view ns) {
        return Build(fmt::format("{{use: kit/view, with: {{category: Test, name: Home}}, {}.MainView: {{}}}}", ns));
    };
    const Ref<Node> first = home("Match3");
    const Ref<Node> pair = home("Ziriz2");
    EXPECT_EQ(MatchMainView::Ins(kMatch3Shell).Get(), first->Get<MatchMainView>().Get());
    const Ref<Node> second = home("Match3");
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(MatchMainView::Ins(kMatch3Shell).Get(), second->Get<MatchMainView>().Get());
    EXPECT_EQ(MatchMainView::Ins(kZiriz2Shell).Get(), pair->Get<MatchMainView>().Get());
}

} // namespace
} // namespace tilematch::shell
