/*
 * Saves several documents so that an interruption can be made good. Write puts them all into a
 * journal, then replaces each file, and removes the journal last; Replay finds a journal left
 * behind and repeats the later two stages. Repeating is harmless, as each file is replaced whole
 * with the same document. Replay needs the options of the save, or the journal can't be unsealed.
 */
#include "platform/storage/SaveGroup.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace platform {
namespace {

SaveFile Journal(const SaveFile::Options& options) {
    return {SaveGroup::JournalName, options};
}

// With two documents, step 0 comes before the journal, 1 and 2 before the files, and 3 before the
// journal's removal.
void Step(int step) {
    if (SaveGroup::onStep) SaveGroup::onStep(step);
}

// Gives false when a file could not be written, and leaves the journal then.
bool WriteFiles(const std::vector<std::pair<std::string, Value>>& documents, const SaveFile::Options& options,
                int firstStep) {
    int step = firstStep;
    bool written = true;
    for (const auto& [name, document] : documents) {
        Step(step++);
        // TrySave stands first so that one failure doesn't keep the remaining files from being
        // written.
        written = SaveFile(name, options).TrySave(document) && written;
    }
    if (!written) return false;
    Step(step);
    std::error_code error;
    std::filesystem::remove(Journal(options).Path(), error);
    if (!error) return true;
    Log::Error("Can't remove the journal: {}", error.message());
    return false;
}

} // namespace

void SaveGroup::Add(std::string_view name, Value document) {
    // Checks the name now, before anything is written.
    (void)SaveFile(name, options);
    // A name added twice keeps its first place and takes the newer document.
    for (auto& [added, value] : documents) {
        if (added == name) {
            value = std::move(document);
            return;
        }
    }
    documents.emplace_back(std::string(name), std::move(document));
}

bool SaveGroup::Save() const {
    DiskWriter::Drain();
    if (onBegin) onBegin(*this);
    return Write();
}

void SaveGroup::SaveLater(std::function<void(DiskWriter::Outcome)> done) && {
    if (onBegin) onBegin(*this);
    DiskWriter::Job job{.files = {Journal(options).Path()}, .done = std::move(done), .isGroup = true};
    // Must come before the job takes over this group's documents by the move below.
    for (const auto& [name, document] : documents) job.files.push_back(SaveFile(name, options).Path());
    job.write = [group = std::move(*this)] {
        try {
            return group.Write() ? DiskWriter::Outcome::Written : DiskWriter::Outcome::Part;
        } catch (const std::exception& error) {
            // A journal that can't be written ends here, with the group's files still untouched.
            Log::Error("Saving failed: {}", error.what());
            return DiskWriter::Outcome::Failed;
        }
    };
    DiskWriter::Queue(std::move(job));
}

bool SaveGroup::Write() const {
    Value::List entries;
    for (const auto& [name, document] : documents)
        entries.push_back(Value::Map{{"name", name}, {"document", document}});
    // A destructor, so that onEnd runs also when saving the journal throws.
    struct Ending {
        ~Ending() {
            if (onEnd) onEnd();
        }
    } ending;
    Step(0);
    Journal(options).Save(Value::Map{{"files", std::move(entries)}});
    return WriteFiles(documents, options, 1);
}

void SaveGroup::Replay(const SaveFile::Options& options) {
    // Every group queued names the journal: its read waits for them all.
    const SaveFile journal = Journal(options);
    const Value stored = journal.LoadOrSetAside();
    if (stored.IsNull()) return;
    DiskWriter::Drain();
    std::vector<std::pair<std::string, Value>> documents;
    try {
        for (const Value& entry : stored["files"].Items()) {
            const std::string& name = entry["name"].AsText();
            // The entries are checked before the first write, so a damaged one leaves all the
            // files alone. An entry naming the journal would overwrite the very record being
            // replayed.
            if (name == JournalName || !entry["document"].IsMap()) throw std::runtime_error("a damaged entry");
            (void)SaveFile(name, options);
            documents.emplace_back(name, entry["document"]);
        }
    } catch (const std::exception& error) {
        Log::Warning("The journal can't be replayed: {}", error.what());
        journal.SetAside();
        return;
    }
    Log::Info("Completing a save of {} records that was cut short", documents.size());
    WriteFiles(documents, options, 1);
}

void SaveGroup::Discard() {
    // Otherwise a group still queued could write its journal after the removal.
    DiskWriter::Drain();
    std::error_code error;
    std::filesystem::remove(Journal({}).Path(), error);
}

} // namespace platform
