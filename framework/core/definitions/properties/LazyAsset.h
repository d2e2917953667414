// An asset that is loaded by its key on demand, once, however many ask for it meanwhile.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/content/Record.h"
#include "engine/core/async/Task.h"

namespace zelto {

// Assets are asked for by their handle: Sprite, Template<>, AudioClip or AssetRef<Record>.
class LazyAsset {
public:
    LazyAsset();
    // A copy loads for itself.
    LazyAsset(const LazyAsset& original);
    LazyAsset& operator=(const LazyAsset& original);

    void Describe(Fields& f);

    // Empty until it is loaded.
    const std::any& Origin() const;

    // A load that fails does so for all who wait, and the next call tries again.
    Task<> LoadAssetAsync() const;

    // Empty when nothing is loaded, or something that is not a T.
    template <class T>
    T AssetAs() const {
        return HandleOf<T>(Origin());
    }

    template <class T>
    Task<T> GetOrLoadAsync() const {
        return WhenLoaded<T>(LoadAssetAsync(), state);
    }

    std::string assetReference;

protected:
    void Hold(std::any asset) const;

private:
    struct State;

    static Task<> Load(std::shared_ptr<State> state, std::string key);
    static const std::any& OriginOf(const State& state);

    template <class T>
    static T HandleOf(const std::any& asset) {
        const T* handle = std::any_cast<T>(&asset);
        return handle ? *handle : T{};
    }

    template <class T>
    static Task<T> WhenLoaded(Task<> load, std::shared_ptr<State> state) {
        co_await load;
        co_return HandleOf<T>(OriginOf(*state));
    }

    // Shared with the running load, which may outlive this record.
    std::shared_ptr<State> state;
};

} // namespace zelto
