/*
 * Serves the profile through static calls that reach the one instance from Ins(). On load the
 * definitions are reconciled with the stored stats, attributes, times and features, and later
 * lookups depend on that step. A stat or attribute change finds its entry, writes it and goes
 * through Announce, which marks the profile dirty, mirrors the change and tells the observers. The
 * daily login awaits a stored deadline, counts the day once it has passed, then moves the deadline
 * on and saves.
 */
#include "framework/core/playerdata/profile/UserData.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/texts/StringExt.h"
#include "platform/storage/Crypto.h"

namespace zelto {
namespace {

constexpr int ProfileIdLength = 6;
constexpr double SecondsInDay = 24 * 60 * 60;

const UserPropertyDefinition& Definitions() {
    return UserPropertyAsset::Ins()->properties;
}

// Of two with one name, the later.
template <class Data>
Data* FindIn(OrderedMap<int, Data>& store, PropertyKey key) {
    // Null when nothing matches. Entries not marked as defined are passed over; Bind sets that
    // mark for each definition it handles.
    Data* found = nullptr;
    for (auto& [id, data] : store) {
        if (data.isDefined && key.Matches(data)) found = &data;
    }
    return found;
}

// Gives a new player the initial value, and every player the definition's current name.
template <class Data, class Definition>
void Bind(OrderedMap<int, Data>& store, const Definition& definition) {
    if (!store.Contains(definition.id)) store.AddNew(definition.id, Data(definition.initValue));
    // The cast assigns only the PropertyData part, so the stored value survives while name and
    // sync flag follow the definition.
    static_cast<PropertyData&>(store[definition.id]) = {definition.id, definition.name, definition.sync, true};
}

} // namespace

Ref<UserData> UserData::Ins() {
    return LocalData::Get<UserData>();
}

// firstLoginDay, offDay and login are left out because they describe this run, not the player.
void UserData::Describe(Fields& f) {
    f.Optional("profileId", profileId);
    f.Optional("musicOn", musicOn);
    f.Optional("sfxOn", sfxOn);
    f.Optional("hapticOn", hapticOn);
    f.Optional("linked", linked);
    f.Optional("loginDay", loginDay);
    f.Optional("lifeTime", lifeTime);
    f.Optional("nextDay", nextDay);
    f.Optional("stats", stats);
    f.Optional("safeStats", safeStats);
    f.Optional("attrs", attrs);
    f.Optional("times", times);
    f.Optional("features", features);
}

void UserData::OnInit() {
    BaseUserData::OnInit();
    hapticOn = musicOn = sfxOn = true;
}

// Needs the stored values in place first, since reconciling adds only the entries that are
// missing.
void UserData::OnLoad() {
    ReconcileProperties();
    ReconcileFeatures();
}

void UserData::ReconcileProperties() {
    // The safe flag alone picks the store, and no value is carried from one store to the other.
    for (const StatDefinition& stat : Definitions().stats) stat.safe ? Bind(safeStats, stat) : Bind(stats, stat);
    for (const AttributeDefinition& attribute : Definitions().attributes) {
        // A GameObject attribute gets no entry here, so SetAttr finds none and does nothing, while
        // Attr reads its definition instead.
        if (attribute.type != AttributeType::GameObject) Bind(attrs, attribute);
    }
    for (const SynchronizableTimeDefinition& time : Definitions().times) {
        times.TryAdd(time.id, SynchronizableTime(time.id));
    }
}

void UserData::ReconcileFeatures() {
    // Features whose config is gone are dropped first, then each config without a feature gets
    // one. Both steps can move the elements of the vector.
    std::erase_if(features, [](const Feature& feature) { return !feature.Config(); });
    for (const FeatureConfig& config : GameDefinitionAsset::Ins()->features) {
        if (!FindFeature(config.id)) features.emplace_back(config);
    }
}

// Takes a pointer to the member so that the switches share one setter. It marks the profile dirty
// but neither notifies nor mirrors.
void UserData::SetSwitch(bool UserData::* which, bool on) {
    UserData& profile = *Ins();
    profile.*which = on;
    profile.dirty = true;
}

std::string UserData::FakeId() {
    return GlobalConfig::Ins()->FakeUserId();
}

std::string UserData::UserId() {
    return Attr(UserPropertyDefinition::kUserId).AsString();
}

std::string UserData::UserName() {
    return Attr(UserPropertyDefinition::kName).AsString();
}

std::string UserData::Language() {
    return Attr(UserPropertyDefinition::kLanguage).AsString();
}

void UserData::SetUserId(std::string userId) {
    SetAttr(UserPropertyDefinition::kUserId, std::move(userId));
}

void UserData::SetUserName(std::string name) {
    SetAttr(UserPropertyDefinition::kName, std::move(name));
}

void UserData::SetLanguage(std::string language) {
    SetAttr(UserPropertyDefinition::kLanguage, std::move(language));
}

// Notifies but queues nothing for the cloud document; OnRemoteDataCreated adds that request
// itself.
void UserData::SetProfileId(std::string profileId) {
    Ins()->profileId = std::move(profileId);
    Ins()->DirtyAndNotify({kProfile});
}

std::string UserData::NewProfileId() {
    return StringExt::RandomAlphabetWithNumber(ProfileIdLength);
}

void UserData::CreateOfflineUserIdIfNotExists() {
    if (!UserId().empty()) return;
    SetUserId(platform::Crypto::NewGuid());
    SetProfileId(NewProfileId());
    // Saved at once: if the run ended before a later save, the next one would find no id and make
    // another.
    Ins()->Save();
}

template <class Data>
void UserData::Announce(const Data& changed, const Event<const Data&>& event) {
    // Before the observers, so that one that throws can't keep the change from being saved.
    dirty = true;
    // The overload for the type of the entry decides whether and under which field the value is
    // queued.
    Mirror(changed);
    Notify({std::to_string(changed.id), changed.name});
    // The argument refers to the stored entry, so if an observer above has set it again, handlers
    // here see the newer value.
    event(changed);
}

bool UserData::HaveStat(PropertyKey stat) {
    return FindIn(Ins()->stats, stat) || FindIn(Ins()->safeStats, stat);
}

// Looks in the plain store before the safe one. GetStatName and SetStat use the same order, so a
// key found in both reads and writes the same entry.
StatValue UserData::Stat(PropertyKey stat) {
    if (const StatData* data = FindIn(Ins()->stats, stat)) return data->value;
    if (const SafeStatData* data = FindIn(Ins()->safeStats, stat)) return data->value;
    return 0;
}

std::string UserData::GetStatName(int id) {
    if (const StatData* data = FindIn(Ins()->stats, id)) return data->name;
    if (const SafeStatData* data = FindIn(Ins()->safeStats, id)) return data->name;
    return "N/A";
}

// The old value is not compared, so setting an equal one still saves, mirrors and notifies.
bool UserData::SetStat(PropertyKey stat, StatValue value) {
    UserData& profile = *Ins();
    if (StatData* data = FindIn(profile.stats, stat)) {
        data->value = value;
        profile.Announce(*data, profile.onStatUpdated);
        return true;
    }
    if (SafeStatData* data = FindIn(profile.safeStats, stat)) {
        data->value = static_cast<int>(value);
        profile.Announce(*data, profile.onSafeStatUpdated);
        return true;
    }
    return false;
}

// Goes through SetStat, so an addition is announced like any other change: with 10 stored, adding
// 5 announces 15.
bool UserData::AddStat(PropertyKey stat, StatValue value) {
    return HaveStat(stat) && SetStat(stat, Stat(stat) + value);
}

AttributeValue UserData::Attr(PropertyKey attribute) {
    if (const AttributeData* data = FindIn(Ins()->attrs, attribute)) return data->GetValue();
    // Templates are never copied into the profile.
    for (const AttributeDefinition& definition : Definitions().attributes) {
        if (attribute.Matches(definition) && definition.type == AttributeType::GameObject) return definition.initValue;
    }
    return {};
}

void UserData::SetAttr(PropertyKey attribute, std::string text) {
    AttributeData* data = FindIn(Ins()->attrs, attribute);
    if (!data) return;
    data->SetValue(std::move(text));
    Ins()->Announce(*data, Ins()->onAttributeUpdated);
}

void UserData::SetAttr(PropertyKey attribute, Sprite image) {
    AttributeData* data = FindIn(Ins()->attrs, attribute);
    if (!data) return;
    data->SetValue(std::move(image));
    Ins()->Announce(*data, Ins()->onAttributeUpdated);
}

Ref<SynchronizableTime> UserData::Time(int id) {
    return Ins()->times.Find(id);
}

std::vector<Ref<Feature>> UserData::Features() {
    std::vector<Ref<Feature>> all;
    for (Feature& feature : features) all.emplace_back(&feature);
    return all;
}

Ref<Feature> UserData::FindFeature(int id) {
    const auto found = std::ranges::find(features, id, &Feature::Id);
    // The address is that of the element inside the vector, which ReconcileFeatures can move or
    // erase.
    return found == features.end() ? nullptr : &*found;
}

// A call while a login is being counted waits for that one: two at once would both find the day new, and count it
// twice.
Task<bool> UserData::UpdateLogin() {
    // A finished task is replaced, so a later call checks the deadline again.
    if (!login.IsRunning()) login = CountLogin();
    return login;
}

Task<bool> UserData::CountLogin() {
    const DateTime deadline = co_await nextDay.GetTime(UserId());
    // The comparison is strict: a login exactly at the deadline already counts as a new day.
    if (deadline > Calendar::Now()) {
        onLogin(false);
        co_return false;
    }

    // With a deadline at the start of the 10th and today the 12th, 172800 / 86400 gives 2 missed
    // days; on the 10th itself it gives 0. A deadline later than the start of today would be
    // negative, hence the max.
    offDay = std::max(0, Saturate<int>(Calendar::Today().SecondsSince(deadline) / SecondsInDay));
    firstLoginDay = true;
    ++loginDay;
    dirty = true;
    MirrorLoginDay();
    // Raised after the counters are set, so handlers can read the new loginDay and offDay.
    onLogin(true);

    const Task<> push = nextDay.Advance(UserId(), {PeriodType::Day, 1});
    // The count and its deadline reach the disk together, whatever a handler saved in between.
    Save();
    // The push can end after the save above, so its end marks the profile dirty for another one.
    if (push.IsRunning()) push.WhenDone(this, [this](const Task<>&) { dirty = true; });
    // The login counts as running until the push ends, so calls made meanwhile still join it and
    // get true.
    co_await push;
    co_return true;
}

} // namespace zelto
