#include "framework/core/playerdata/LocalData.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/text/Base64.h"
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveGroup.h"
#include "platform/storage/Settings.h"

namespace zelto {
namespace {

constexpr float SaveDataFrequency = 20;
constexpr std::string_view DefaultPassword = "kirobendul";

platform::SaveFile::Options Sealing() {
    return {.password = LocalData::Password()};
}

platform::SaveFile FileOf(const std::string& className) {
    return {EncodeBase64(className), Sealing()};
}

std::string ClassNameOf(const BaseUserData& data) {
    return ShortClassName(typeid(data));
}

} // namespace

REGISTER_CLASS(LocalData);

std::string LocalData::Password() {
    const std::string password = platform::Settings::Text("saves.password", DefaultPassword);
    if (!password.empty()) return password;
    // An empty one would write the records in the clear, and set aside every sealed one.
    static bool warned = false;
    if (!std::exchange(warned, true)) Log::Warning("The setting \"saves.password\" is empty: using the default");
    return std::string(DefaultPassword);
}

BaseUserData* LocalData::Load(const std::type_info& type, Factory create) {
    const Ref<LocalData> service = Ins();
    if (!service) return nullptr;

    const std::string className = ShortClassName(type);
    const bool isLoaded =
        service->userDatas.Contains(className) || (ReplayJournal(), service->TryLoadFile(className, create));
    if (!isLoaded) service->CreateNew(className, create);

    BaseUserData& data = *service->userDatas[className];
    if (typeid(data) != type) throw std::logic_error("Two saved classes are called " + className);
    return &data;
}

void LocalData::ReplayJournal() {
    const Ref<LocalData> service = Ins();
    if (service && service->replayedIn == platform::DataFolder::Path()) return;
    // Every group's outcome is known after this; a lone record's write on its way is not waited for.
    if (!groupsInFlight.empty()) platform::DiskWriter::Wait();
    // A journal that this process could not finish holds less than the records in memory, which save it again.
    if (unfinishedGroup.empty()) platform::SaveGroup::Replay(Sealing());
    if (service) service->replayedIn = platform::DataFolder::Path();
}

void LocalData::MarkDirty(const std::string& className) {
    const Ref<LocalData> service = Ins();
    if (!service) return;
    if (const Holder* data = service->userDatas.Find(className)) (*data)->dirty = true;
}

Value LocalData::StoredAs(const std::string& className) {
    ReplayJournal();
    const platform::SaveFile file = FileOf(className);
    return file.Exists() ? file.Load() : Value();
}

bool LocalData::TryLoadFile(const std::string& className, Factory create) {
    const platform::SaveFile file = FileOf(className);
    if (!file.Exists()) return false;
    try {
        const Value stored = file.Load();
        if (!stored.IsMap()) throw std::runtime_error("The save file holds nothing for " + className);
        BaseUserData& data = *(userDatas[className] = create());
        FromValue(stored, data);
        data.OnLoad();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("LocalData failed to {} data with Exeception: {}", className, error.what());
        file.SetAside();
        return false;
    }
}

void LocalData::CreateNew(const std::string& className, Factory create) {
    BaseUserData& data = *(userDatas[className] = create());
    data.OnInit();
    data.OnLoad();
    Save(data);
}

void LocalData::Save(BaseUserData& data) {
    if (!data.saveLocally) return;
    if (togetherDepth > 0) {
        waiting.emplace_back(&data);
        return;
    }
    if (!unfinishedGroup.empty() || !groupsInFlight.empty()) {
        WriteTogether({&data});
        return;
    }
    const std::string className = ClassNameOf(data);
    data.dirty = false;
    FileOf(className).SaveLater(ToValue(data), [className](bool written) {
        if (written) return;
        Log::Error("LocalData failed to save {}", className);
        MarkDirty(className);
    });
}

bool LocalData::SaveTogether(std::initializer_list<Ref<BaseUserData>> records) {
    if (togetherDepth > 0) {
        waiting.insert(waiting.end(), records.begin(), records.end());
        return true;
    }
    return WriteTogether(records);
}

bool LocalData::WriteTogether(std::vector<Ref<BaseUserData>> records) {
    const Ref<LocalData> service = Ins();
    if (!service) return false;
    // What an unfinished group holds now is newer than its journal, which must not come back; and so is what a
    // group still on its way holds, should it end unfinished.
    const auto addUnfinished = [&](const std::set<std::string>& classNames) {
        for (const std::string& className : classNames) {
            if (const Holder* data = service->userDatas.Find(className)) records.emplace_back(data->get());
        }
    };
    addUnfinished(unfinishedGroup);
    for (const std::set<std::string>& inFlight : groupsInFlight) addUnfinished(inFlight);
    platform::SaveGroup group(Sealing());
    std::set<std::string> written;
    for (const Ref<BaseUserData>& record : records) {
        if (!record || !record->saveLocally) continue;
        BaseUserData& data = *record;
        const std::string className = ClassNameOf(data);
        if (!written.insert(className).second) continue;
        group.Add(EncodeBase64(className), ToValue(data));
        data.dirty = false;
    }
    if (written.empty()) return true;
    // Known before any later save is queued, and heard of in the order queued.
    groupsInFlight.push_back(written);
    std::move(group).SaveLater([written](platform::DiskWriter::Outcome outcome) {
        groupsInFlight.pop_front();
        switch (outcome) {
            case platform::DiskWriter::Outcome::Written:
                // It held every record of the groups before it that were left unfinished.
                unfinishedGroup.clear();
                break;
            case platform::DiskWriter::Outcome::Part:
                unfinishedGroup = written;
                break;
            case platform::DiskWriter::Outcome::Failed:
                // Its journal never went down: what was left unfinished before is still so.
                Log::Error("LocalData failed to save {} records together", written.size());
                for (const std::string& className : written) MarkDirty(className);
                break;
        }
    });
    return true;
}

LocalData::Together::Together(std::initializer_list<Ref<BaseUserData>> records) {
    ++togetherDepth;
    waiting.insert(waiting.end(), records.begin(), records.end());
}

LocalData::Together::~Together() {
    if (--togetherDepth > 0) return;
    try {
        WriteTogether(std::exchange(waiting, {}));
    } catch (const std::exception& error) {
        Log::Error("LocalData failed to save records together: {}", error.what());
    }
}

void LocalData::DeleteAll() {
    const Ref<LocalData> service = Ins();
    if (!service) return;
    // A group that a kill left unfinished must not bring deleted records back.
    platform::DiskWriter::Wait();
    service->replayedIn.clear();
    ReplayJournal();
    // What a later load finds is as after a fresh start.
    service->replayedIn.clear();
    platform::SaveGroup::Discard();
    unfinishedGroup.clear();
    for (const Ref<BaseUserData>& loaded : service->Loaded()) {
        BaseUserData& data = *loaded;
        if (data.preventDelete) continue;
        data.OnWillDeleted();
        const std::string className = ShortClassName(typeid(data));
        FileOf(className).Delete();
        service->userDatas.Remove(className);
    }
}

void LocalData::OnCreate() {
    // Components that hear of a pause or a quit after this one may still change records.
    Loop::OnHalt().Add(this, [this] {
        SaveAll(false);
        platform::DiskWriter::Wait();
    });
}

void LocalData::OnLateUpdate() {
    if (nextSaveTime < Time::PreciseUnscaledNow()) SaveChangesAndWait();
}

void LocalData::OnPause(bool paused) {
    if (!paused) return;
    for (const Ref<BaseUserData>& data : Loaded()) RunGuarded(data, [&] { data->OnPause(); });
    SaveChangesAndWait();
    // The app may be killed in the background.
    platform::DiskWriter::Wait();
}

void LocalData::OnQuit() {
    for (const Ref<BaseUserData>& data : Loaded()) RunGuarded(data, [&] { data->OnQuit(); });
    SaveAll(true);
    platform::DiskWriter::Wait();
}

std::vector<Ref<BaseUserData>> LocalData::Loaded() const {
    std::vector<Ref<BaseUserData>> loaded;
    for (const auto& [className, data] : userDatas) loaded.emplace_back(data.get());
    return loaded;
}

void LocalData::SaveAll(bool forced) {
    if (!allowSave) return;
    for (const Ref<BaseUserData>& data : Loaded()) {
        if (forced || data->dirty) Save(*data);
    }
}

void LocalData::SaveChangesAndWait() {
    SaveAll(false);
    nextSaveTime = Time::PreciseUnscaledNow() + SaveDataFrequency;
}

} // namespace zelto
