// The base of a feature's catalogue: configs that are found by id or by name. Of two with one key, the later holds.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/core/singletons/SingletonScriptObject.h"

// Asset is the derived class, and Config a BaseData. Pointers to configs last until the next change.
template <class Asset, class Config>
class BaseFeatureAsset : public zelto::SingletonScriptObject<Asset> {
public:
    const std::vector<Config>& Configs() const { return configs; }
    int Count() const { return static_cast<int>(configs.size()); }

    const Config* Find(int id) const { return Lookup(Maps().byId, id); }
    const Config* Find(std::string_view name) const { return Lookup(Maps().byName, name); }

    void Add(Config config) {
        Maps();
        configs.push_back(std::move(config));
        Map(configs.size() - 1);
    }
    // Drops that config and its id and name from the look-ups, even where another config shares them.
    void Remove(const Config& config) {
        const auto found = std::ranges::find_if(configs, [&](const Config& each) { return &each == &config; });
        const auto removed = found != configs.end() ? found : std::ranges::find_if(configs, [&](const Config& each) {
            return each.id == config.id && each.name == config.name;
        });
        if (removed == configs.end()) return;
        Keys& keys = Maps();
        const size_t index = static_cast<size_t>(removed - configs.begin());
        keys.byId.erase(removed->id);
        keys.byName.erase(removed->name);
        configs.erase(removed);
        Shift(keys.byId, index);
        Shift(keys.byName, index);
    }

    void Describe(Fields& f) override {
        f.Optional("configs", configs);
        keys.reset();
    }

private:
    struct Keys {
        std::map<int, size_t> byId;
        std::map<std::string, size_t, std::less<>> byName;
    };

    // Built from the list on first use, the later of two configs with one key holding.
    Keys& Maps() const {
        if (!keys) {
            keys.emplace();
            for (size_t index = 0; index < configs.size(); ++index) Map(index);
        }
        return *keys;
    }
    void Map(size_t index) const {
        keys->byId[configs[index].id] = index;
        keys->byName[configs[index].name] = index;
    }
    template <class Map, class Key>
    const Config* Lookup(const Map& map, const Key& key) const {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &configs[found->second];
    }
    template <class Map>
    static void Shift(Map& map, size_t removed) {
        for (auto& [key, index] : map) {
            if (index > removed) --index;
        }
    }

    std::vector<Config> configs;
    mutable std::optional<Keys> keys;
};
