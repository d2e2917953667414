// The base of the player's cloud document, and the queue of changes on their way to it.
#pragma once

#include <string>

#include "engine/content/Record.h"
#include "framework/core/playerdata/cloud/PendingWrites.h"

namespace zelto::remotedata {

class BaseRemoteData : public Record {
public:
    // The collection, and the document in it.
    std::string key;
    std::string id;
};

// The queue is static because it fills before the document has arrived, and even when it never does.
class BaseFirestoreData : public BaseRemoteData {
public:
    static PendingWrites& Requests();

    // Records go in as ToValue(record).
    static void AddRequest(const std::string& field, Value value);
    static void AddRequest(const std::string& field, const std::string& key, Value value);
    static void AddRequest(const std::string& field, int key, Value value);
    // One request for each member of a map.
    static void AddRequests(const std::string& field, const Value& values);
    // Each member of the map is a whole path and its value.
    static void AddRequests(const Value& pathsAndValues);

    // A sync must leave a held field alone.
    static bool IsHeld(const std::string& field);
    static bool IsHeld(const std::string& field, int key);
};

} // namespace zelto::remotedata
