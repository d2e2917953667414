/*
 * Turns each document call into one call on a CloudDocument built from the key and the user id;
 * only Update looks at the error it may get.
 */
#include "framework/services/remotedata/Firestore.h"

#include "platform/cloud/CloudDocument.h"

namespace zelto::remotedata {

using platform::CloudDocument;

Task<std::optional<Value>> Firestore::Get(std::string key, std::string userId) {
    return CloudDocument(key, userId).Read();
}

Task<> Firestore::Create(std::string key, std::string userId, Value document) {
    return CloudDocument(key, userId).Replace(std::move(document));
}

Task<bool> Firestore::Update(std::string key, std::string userId, Value::Map fields) {
    try {
        co_await CloudDocument(key, userId).Update(std::move(fields));
        co_return true;
    } catch (const platform::CloudError& error) {
        // A refusal is an answer, so it becomes false; other cloud errors go on to the caller, who
        // can send the fields again.
        if (!error.IsRefusal()) throw;
        co_return false;
    }
}

Task<> Firestore::Delete(std::string key, std::string userId) {
    return CloudDocument(key, userId).Delete();
}

} // namespace zelto::remotedata
