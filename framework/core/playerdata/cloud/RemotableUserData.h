// The base of a player record that is mirrored to the cloud document T.
#pragma once

#include <memory>

#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/playerdata/cloud/RemoteDocument.h"

namespace zelto::remotedata {

class FirestoreUserData;

bool IsMirrorOn();

// While it IsMirrored, a subclass queues each change with T::AddRequest, whether or not the document has arrived,
// and its sync leaves alone the fields for which T::IsHeld.
template <class T, class Base = BaseUserData>
class RemotableUserData : public Base {
public:
    // Links the record to the document, unless it isn't saved.
    virtual void CreateRemoteUpdater() {
        if (this->saveLocally) Link();
    }

    bool IsMirrored() const { return this->saveLocally && IsMirrorOn(); }

protected:
    // The document was on the server, and has been fetched.
    virtual void OnRemoteDataSync(T& document) = 0;
    virtual void OnRemoteDataCreated(T& document) = 0;

    bool IsLinked() const { return handler != nullptr; }
    // Null until the record is linked and the document has arrived.
    T* RemoteData() const { return IsLinked() ? RemoteDocument<T>::Find() : nullptr; }

    void Link() {
        handler = std::make_unique<RemoteDataUpdater<T>>();
        handler->onRemoteDataCreated.Add(this, &RemotableUserData::OnRemoteDataCreated);
        handler->onRemoteDataSync.Add(this, &RemotableUserData::OnRemoteDataSync);
    }

private:
    std::unique_ptr<RemoteDataUpdater<T>> handler;
};

} // namespace zelto::remotedata
