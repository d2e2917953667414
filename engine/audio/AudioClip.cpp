/*
 * Looks sounds up in the baked index and turns clips to and from text. A found clip copies its
 * length and music flag from the index, and goes back there by id for its file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/Content.h"

inline namespace engine {
namespace {

// Written by the baker: from each id to its file, seconds and whether it is music.
const Value& Index() {
    static const Value none;
    // Looked up once and kept for the whole run.
    static const Document* index = Content::Find("sounds", "index");
    return index ? index->Root() : none;
}

} // namespace

AudioClip AudioClip::Find(std::string_view id) {
    AudioClip clip;
    if (const Value* entry = Index().Find(id)) {
        clip.id = id;
        clip.seconds = (*entry)["seconds"].AsFloat();
        clip.music = (*entry)["music"].AsBool();
    }
    return clip;
}

AudioClip AudioClip::Find(std::string_view database, std::string_view name) {
    return Find(fmt::format("{}/{}", database, name));
}

std::filesystem::path AudioClip::File() const {
    return Content::Directory() / Index()[id]["file"].AsText();
}

void Codec<AudioClip>::Read(AudioClip& field, const Value& value, Reader& reader) {
    const std::string id = value.ToString();
    field = AudioClip::Find(id);
    // An id that isn't in the index gives an empty clip. That is a problem only in content, and
    // empty text simply means no sound.
    if (!field && !id.empty() && reader.IsContent()) reader.Problem(value, "unknown sound '" + id + "'");
}

Value Codec<AudioClip>::Write(const AudioClip& field) {
    return field.Id();
}

} // namespace engine
