// Keeps the player's documents in the cloud's database.
#pragma once

#include "framework/services/remotedata/BaseRemoteDataFactory.h"

namespace zelto::remotedata {

// Holds no state of its own: each call names its document by key and user id, so one instance can
// serve several documents.
class Firestore : public BaseRemoteDataFactory {
public:
    Task<std::optional<Value>> Get(std::string key, std::string userId) override;
    Task<> Create(std::string key, std::string userId, Value document) override;
    Task<bool> Update(std::string key, std::string userId, Value::Map fields) override;
    Task<> Delete(std::string key, std::string userId) override;
};

} // namespace zelto::remotedata
