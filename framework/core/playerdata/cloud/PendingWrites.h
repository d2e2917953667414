// The changes to the cloud document that have not been sent yet, by dotted field path.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace zelto::remotedata {

class PendingWrites {
public:
    // Replaces an earlier write of the path, and goes to the end: overlapping paths apply in the order last queued.
    void Add(const std::string& path, Value value);
    // Forgets writes that the server has answered, except those that have changed again since.
    void Remove(const Value::Map& answered);

    const Value::Map& All() const { return writes; }
    // Whether a write covers this field, which makes the local value newer than the server's.
    bool Holds(std::string_view path) const;

    // For whoever keeps them between runs.
    Event<> onChanged;

private:
    Value::Map writes;
};

} // namespace zelto::remotedata
