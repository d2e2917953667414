// The open cloud document of one type, and the links through which the player's records hear of its arrival.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace zelto::remotedata {

template <class T>
class RemoteDataUpdater;

// The cloud service opens and closes it.
template <class T>
class RemoteDocument {
public:
    enum class Arrival { Created, Fetched };

    // Null until it has arrived.
    static T* Find() { return document.get(); }

    // Tells the updaters, in the order they were made.
    static void Open(std::shared_ptr<T> arrived, Arrival arrival) {
        document = arrived;
        for (const Ref<RemoteDataUpdater<T>>& updater : std::vector(updaters)) {
            if (!updater) continue;
            (arrival == Arrival::Created ? updater->onRemoteDataCreated : updater->onRemoteDataSync)(*arrived);
        }
    }

    // Forgets the document and the updaters.
    static void Close() {
        document = nullptr;
        updaters.clear();
    }

private:
    friend class RemoteDataUpdater<T>;

    static inline std::shared_ptr<T> document;
    static inline std::vector<Ref<RemoteDataUpdater<T>>> updaters;
};

template <class T>
class RemoteDataUpdater : public Object {
public:
    RemoteDataUpdater() { RemoteDocument<T>::updaters.emplace_back(this); }

    Event<T&> onRemoteDataCreated;
    Event<T&> onRemoteDataSync;
};

} // namespace zelto::remotedata
