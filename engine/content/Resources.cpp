#include "engine/content/Resources.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "asset";
constexpr std::string_view ByNamePrefix = "GameAssets/";

auto& loaded = *new std::map<const Document*, std::shared_ptr<Record>>;

const Document* FindAsset(std::string_view path) {
    if (path.starts_with(ByNamePrefix)) return Content::FindByName(path.substr(ByNamePrefix.size()), Kind);
    return Content::Find(path, Kind);
}

// A text whose id is the path, or ends with "/" and the path.
std::vector<const Document*> FindTexts(std::string_view path) {
    if (const Document* exact = Content::Find(path, Document::TextKind)) return {exact};
    std::vector<const Document*> found;
    for (const Document* text : Content::OfKind(Document::TextKind)) {
        const std::string_view id = text->id;
        if (id.size() > path.size() && id.ends_with(path) && id[id.size() - path.size() - 1] == '/')
            found.push_back(text);
    }
    return found;
}

const ContentCheck checkAssets([] {
    for (const Document* asset : Content::OfKind(Kind)) {
        const Problems problems(asset->Root());
        if (!asset->Root().Find("class")) problems.Add("an asset names its class with 'class:'");
        if (Content::FindByName(asset->name, Kind) != asset) problems.Add("another asset has this name");
        Resources::Load(asset->id);
    }
});

} // namespace

std::shared_ptr<Record> Resources::Load(std::string_view path) {
    const Document* document = FindAsset(path);
    if (!document) return nullptr;
    std::shared_ptr<Record>& asset = loaded[document];
    if (!asset) {
        // The record holds what it read, so the values it was read from go when it has read them: a large asset's
        // unpacked values take several times the room of its record.
        Reader reader(Reader::Source::Content);
        Codec<std::shared_ptr<Record>>::Read(asset, document->Unpacked(), reader);
    }
    return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::vector<const Document*> found = FindTexts(path);
    if (found.size() > 1) {
        Log::Error("The text '{}' could be content/{} or content/{}", path, found[0]->file, found[1]->file);
        return std::nullopt;
    }
    if (found.empty()) return std::nullopt;
    // A level is read as it begins: a copy of each kept would grow with every level played.
    return found.front()->Unpacked().AsText();
}

void Resources::UnpackAhead(std::string_view path) {
    if (const Document* document = FindAsset(path); document && !loaded.contains(document)) document->UnpackAhead();
}

bool Resources::IsUnpacked(std::string_view path) {
    const Document* document = FindAsset(path);
    return !document || loaded.contains(document) || document->IsUnpacked();
}

bool Resources::IsUnpacking(std::string_view path) {
    const Document* document = FindAsset(path);
    return document && document->IsUnpacking();
}

bool Resources::Exists(std::string_view path) {
    return FindAsset(path) != nullptr;
}

void Resources::Unload(std::string_view path) {
    loaded.erase(FindAsset(path));
}

} // namespace engine
