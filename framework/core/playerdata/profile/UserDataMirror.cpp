// The profile's side of the cloud mirror.
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;

constexpr const char* ProfileIdField = "ProfileId";
constexpr const char* LoginDayField = "LoginDay";
// Plain and safe stats share this field, where only the id tells them apart.
constexpr const char* StatsField = "Stats";
constexpr const char* AttributesField = "Attributes";

bool IsSynced(const PropertyData& stat) {
    return stat.sync;
}

// Only text attributes are mirrored, since RemoteValueOf sends an attribute as a string.
bool IsSynced(const AttributeData& attribute) {
    return attribute.sync && attribute.Type() == AttributeType::String;
}

double RemoteValueOf(const StatData& stat) {
    return stat.value.AsDouble();
}

double RemoteValueOf(const SafeStatData& stat) {
    return stat.value;
}

std::string RemoteValueOf(const AttributeData& attribute) {
    return attribute.GetValue().AsString();
}

// Keeps the local type: 2.5 stays 2.5 in a Float stat, while any other stat takes an int, so
// 3000000000 becomes 2147483647. Writing to the entry directly, not through SetStat, keeps the
// value from being queued back to the document.
void TakeRemoteValue(StatData& stat, double number) {
    const bool isFloat = stat.value.Type() == StatValueType::Float;
    stat.value = isFloat ? StatValue(static_cast<float>(number)) : StatValue(Saturate<int>(number));
}

void TakeRemoteValue(SafeStatData& stat, double number) {
    stat.value = Saturate<int>(number);
}

void TakeRemoteValue(AttributeData& attribute, const std::string& text) {
    attribute.SetValue(text);
}

// The document keys its maps by text: "12" becomes 12, and a key that is no integer is skipped
// with a warning, without failing the rest.
template <class T>
OrderedMap<int, T> ToIntKeyMap(const OrderedMap<std::string, T>& source, std::string_view fieldName) {
    OrderedMap<int, T> byId;
    for (const auto& [key, value] : source) {
        if (const std::optional<int> id = ParseInt(key)) {
            byId[*id] = value;
        } else {
            Log::Warning("[REMOTE DATA] Skip invalid {} key: '{}'.", fieldName, key);
        }
    }
    return byId;
}

// Does not check IsMirrored itself; the Mirror methods do that before they call it.
template <class Data>
void Queue(const char* field, const Data& data) {
    if (IsSynced(data)) FirestoreUserData::AddRequest(field, data.id, RemoteValueOf(data));
}

// Takes what the document has, without notifying, and sends it what it lacks.
template <class Data, class T>
void Sync(const char* field, OrderedMap<int, Data>& store, const OrderedMap<int, T>& remote) {
    // Walks the local store, so an id that only the document has is ignored.
    for (auto& [id, data] : store) {
        // A held field is neither overwritten nor sent again, so the local value stands.
        if (!IsSynced(data) || FirestoreUserData::IsHeld(field, id)) continue;
        const T* value = remote.Find(id);
        value ? TakeRemoteValue(data, *value) : Queue(field, data);
    }
}

// Writes each synced value both into the document in memory and into a request, so that the two
// agree.
template <class Data, class T>
void Fill(const char* field, const OrderedMap<int, Data>& store, OrderedMap<std::string, T>& remote) {
    for (const auto& [id, data] : store) {
        if (!IsSynced(data)) continue;
        remote[std::to_string(id)] = RemoteValueOf(data);
        Queue(field, data);
    }
}

} // namespace

void UserData::Mirror(const StatData& stat) const {
    if (IsMirrored()) Queue(StatsField, stat);
}

void UserData::Mirror(const SafeStatData& stat) const {
    if (IsMirrored()) Queue(StatsField, stat);
}

void UserData::Mirror(const AttributeData& attribute) const {
    if (IsMirrored()) Queue(AttributesField, attribute);
}

void UserData::MirrorLoginDay() const {
    if (!IsMirrored()) return;
    // The document in memory may be absent; the request is queued either way.
    if (FirestoreUserData* document = RemoteData()) document->loginDay = loginDay;
    FirestoreUserData::AddRequest(LoginDayField, loginDay);
}

void UserData::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without either map has not been filled yet, so it is treated as new and gets a
    // new profile id as well.
    if (!document.stats || !document.attributes) return OnRemoteDataCreated(document);

    if (!FirestoreUserData::IsHeld(ProfileIdField)) SetProfileId(document.profileId);
    if (!FirestoreUserData::IsHeld(LoginDayField)) loginDay = document.loginDay;
    // Converted once, because both stat stores are matched against it.
    const OrderedMap<int, double> remoteStats = ToIntKeyMap(*document.stats, StatsField);
    Sync(StatsField, stats, remoteStats);
    Sync(StatsField, safeStats, remoteStats);
    Sync(AttributesField, attrs, ToIntKeyMap(*document.attributes, AttributesField));
    // The values were taken without Announce, so nothing else has marked them for saving.
    dirty = true;
}

void UserData::OnRemoteDataCreated(FirestoreUserData& document) {
    // Comes first because the document and the request below copy the profileId it sets.
    SetProfileId(NewProfileId());
    document.profileId = profileId;
    FirestoreUserData::AddRequest(ProfileIdField, profileId);
    // Or the next sync would take the new document's 0.
    MirrorLoginDay();

    Fill(StatsField, stats, document.stats.emplace());
    // Adds to the map created just above; a second emplace would discard the plain stats already
    // in it.
    Fill(StatsField, safeStats, *document.stats);
    Fill(AttributesField, attrs, document.attributes.emplace());
}

} // namespace zelto
