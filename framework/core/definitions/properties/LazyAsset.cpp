/*
 * Loads an asset by key on first demand and keeps it in a state block shared with the running
 * load. LoadAssetAsync finishes at once if an asset is held, joins a load that is running, or
 * starts one.
 */
#include "framework/core/definitions/properties/LazyAsset.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/pools/PoolSystem.h"

namespace zelto {
namespace {

// The first match wins, so a key that names both a template and a sprite gives the template.
// AssetAs must later ask for exactly the type stored here.
std::any FindAsset(const std::string& key) {
    if (Content::Find(key, "template")) return Template<>{key};
    if (Resources::Exists(key)) return AssetRef<Record>{key};
    if (const Sprite sprite = Sprite::Find(key)) return sprite;
    if (const AudioClip clip = AudioClip::Find(key)) return clip;
    throw std::runtime_error("No asset is called '" + key + "'");
}

} // namespace

struct LazyAsset::State {
    std::any origin;
    // Everyone who asks meanwhile awaits this one task, so they share its failure too.
    Task<> load;
};

LazyAsset::LazyAsset() : state(std::make_shared<State>()) {}

LazyAsset::LazyAsset(const LazyAsset& original)
    : assetReference(original.assetReference), state(std::make_shared<State>()) {}

LazyAsset& LazyAsset::operator=(const LazyAsset& original) {
    assetReference = original.assetReference;
    // A fresh block, because a load still running writes to the block it was given and would
    // otherwise put the old key's asset here.
    state = std::make_shared<State>();
    return *this;
}

void LazyAsset::Describe(Fields& f) {
    f.Optional("assetReference", assetReference);
}

const std::any& LazyAsset::Origin() const {
    return state->origin;
}

Task<> LazyAsset::LoadAssetAsync() const {
    if (state->origin.has_value()) return CompletedTask();
    // After a failed load the task has stopped and origin is still empty, so this starts a new
    // one.
    if (!state->load.IsRunning()) state->load = Load(state, assetReference);
    return state->load;
}

void LazyAsset::Hold(std::any asset) const {
    state->origin = std::move(asset);
}

// State and key are taken by value, so that the coroutine owns them across the wait.
Task<> LazyAsset::Load(std::shared_ptr<State> state, std::string key) {
    co_await NextFrame();
    state->origin = FindAsset(key);
    if (const auto* source = std::any_cast<Template<>>(&state->origin)) PoolSystem::SetObject(key, *source);
}

const std::any& LazyAsset::OriginOf(const State& state) {
    return state.origin;
}

} // namespace zelto
