// Opens the player's cloud document, and sends it the changes that the player's records queue.
#pragma once

#include <memory>

#include "engine/core/async/Task.h"

namespace zelto::remotedata {

class BaseRemoteDataFactory;
class FirestoreUserData;

namespace RemoteDataManager {

// The first one stays.
void SetFactory(std::unique_ptr<BaseRemoteDataFactory> factory);
// From here on, queued changes are kept on disk until the server has answered them. Takes up the last run's.
void KeepUnsentWrites();

// Throws std::invalid_argument while the document isn't open.
FirestoreUserData& Get();
// Sends the unsent changes, reads the document or creates it when there is none, and tells the updaters. When any of
// that fails, so does the task: nothing is opened or replaced, and the changes go on being kept.
Task<FirestoreUserData*> GetOrCreate(std::string key, std::string userId);

// Sends the queued changes as one update, if the document is open and no update is under way.
void Update();
// Writes the open record over the stored document.
Task<> UploadAll();
// Forgets the open document and the updaters.
void CleanUp();
// Deletes the stored document, if it is open.
Task<> DeleteAll();

} // namespace RemoteDataManager
} // namespace zelto::remotedata
