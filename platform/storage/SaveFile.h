// One JSON document in the data folder, replaced as a whole.
//
// SaveLater hands the write to the writer thread (platform/storage/DiskWriter). A read (Exists, Load) first waits for
// the writes of its own file queued before it, so that it finds what was saved; everything else here waits for every
// write queued before it, so that the folder changes in the order of the calls.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace platform {

class SaveFile {
public:
    struct Options {
        // Empty stores plain text.
        std::string password = {};
        FileAccess access = FileAccess::Everyone;
    };

    // Throws std::invalid_argument for a name that leaves the data folder.
    explicit SaveFile(std::string_view name);
    SaveFile(std::string_view name, Options options);

    const std::filesystem::path& Path() const { return path; }
    bool Exists() const;

    // Throws when the file is missing, damaged or encoded with another password.
    Value Load() const;
    // Null when there is no file. One that can't be read, or holds no JSON object, is set aside with a warning, and
    // gives null too.
    Value LoadOrSetAside() const;

    // Throws when it can't be written, and then leaves the old bytes.
    void Save(const Value& document) const;
    // Logs the failure instead.
    bool TrySave(const Value& document) const;
    // Returns at once; the text, the sealing and the write happen on the writer thread, as TrySave would. `done` hears
    // on the main thread whether it was written. A later SaveLater of this file may take its place while it waits.
    void SaveLater(Value document, std::function<void(bool written)> done = {}) const;

    // Renames the file to NAME.unreadable-N. Should even that fail, Save refuses to write over it.
    void SetAside() const;
    void Delete() const;

private:
    bool TryMoveAside() const;

    std::filesystem::path path;
    Options options;
};

} // namespace platform
