// Documents of the data folder replaced together: after a kill at any instant, either all of their new versions load
// or none. The group is first written whole to a journal, which is the moment it counts; then each file is replaced,
// and the journal goes. Replay, before any file of a group is read, finishes a group that a kill interrupted.
//
// SaveLater makes the whole group one job of the writer thread (platform/storage/DiskWriter).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/DiskWriter.h"
#include "platform/storage/SaveFile.h"

namespace platform {

class SaveGroup {
public:
    // The files and the journal are all sealed and kept with these.
    explicit SaveGroup(SaveFile::Options options) : options(std::move(options)) {}

    // Throws std::invalid_argument for a name that leaves the data folder. A name added twice keeps the later document.
    void Add(std::string_view name, Value document);
    bool Empty() const { return documents.empty(); }
    // The file names and their new documents, in the order of Add.
    const std::vector<std::pair<std::string, Value>>& Documents() const { return documents; }

    // Throws when the journal can't be written, and then nothing has changed. True once every file holds its new
    // document; false when a file couldn't be written after the journal was, which leaves the group to the next
    // Replay: save it again, with whatever changed since, before any of its files is saved alone.
    bool Save() const;
    // Returns at once. `done` hears on the main thread how it went: Failed as Save throws, Part as it gives false. A
    // later SaveLater of a group that names each of these files may take its place while it waits.
    void SaveLater(std::function<void(DiskWriter::Outcome)> done = {}) &&;

    // Completes the journal's group, if a kill left one, and removes the journal. One that can't be read is set aside,
    // and its group never happened. Never throws.
    static void Replay(const SaveFile::Options& options);
    // Forgets a journal's group without writing it.
    static void Discard();

    static constexpr std::string_view JournalName = "records.journal";

    // For tests: called before each write, with the steps counted from 0 (the journal, then each file in the order of
    // Add, then the journal's removal). On the writer thread for SaveLater.
    static inline std::function<void(int step)> onStep;
    // For the test driver: before a group's first write, and once its last has ended, however it went. onBegin runs on
    // the calling thread, as SaveLater queues the group; onEnd where the group is written.
    static inline std::function<void(const SaveGroup&)> onBegin;
    static inline std::function<void()> onEnd;

private:
    // Save, without waiting for the writer thread.
    bool Write() const;

    std::vector<std::pair<std::string, Value>> documents;
    SaveFile::Options options;
};

} // namespace platform
