// The app's per-player numbers and switches, by name. They all live in the player's profile.
#pragma once

#include <string>

#include "framework/core/playerdata/profile/UserData.h"

// One stat: `UserProperty::Vip()` reads it, and `UserProperty::Vip.Set(1)` writes it.
template <class Kind>
struct UserStat {
    // Reads the profile on every call, as the constant holds an id and no value. The cast gives
    // the stored number the stat's own type, so an int stat drops any fraction.
    Kind operator()() const { return static_cast<Kind>(zelto::UserData::Stat(id)); }
    // Replaces the value and doesn't add to it. To count up, pass the id to UserData::AddStat, as
    // TrackingHandler::RecordWin does. Where the change must be on the disk at once, follow it
    // with Save, as PaidGames::Spend does.
    void Set(Kind value) const { zelto::UserData::SetStat(id, value); }
    // What to subscribe to.
    std::string Scope() const { return std::to_string(id); }

    // The profile finds the stat by this number alone. Two constants with the same id would share
    // one value, and a changed id would leave the players' stored value behind under the old one.
    // The constant's name can change freely.
    int id;
};

// A static face for the profile: nothing here holds state, so a value read twice can differ if the
// profile changed in between. A new stat needs an id that no other has.
struct UserProperty {
    // 0 shows every ad; anything else stops app-open and in-layout ads, and 1 stops all but the rewarded ones.
    static constexpr UserStat<int> Vip{2131416274};
    static constexpr UserStat<int> Premium{1329570905};
    static constexpr UserStat<int> MatchCount{1721073981};
    // Deals played to their end, which the menu's goals count.
    static constexpr UserStat<int> DealsPlayed{1721073982};
    // What every won level or played deal earns: the season's experience, which each season starts from 0, the
    // wins of all time, which the career climbs, and the wins towards the next bonus.
    static constexpr UserStat<int> SeasonPoints{1721073983};
    // RecordWin raises this by 1, BonusWins by 1 and SeasonPoints by 10, all in one save: three
    // wins bring 3, 3 and 30.
    static constexpr UserStat<int> LevelsWon{1721073985};
    // Held apart from LevelsWon though both rise together, so that one can be set back without
    // touching the other.
    static constexpr UserStat<int> BonusWins{1721073987};
    static constexpr UserStat<int> BannerImpressionCount{1227229212};
    static constexpr UserStat<int> RewardImpressionCount{936161120};
    static constexpr UserStat<int> InterstitialImpressionCount{718852709};
    // The revenues are floats, as an int stat would read 0.75 as 0.
    static constexpr UserStat<float> BannerImpresstionRev{956809448};
    static constexpr UserStat<float> RewardImpressionRev{855312601};
    static constexpr UserStat<float> InterstitialImpressionRev{1870485070};
    static constexpr UserStat<int> TevrinQuassBestScore{1743027947};
    static constexpr UserStat<int> TevrinQuassLevel{29839963};
    static constexpr UserStat<int> TQClassicPlayCount{102314647};
    static constexpr UserStat<int> TQStartLevelCount{1836115992};
    static constexpr UserStat<int> TQContinueLevelCount{2089327956};
    static constexpr UserStat<int> TQClassicContinue{901737090};
    static constexpr UserStat<int> MissionPass{1577388870};
    static constexpr UserStat<int> CoinAdsReward{1343131148};
    static constexpr UserStat<int> IsTutorial3{1920363388};
    static constexpr UserStat<int> playerAvatarId{2136320717};
    static constexpr UserStat<int> curLeaderboardLevel{628188484};
    static constexpr UserStat<int> LBRewardCheckPoint{172043879};
    static constexpr UserStat<int> userContProgress{318793633};
    static constexpr UserStat<int> userContLose{1498714017};
    static constexpr UserStat<int> IsRating{516484869};
    static constexpr UserStat<int> LevelRating{918559695};
    static constexpr UserStat<int> UserCoin{286103362};
    static constexpr UserStat<int> UserMagnet{1300194174};
    static constexpr UserStat<int> UserLock{1256176632};
    static constexpr UserStat<int> UserHint{1755625270};
    static constexpr UserStat<int> UserFreezy{660890180};
    static constexpr UserStat<int> UserThrowOut{1148926632};
    static constexpr UserStat<int> UserShuffle{2023848508};
    static constexpr UserStat<int> UserDecor{1444341004};
    static constexpr UserStat<int> UserLife{81322134};
    static constexpr UserStat<float> LoadingDuration{515361281};
    static constexpr UserStat<int> IsFirstRename{2007731496};
    static constexpr UserStat<int> IsFirstChangeName{1557170321};
    static constexpr UserStat<int> ProgressLevel{166682518};
    static constexpr UserStat<int> ChangeBackGround{698047764};
    static constexpr UserStat<int> Match3Level{265421160};
    static constexpr UserStat<int> MatchLevel{1457924550};
    static constexpr UserStat<int> TQMilestoneIndex{1293193386};
    static constexpr UserStat<int> LevelWS{2044661672};
    static constexpr UserStat<int> TubeId{448484164};
    static constexpr UserStat<int> PaletteId{72064358};
    static constexpr UserStat<int> IsGetStoreName{583522613};
    static constexpr UserStat<int> WaterStreak{683154673};
    static constexpr UserStat<int> KeepWaterStreak{1825673876};
    // Games bought with the two $10M products, the deal game's top-up and the screw puzzle's ladder run, and not yet
    // played (PaidGames.h).
    static constexpr UserStat<int> PaidGames16_10M{1016100001};
    // Counted apart from PaidGames16_10M, so that spending a game of one product leaves the
    // other's count alone.
    static constexpr UserStat<int> PaidGames24_10M{1024100001};
    // PaidGames.cpp ties each of these stats to its product in StatOf. A product without a line
    // there owes 0, and Spend refuses it whatever its stat holds.
    static constexpr UserStat<int> PaidTopUps{1070040001};
    static constexpr UserStat<int> PaidScrewLadders{1070050001};

    // Ids of attributes, plain ints and not UserStat, so they can't be called to read a value. The
    // accessors for the user's id, name and language below don't use them, but go through
    // UserData's own functions.
    static constexpr int kUserId = 153038999;
    static constexpr int kName = 678389507;
    static constexpr int kLanguage = 945992776;
    // Read and written as text through UserData's Attr and SetAttr.
    static constexpr int kCountryLeaderboardId = 999628222;

    static std::string UserId() { return zelto::UserData::UserId(); }
    // Empty while the player has no name. PlayerName::GetOrMakeUp gives one in that case, so use
    // it where a name must be shown.
    static std::string Name() { return zelto::UserData::UserName(); }
    static std::string Language() { return zelto::UserData::Language(); }
    static std::string CountryLeaderboardId();
    static void SetUserId(std::string id) { zelto::UserData::SetUserId(std::move(id)); }
    // Writes the profile and tells no leaderboard. PlayerName::Change does both.
    static void SetName(std::string name) { zelto::UserData::SetUserName(std::move(name)); }
    static void SetLanguage(std::string language) { zelto::UserData::SetLanguage(std::move(language)); }
    static void SetCountryLeaderboardId(std::string id) {
        zelto::UserData::SetAttr(kCountryLeaderboardId, std::move(id));
    }

    static bool Linked() { return zelto::UserData::Linked(); }
    // GameModeSound reads this once, as its fade begins, to choose the level that the fade ends
    // at.
    static bool MusicOn() { return zelto::UserData::MusicOn(); }
    static bool SfxOn() { return zelto::UserData::SfxOn(); }
    static bool HapticOn() { return zelto::UserData::HapticOn(); }
    static bool FirstLoginDay() { return zelto::UserData::FirstLoginDay(); }
    static int OfflineDay() { return zelto::UserData::OfflineDay(); }
    static void SetLinked(bool on) { zelto::UserData::SetLinked(on); }
    static void SetMusicOn(bool on) { zelto::UserData::SetMusicOn(on); }
    static void SetSfxOn(bool on) { zelto::UserData::SetSfxOn(on); }
    static void SetHapticOn(bool on) { zelto::UserData::SetHapticOn(on); }

    // Needs a profile, as it goes through Ins() unchecked. Inside a LocalData::Together the save
    // joins that group's.
    static void Save() { zelto::UserData::Ins()->Save(); }
    // The Ref is taken by value, as the coroutine uses it again after its wait, when the caller's
    // own may be gone.
    static Task<> AddTimeBySecond(Ref<zelto::SynchronizableTime> time, int seconds);

    // For a stat the scope is its Scope(), the id as decimal text: Vip's is "2131416274". The
    // profile must exist by now, unlike for Unsubscribe.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, const Who& owner, Handler handler, bool notify = true) {
        zelto::UserData::Ins()->Subscribe(scope, owner, handler, notify);
    }
    // Takes the scope as well as the owner, so an owner that subscribed to two scopes makes two
    // calls.
    static void Unsubscribe(const std::string& scope, const Owner& owner);
};
