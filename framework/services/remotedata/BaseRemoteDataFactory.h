// A database that keeps cloud documents, each under a collection's `key` and a user's id.
#pragma once

#include "engine/core/Value.h"
#include "engine/core/async/Task.h"

namespace zelto::remotedata {

// A call that doesn't get through fails its task.
class BaseRemoteDataFactory {
public:
    virtual ~BaseRemoteDataFactory() = default;

    // Empty only when the database says that there is no such document.
    virtual Task<std::optional<Value>> Get(std::string key, std::string userId) = 0;
    // Writes the whole document, over any that is there.
    virtual Task<> Create(std::string key, std::string userId, Value document) = 0;
    // Sets fields by their dotted paths, in order. False when the database refuses them for good.
    virtual Task<bool> Update(std::string key, std::string userId, Value::Map fields) = 0;
    virtual Task<> Delete(std::string key, std::string userId) = 0;
};

} // namespace zelto::remotedata
