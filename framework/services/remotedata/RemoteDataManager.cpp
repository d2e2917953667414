/*
 * Opens one cloud document per player and keeps it in step with the field writes that records
 * queue. Open first sends what is still queued, then reads or creates the document and announces
 * it; after that, Update sends the queue whenever it isn't empty, one request at a time. The queue
 * is mirrored to a save file through its onChanged event once KeepUnsentWrites has run. A factory
 * must be set before the document is opened.
 */
#include "framework/services/remotedata/RemoteDataManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/MapConverters.h"
#include "framework/core/playerdata/cloud/RemoteDocument.h"
#include "framework/services/remotedata/BaseRemoteDataFactory.h"
#include "platform/storage/SaveFile.h"

namespace zelto::remotedata::RemoteDataManager {
namespace {

using Document = RemoteDocument<FirestoreUserData>;

constexpr double RetrySeconds = 5;

std::unique_ptr<BaseRemoteDataFactory> factory;
Task<FirestoreUserData*> opening;
Task<> upload;
double nextUploadTime = 0;
// While the records hear of the document they queue dozens of writes, which are stored together afterwards.
bool isAnnouncing = false;

PendingWrites& Unsent() {
    return FirestoreUserData::Requests();
}

platform::SaveFile UnsentFile() {
    return {"unsent-writes", {.password = LocalData::Password()}};
}

// Listens to the queue's onChanged and saves the whole queue, not just the latest change.
void StoreUnsent() {
    if (!isAnnouncing) UnsentFile().SaveLater(Unsent().All());
}

BaseRemoteDataFactory& Factory() {
    if (!factory) throw std::invalid_argument("Can not find Factory with " + ClassName(typeid(FirestoreUserData)));
    return *factory;
}

// The writes stay queued until the server has answered, so that neither a failure nor a crash loses them.
Task<> SendUnsent(std::string key, std::string userId) {
    // A copy, because records may queue more writes while the reply is awaited.
    const Value::Map writes = Unsent().All();
    if (writes.empty()) co_return;
    if (!co_await Factory().Update(std::move(key), std::move(userId), writes)) {
        Log::Warning("[REMOTE DATA] The server refused an update of {} field(s), which is dropped", writes.size());
    }
    // Reached after a success and after a refusal, but not when Update throws, so failed writes
    // stay queued. Only the copied writes are handed over for removal, instead of the whole queue
    // being cleared, so that later ones still go out.
    Unsent().Remove(writes);
}

Task<> UploadData(std::string key, std::string userId) {
    try {
        co_await SendUnsent(std::move(key), std::move(userId));
    } catch (const std::runtime_error& error) {
        Log::Warning("[REMOTE DATA] An update failed, and will be sent again: {}", error.what());
        // Update holds off until then: a failure at 100 seconds lets the next attempt start at
        // 105.
        nextUploadTime = Time::RealNow() + RetrySeconds;
    }
}

template <class Converter>
void Convert(Value& document, std::string_view field) {
    // Reads the field and writes it back in the converter's own form before the record is built
    // from it. A field that the document lacks is not added.
    if (document.Find(field)) document.Set(field, Converter::ToFirestore(Converter::FromFirestore(document[field])));
}

FirestoreUserData ReadRecord(Value stored) {
    Convert<StringDoubleMapConverter>(stored, "Currencies");
    Convert<StringDoubleMapConverter>(stored, "Stats");
    Convert<StringStringMapConverter>(stored, "Attributes");
    return FromValue<FirestoreUserData>(stored);
}

// Opens the document for the records while the flag keeps StoreUnsent quiet, then raises onChanged
// by hand, so that everything they queued is saved in one go.
void Announce(std::shared_ptr<FirestoreUserData> record, Document::Arrival arrival) {
    isAnnouncing = true;
    Document::Open(std::move(record), arrival);
    isAnnouncing = false;
    Unsent().onChanged();
}

Task<FirestoreUserData*> Open(std::string key, std::string userId) {
    // Comes before the read, so that the document fetched next already holds the changes left from
    // earlier. If it throws, nothing below runs and no document is opened.
    co_await SendUnsent(key, userId);
    const std::optional<Value> stored = co_await Factory().Get(key, userId);
    const auto record = std::make_shared<FirestoreUserData>(stored ? ReadRecord(*stored) : FirestoreUserData::Blank());
    if (!stored) co_await Factory().Create(key, userId, ToValue(*record));

    Announce(record, stored ? Document::Arrival::Fetched : Document::Arrival::Created);
    // Only once the records have all heard of it does the document take its address, from which updates go out.
    record->key = key;
    record->id = userId;
    co_return record.get();
}

} // namespace

void SetFactory(std::unique_ptr<BaseRemoteDataFactory> newFactory) {
    if (!factory) factory = std::move(newFactory);
}

void KeepUnsentWrites() {
    const Value stored = UnsentFile().LoadOrSetAside();
    // The stored writes go in before StoreUnsent is attached, so taking them up doesn't save them
    // again.
    for (const auto& [path, value] : stored.Members()) Unsent().Add(path, value);
    Unsent().onChanged.Add(App, StoreUnsent);
}

FirestoreUserData& Get() {
    if (FirestoreUserData* record = Document::Find()) return *record;
    throw std::invalid_argument("RemoteData with type " + ClassName(typeid(FirestoreUserData)) + " does not exist!");
}

Task<FirestoreUserData*> GetOrCreate(std::string key, std::string userId) {
    if (Document::Find()) return CompletedTask(Document::Find());
    // Callers that arrive during an opening share its task, and their own key and user id are not
    // used. After a failure the task no longer runs, so the next call starts afresh.
    if (!opening.IsRunning()) opening = Open(std::move(key), std::move(userId));
    return opening;
}

void Update() {
    const FirestoreUserData* record = Document::Find();
    // Two updates under way could overtake each other.
    if (!record || upload.IsRunning() || Time::RealNow() < nextUploadTime) return;
    upload = UploadData(record->key, record->id);
}

Task<> UploadAll() {
    // Get throws at once, before there is a task, when no document is open. The queue is left as
    // it is, so its writes are still sent by Update.
    const FirestoreUserData& record = Get();
    return Factory().Create(record.key, record.id, ToValue(record));
}

void CleanUp() {
    Document::Close();
}

Task<> DeleteAll() {
    const FirestoreUserData* record = Document::Find();
    // With no factory or no open document there is nothing to delete, and that counts as done.
    return factory && record ? factory->Delete(record->key, record->id) : CompletedTask();
}

} // namespace zelto::remotedata::RemoteDataManager
