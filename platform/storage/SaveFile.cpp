/*
 * Ties a name in the data folder to reading, replacing and setting aside its JSON document.
 * Loading runs from bytes through optional unsealing to parsing, and saving runs the other way. A
 * file that can't be read is renamed rather than overwritten; if the rename fails, its path goes
 * into a set shared by both threads, and Save must first get it out of the way.
 */
#include "platform/storage/SaveFile.h"

#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Unreadable files that could not be moved out of the way yet. Set aside on the main thread, and checked by the writes
// on the writer thread too.
std::mutex stuckMutex;
std::set<fs::path> stuckFiles;

bool IsStuck(const fs::path& path) {
    const std::lock_guard lock(stuckMutex);
    return stuckFiles.contains(path);
}

fs::path PathOf(std::string_view name) {
    if (const std::optional<fs::path> path = DataFolder::Resolve(name)) return *path;
    throw std::invalid_argument(fmt::format("\"{}\" is not a file of the data folder", name));
}

} // namespace

SaveFile::SaveFile(std::string_view name) : SaveFile(name, {}) {}

SaveFile::SaveFile(std::string_view name, Options options) : path(PathOf(name)), options(std::move(options)) {}

bool SaveFile::Exists() const {
    DiskWriter::Drain(path);
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Value SaveFile::Load() const {
    DiskWriter::Drain(path);
    std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("The file can't be opened");
    if (!options.password.empty()) text = Crypto::Unseal(*text, options.password);
    // Only a failed unsealing gets here with no text, as a failed read has thrown above.
    if (!text) throw std::runtime_error("The file is damaged, or was saved with another password");
    std::optional<Value> document = Value::ParseJson(*text);
    if (!document) throw std::runtime_error("The file is not JSON");
    return std::move(*document);
}

Value SaveFile::LoadOrSetAside() const {
    if (!Exists()) return {};
    try {
        Value document = Load();
        // Valid JSON such as "[]" is turned away too, and the file set aside like a damaged one.
        if (!document.IsMap()) throw std::runtime_error("The file holds no JSON object");
        return document;
    } catch (const std::exception& error) {
        Log::Warning("Can't read {}: {}", path.string(), error.what());
        SetAside();
        return {};
    }
}

void SaveFile::Save(const Value& document) const {
    DiskWriter::Drain();
    // Tries the rename once more, as its obstacle may have gone since. Throwing keeps the
    // unreadable bytes from being replaced.
    if (IsStuck(path) && !TryMoveAside()) {
        throw std::runtime_error(fmt::format("Can't set the unreadable {} aside", path.string()));
    }
    const std::string text = document.ToJson();
    ReplaceFile(path, options.password.empty() ? text : Crypto::Seal(text, options.password), options.access);
}

bool SaveFile::TrySave(const Value& document) const {
    try {
        Save(document);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Saving failed: {}", error.what());
        return false;
    }
}

void SaveFile::SaveLater(Value document, std::function<void(bool written)> done) const {
    DiskWriter::Job job{.files = {path}, .isLone = true};
    // The job holds its own copy of this SaveFile, since the caller's may be gone when the writer
    // thread runs it. Inside the job, Save's Drain returns at once.
    job.write = [file = *this, document = std::move(document)] {
        return file.TrySave(document) ? DiskWriter::Outcome::Written : DiskWriter::Outcome::Failed;
    };
    if (done)
        job.done = [done = std::move(done)](DiskWriter::Outcome outcome) {
            done(outcome == DiskWriter::Outcome::Written);
        };
    DiskWriter::Queue(std::move(job));
}

void SaveFile::SetAside() const {
    DiskWriter::Drain();
    if (TryMoveAside()) return;
    // Locked only after TryMoveAside, which takes the same non-recursive mutex itself.
    const std::lock_guard lock(stuckMutex);
    stuckFiles.insert(path);
}

bool SaveFile::TryMoveAside() const {
    std::error_code error;
    fs::path aside;
    // Looks for a free number, since a rename would replace an earlier file: with
    // "a.json.unreadable-1" there, the next is "a.json.unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    // A missing file counts as moved: there is nothing left to protect, and the path leaves the
    // set.
    if (error && error != std::errc::no_such_file_or_directory) return false;
    const std::lock_guard lock(stuckMutex);
    stuckFiles.erase(path);
    return true;
}

void SaveFile::Delete() const {
    DiskWriter::Drain();
    std::error_code error;
    // Removing a file that doesn't exist is no error, so nothing is logged for it.
    fs::remove(path, error);
    if (error) Log::Error("Can't delete {}: {}", path.string(), error.message());
}

} // namespace platform
