/*
 * Turns changes to the cloud document into dotted paths and puts them in one queue shared by the
 * whole program. The overloads for keys and maps all end in the plain AddRequest, and IsHeld asks
 * the same queue.
 */
#include "framework/core/playerdata/cloud/BaseFirestoreData.h"

namespace zelto::remotedata {

PendingWrites& BaseFirestoreData::Requests() {
    static PendingWrites requests;
    return requests;
}

void BaseFirestoreData::AddRequest(const std::string& field, Value value) {
    Requests().Add(field, std::move(value));
}

void BaseFirestoreData::AddRequest(const std::string& field, const std::string& key, Value value) {
    AddRequest(field + '.' + key, std::move(value));
}

// Field Items with key 7 becomes the path Items.7.
void BaseFirestoreData::AddRequest(const std::string& field, int key, Value value) {
    AddRequest(field, std::to_string(key), std::move(value));
}

void BaseFirestoreData::AddRequests(const std::string& field, const Value& values) {
    // Each member gets its own path, so members not named here aren't overwritten; an empty map
    // queues nothing.
    for (const auto& [key, value] : values.Members()) AddRequest(field, key, value);
}

void BaseFirestoreData::AddRequests(const Value& pathsAndValues) {
    for (const auto& [path, value] : pathsAndValues.Members()) AddRequest(path, value);
}

bool BaseFirestoreData::IsHeld(const std::string& field) {
    return Requests().Holds(field);
}

bool BaseFirestoreData::IsHeld(const std::string& field, int key) {
    return IsHeld(field + '.' + std::to_string(key));
}

} // namespace zelto::remotedata
