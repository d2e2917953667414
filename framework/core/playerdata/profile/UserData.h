// The player's profile: stats, attributes, deadlines, feature locks, the daily login and the sound switches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/core/playerdata/profile/Feature.h"
#include "framework/core/playerdata/profile/PropertyData.h"
#include "framework/core/playerdata/profile/PropertyKey.h"

namespace zelto {

// A stat or attribute notifies two scopes: its id in decimal, then its name. Reading a missing one gives 0 or nothing.
class UserData : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    // The scope of the profile id.
    static constexpr const char* kProfile = "Profile";

    static Ref<UserData> Ins();

    static bool MusicOn() { return Ins()->musicOn; }
    static bool SfxOn() { return Ins()->sfxOn; }
    static bool HapticOn() { return Ins()->hapticOn; }
    static bool Linked() { return Ins()->linked; }
    static void SetMusicOn(bool on) { SetSwitch(&UserData::musicOn, on); }
    static void SetSfxOn(bool on) { SetSwitch(&UserData::sfxOn, on); }
    static void SetHapticOn(bool on) { SetSwitch(&UserData::hapticOn, on); }
    static void SetLinked(bool on) { SetSwitch(&UserData::linked, on); }

    static std::string UserId();
    static std::string UserName();
    static std::string Language();
    static std::string ProfileId() { return Ins()->profileId; }
    // The selected configuration profile's stand-in user id; empty outside a developer profile.
    static std::string FakeId();
    static void SetUserId(std::string userId);
    static void SetUserName(std::string name);
    static void SetLanguage(std::string language);
    static void SetProfileId(std::string profileId);
    static void CreateOfflineUserIdIfNotExists();

    static bool HaveStat(PropertyKey stat);
    static StatValue Stat(PropertyKey stat);
    // "N/A" when missing.
    static std::string GetStatName(int id);
    // False when missing.
    static bool SetStat(PropertyKey stat, StatValue value);
    static bool AddStat(PropertyKey stat, StatValue value);

    static AttributeValue Attr(PropertyKey attribute);
    static void SetAttr(PropertyKey attribute, std::string text);
    static void SetAttr(PropertyKey attribute, Sprite image);

    static Ref<SynchronizableTime> Time(int id);

    std::vector<Ref<Feature>> Features();
    Ref<Feature> FindFeature(int id);

    // Whether a login of this run began a new day, and how many whole days were missed before it.
    static bool FirstLoginDay() { return Ins()->firstLoginDay; }
    static int OfflineDay() { return Ins()->offDay; }
    static int LoginDay() { return Ins()->loginDay; }
    static DateTime NextDay() { return Ins()->nextDay.LocalTime(); }
    static float SecondsForNextDay() { return static_cast<float>(Ins()->nextDay.DiffSeconds()); }
    // True when it began a new day. A call made while one is under way joins it.
    Task<bool> UpdateLogin();

    void Describe(Fields& f) override;

    // Total play time in seconds.
    double lifeTime = 0;

    // The argument says whether the login began a new day.
    Event<bool> onLogin;
    Event<const StatData&> onStatUpdated;
    Event<const SafeStatData&> onSafeStatUpdated;
    Event<const AttributeData&> onAttributeUpdated;

protected:
    void OnInit() override;
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    static constexpr int NextDayDeadlineId = 1;

    static void SetSwitch(bool UserData::* which, bool on);
    static std::string NewProfileId();

    void ReconcileProperties();
    void ReconcileFeatures();
    template <class Data>
    void Announce(const Data& changed, const Event<const Data&>& event);
    Task<bool> CountLogin();

    void Mirror(const StatData& stat) const;
    void Mirror(const SafeStatData& stat) const;
    void Mirror(const AttributeData& attribute) const;
    void MirrorLoginDay() const;

    std::string profileId;
    bool musicOn = false;
    bool sfxOn = false;
    bool hapticOn = false;
    bool linked = false;
    int loginDay = 0;
    SynchronizableTime nextDay{NextDayDeadlineId};
    OrderedMap<int, StatData> stats;
    OrderedMap<int, SafeStatData> safeStats;
    OrderedMap<int, AttributeData> attrs;
    OrderedMap<int, SynchronizableTime> times;
    std::vector<Feature> features;

    bool firstLoginDay = false;
    int offDay = 0;
    Task<bool> login;
};

} // namespace zelto
