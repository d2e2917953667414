// The base of a feature's catalogue: configs that are found by id or by name. Of two with one key, the later holds.
#pragma once

#include <ranges>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/core/singletons/SingletonScriptObject.h"

// Asset is the derived class, and Config a BaseData. Pointers to configs last until the next change.
template <class Asset, class Config>
class BaseFeatureAsset : public zelto::SingletonScriptObject<Asset> {
public:
    const std::vector<Config>& Configs() const { return configs; }
    int Count() const { return static_cast<int>(configs.size()); }

    const Config* Find(int id) const { return FindLast(&Config::id, id); }
    const Config* Find(std::string_view name) const { return FindLast(&Config::name, name); }

    void Add(Config config) { configs.push_back(std::move(config)); }
    void Remove(const Config& config) {
        std::erase_if(configs, [id = config.id](const Config& other) { return other.id == id; });
    }

    void Describe(Fields& f) override { f.Optional("configs", configs); }

private:
    const Config* FindLast(auto member, const auto& key) const {
        const auto found = std::ranges::find(configs.rbegin(), configs.rend(), key, member);
        return found == configs.rend() ? nullptr : &*found;
    }

    std::vector<Config> configs;
};
