/*
 * Keeps small texts in encoded save files, and on top of them lists of ids stored as JSON. Every
 * file access goes through WithFile, which logs exceptions instead of passing them on, so callers
 * carry on with an empty result. An id list is read once, then kept in memory and written back in
 * full after each change.
 */
#include "framework/store/commerce/TikTokLocalStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ValueJson.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/store/commerce/TikTokStoreConfig.h"
#include "platform/storage/SaveFile.h"

namespace zelto::tiktok {
namespace {

// An empty key names no file, so the work is skipped without a warning. The verb only completes
// the log line.
template <class Work>
void WithFile(const std::string& key, std::string_view verb, Work work) {
    if (key.empty()) return;
    try {
        work(platform::SaveFile(key, {.password = LocalData::Password(), .access = FileAccess::OwnerOnly}));
    } catch (const std::exception& error) {
        Log::Warning("[TikTokStore] Could not {} {}: {}", verb, key, error.what());
    }
}

} // namespace

std::string TikTokLocalStore::Load(const std::string& key) {
    std::string text;
    WithFile(key, "read", [&](const platform::SaveFile& file) {
        if (!file.Exists()) return;
        try {
            text = file.Load().AsText();
        } catch (const std::exception&) {
            // Kept for a look, as every unreadable file is: the next save would write over it.
            file.SetAside();
            // Passed on so that WithFile logs the failure; the text is still empty and is what
            // Load returns.
            throw;
        }
    });
    return text;
}

void TikTokLocalStore::Save(const std::string& key, const std::string& value) {
    WithFile(key, "write", [&](const platform::SaveFile& file) {
        // WithFile can only catch what is thrown before SaveLater returns, so a write that fails
        // later is reported through the callback. The key is captured by value because the
        // callback may outlive this call.
        file.SaveLater(value, [key](bool written) {
            if (!written) Log::Warning("[TikTokStore] Could not write {}", key);
        });
    });
}

void TikTokLocalStore::Delete(const std::string& key) {
    WithFile(key, "delete", [](const platform::SaveFile& file) { file.Delete(); });
}

bool TikTokIdRecord::Contains(const std::string& id) {
    return std::ranges::count(Ids(), id) > 0;
}

void TikTokIdRecord::Add(const std::string& id) {
    // Leaving out empty and known ids keeps the list free of duplicates and saves a write.
    if (id.empty() || Contains(id)) return;
    Ids().push_back(id);
    Save();
}

void TikTokIdRecord::Remove(const std::string& id) {
    // Takes out every copy of the id, and writes the file only if there was one.
    if (std::erase(Ids(), id) > 0) Save();
}

std::vector<std::string>& TikTokIdRecord::Ids() {
    if (ids) return *ids;
    // Set before loading, so that a missing or unreadable record counts as loaded and empty, and
    // isn't read again at each call.
    ids.emplace();
    const std::string text = TikTokLocalStore::Load(key);
    if (text.empty()) return *ids;

    const JsonReading stored = ReadJson(text);
    if (!stored.value) {
        Log::Warning("[TikTokStore] Unreadable record {}: {}", key, stored.error);
        return *ids;
    }
    for (const Value& id : stored.value->Items()) {
        if (!id.AsText().empty()) ids->push_back(id.AsText());
    }
    return *ids;
}

void TikTokIdRecord::Save() {
    // Needs a loaded list, since it reads the optional directly; Add and Remove both go through
    // Ids first.
    TikTokLocalStore::Save(key, Value(Value::List(ids->begin(), ids->end())).ToJson());
}

TikTokIdRecord& TikTokDeliveredGrants() {
    // Built at the first call, so the key is read from the configuration then, and a later change
    // to it has no effect.
    static TikTokIdRecord record(TikTokStoreConfig::Ins()->deliveredGrantsKey);
    return record;
}

TikTokIdRecord& TikTokProcessedProducts() {
    static TikTokIdRecord record(TikTokStoreConfig::Ins()->processedProductsKey);
    return record;
}

} // namespace zelto::tiktok
