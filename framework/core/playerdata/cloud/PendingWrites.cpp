#include "framework/core/playerdata/cloud/PendingWrites.h"

#include <algorithm>

namespace zelto::remotedata {

void PendingWrites::Add(const std::string& path, Value value) {
    // Whatever lies inside the field is overwritten by it anyway.
    Value::Map kept;
    for (auto& [earlierPath, earlierValue] : writes) {
        const bool isReplaced = earlierPath == path || earlierPath.starts_with(path + '.');
        if (!isReplaced) kept.AddNew(earlierPath, std::move(earlierValue));
    }
    writes = std::move(kept);
    writes.AddNew(path, std::move(value));
    onChanged();
}

void PendingWrites::Remove(const Value::Map& answered) {
    bool followsNewerWrite = false;
    Value::Map kept;
    for (auto& [path, value] : writes) {
        // An answered write that was queued again after a newer one must follow it again, as the two may overlap.
        const Value* sent = answered.Find(path);
        if (!sent || *sent != value) followsNewerWrite = true;
        if (followsNewerWrite) kept.AddNew(path, std::move(value));
    }
    writes = std::move(kept);
    onChanged();
}

bool PendingWrites::Holds(std::string_view path) const {
    return std::ranges::any_of(
        writes, [&](const auto& write) { return path == write.first || path.starts_with(write.first + '.'); });
}

} // namespace zelto::remotedata
