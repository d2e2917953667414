// What the commerce store keeps between runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelto::tiktok {

// One text for each key, encoded, in a file that only its owner can read. A failure is logged and reads as empty.
namespace TikTokLocalStore {
std::string Load(const std::string& key);
void Save(const std::string& key, const std::string& value);
void Delete(const std::string& key);
} // namespace TikTokLocalStore

// A list of ids that is loaded on first use and saved at each change. It never holds an empty id.
class TikTokIdRecord {
public:
    explicit TikTokIdRecord(std::string key) : key(std::move(key)) {}

    bool Contains(const std::string& id);
    void Add(const std::string& id);
    void Remove(const std::string& id);

private:
    std::vector<std::string>& Ids();
    void Save();

    std::string key;
    std::optional<std::vector<std::string>> ids;
};

// Grants that were applied here, and whose acknowledgement hasn't succeeded yet.
TikTokIdRecord& TikTokDeliveredGrants();
// Products that are bought once, and were granted here.
TikTokIdRecord& TikTokProcessedProducts();

} // namespace zelto::tiktok
