// Owns the player's records: loads each on first use, and saves the changed ones now and then, on pause and on quit.
//
// A save takes the record's values and hands the rest to the writer thread (platform/storage/DiskWriter); its outcome
// comes back with a later frame. Every read of the files first waits for the writes queued before it, and a pause, a
// quit and the loop's halt wait for all of them.
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class LocalData : public SingletonMono<LocalData> {
public:
    // Empty only once this service is gone. The file is named after T's short name, so no two classes may share one.
    template <std::derived_from<BaseUserData> T>
    static Ref<T> Get() {
        static Ref<T> loaded;
        if (!loaded) loaded = static_cast<T*>(Load(typeid(T), [] { return Holder(new T); }));
        return loaded;
    }

    // What T's file holds now, unsealed as a load would, without loading the record. Null when there is no file;
    // throws when it can't be read.
    template <std::derived_from<BaseUserData> T>
    static Value Stored() {
        return StoredAs(ShortClassName(typeid(T)));
    }

    // Queues the record's write now. A failure is logged once its outcome is in, and leaves it dirty. Inside a
    // Together, it waits for the group.
    static void Save(BaseUserData& data);
    // Writes the records as one: after a kill at any instant, either all of their new versions load or none. Records
    // that pay and records that say what was paid for go together, `LocalData::SaveTogether({UserCurrency::Ins(),
    // TQSaveData::Ins()})`. False when there is no LocalData to save them; a failure is logged once its outcome is in,
    // and leaves them dirty.
    static bool SaveTogether(std::initializer_list<Ref<BaseUserData>> records);

    // While one lives, every Save waits, and at the end of the outermost all of them are written together, with the
    // records it names. Changes made under it on a later frame are not covered: it lasts no longer than a call.
    class Together {
    public:
        explicit Together(std::initializer_list<Ref<BaseUserData>> records = {});
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    // Forgets the loaded records and deletes their files; each starts afresh when it is next asked for.
    static void DeleteAll();
    // What the saves are sealed with.
    static std::string Password();

    // Switches off the saves that happen by themselves.
    static inline bool allowSave = true;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    using Holder = std::unique_ptr<BaseUserData>;
    using Factory = Holder (*)();

    static BaseUserData* Load(const std::type_info& type, Factory create);
    // Completes a group save that a kill cut short, before a record is read.
    static void ReplayJournal();
    static bool WriteTogether(std::vector<Ref<BaseUserData>> records);
    // Of the loaded record of that class, if there is one.
    static void MarkDirty(const std::string& className);
    static Value StoredAs(const std::string& className);
    bool TryLoadFile(const std::string& className, Factory create);
    void CreateNew(const std::string& className, Factory create);

    // A snapshot, since a record's hook may load another record.
    std::vector<Ref<BaseUserData>> Loaded() const;
    void SaveAll(bool forced);
    void SaveChangesAndWait();

    OrderedMap<std::string, Holder> userDatas;
    // The folder whose journal this run has replayed: a journal there later is this run's own, whose records are
    // loaded and newer, and whose outcome the two below account for.
    std::filesystem::path replayedIn;
    double nextSaveTime = 0;
    // The records of a group whose journal is still down, written with every later save until it is gone.
    static inline std::set<std::string> unfinishedGroup;
    // The records of each group queued whose outcome has not come back, oldest first. They may end unfinished too, so
    // every save goes with them meanwhile: no lone write may land before a journal that would replay over it.
    static inline std::deque<std::set<std::string>> groupsInFlight;
    // Those that wait for the outermost Together.
    static inline int togetherDepth = 0;
    static inline std::vector<Ref<BaseUserData>> waiting;
};

} // namespace zelto
