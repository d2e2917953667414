// Owns the player's records: loads each on first use, and saves the changed ones now and then, on pause and on quit.
#pragma once

#include <memory>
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

    // Writes the record now. A failure is logged, and leaves it dirty.
    static void Save(BaseUserData& data);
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
    static Value StoredAs(const std::string& className);
    bool TryLoadFile(const std::string& className, Factory create);
    void CreateNew(const std::string& className, Factory create);

    // A snapshot, since a record's hook may load another record.
    std::vector<Ref<BaseUserData>> Loaded() const;
    void SaveAll(bool forced);
    void SaveChangesAndWait();

    OrderedMap<std::string, Holder> userDatas;
    double nextSaveTime = 0;
};

} // namespace zelto
