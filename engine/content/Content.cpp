#include "engine/content/Content.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <ranges>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/content/Pack.h"
#include "engine/core/Files.h"

inline namespace engine {
namespace {

// Documents being unpacked on threads of their own, counted until each thread has finished.
std::atomic<int> unpacking = 0;

// A deque, because callers keep the addresses. An origin's file number is the place in it, counted from 1.
using Documents = std::deque<Document>;

void Append(Documents& documents, std::string_view file, std::string packed) {
    documents.emplace_back(file, static_cast<uint16_t>(documents.size() + 1), std::move(packed));
}

Documents LoadDocuments() {
    const std::filesystem::path path = Content::Directory() / Pack::FileName;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("The game's content is missing: " + path.string());
    Documents documents;
    const Value files = Pack::Decode(*bytes, 0);
    for (const auto& [file, packed] : files.Members()) Append(documents, file, packed.AsText());
    return documents;
}

Documents& All() {
    static Documents documents = LoadDocuments();
    return documents;
}

// The latest document of each kind by its id, or by its name. The keys view the documents' own text, which stays put.
class Index {
public:
    explicit Index(std::string Document::* key) : key(key) {}

    const Document* Find(std::string_view wanted, std::string_view kind) {
        const Documents& documents = All();
        // Documents are only ever added, so only those since the last look are new.
        for (; indexed < documents.size(); ++indexed) {
            const Document& document = documents[indexed];
            byKind[document.kind][document.*key] = &document;
        }
        const auto ofKind = byKind.find(kind);
        if (ofKind == byKind.end()) return nullptr;
        const auto found = ofKind->second.find(wanted);
        return found == ofKind->second.end() ? nullptr : found->second;
    }

private:
    std::string Document::* key;
    size_t indexed = 0;
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, const Document*>> byKind;
};

const Document* FindLatest(std::string Document::* key, std::string_view wanted, std::string_view kind) {
    static Index ids(&Document::id), names(&Document::name);
    return (key == &Document::id ? ids : names).Find(wanted, kind);
}

} // namespace

Document::Document(std::string_view file, uint16_t fileNumber, std::string packed)
    : file(file), fileNumber(fileNumber), packed(std::move(packed)) {
    const size_t nameStart = file.rfind('/') + 1;
    const std::string_view stem = file.substr(0, file.rfind('.'));
    if (!file.ends_with(".yaml")) {
        id = stem;
        name = id.substr(nameStart);
        kind = TextKind;
        return;
    }
    const size_t dot = stem.find('.', nameStart);
    id = stem.substr(0, dot);
    name = id.substr(nameStart);
    kind = dot == std::string_view::npos ? "template" : stem.substr(dot + 1);
}

const Value& Document::Root() const {
    if (!root) {
        root = ahead.valid() ? ahead.get() : Pack::Decode(packed, fileNumber);
        // What is kept unpacked is never unpacked again.
        std::string().swap(packed);
    }
    return *root;
}

void Document::UnpackAhead() const {
    if (root || ahead.valid()) return;
    ++unpacking;
    ahead = std::async(std::launch::async, [this] {
        const struct Finished {
            ~Finished() { --unpacking; }
        } finished;
        return Pack::Decode(packed, fileNumber);
    });
}

bool Document::IsUnpacked() const {
    return root || (ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

bool Document::IsUnpacking() const {
    return !root && ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Value Document::Unpacked() const {
    // What a thread unpacked ahead is handed over as it is, and not kept either.
    if (ahead.valid()) return ahead.get();
    return root ? *root : Pack::Decode(packed, fileNumber);
}

int Content::UnpackingCount() {
    return unpacking;
}

const std::filesystem::path& Content::Directory() {
    static const std::filesystem::path directory =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "baked";
    return directory;
}

const Document* Content::Find(std::string_view id, std::string_view kind) {
    return FindLatest(&Document::id, id, kind);
}

const Document* Content::FindByName(std::string_view name, std::string_view kind) {
    return FindLatest(&Document::name, name, kind);
}

std::vector<const Document*> Content::OfKind(std::string_view kind) {
    // The latest of each id, where it stands.
    std::vector<const Document*> documents;
    std::unordered_set<std::string_view> ids;
    for (const Document& document : std::views::reverse(All())) {
        if (document.kind == kind && ids.insert(document.id).second) documents.push_back(&document);
    }
    std::ranges::reverse(documents);
    return documents;
}

void Content::Add(std::string_view file, const Value& root) {
    Append(All(), file, Pack::Encode(root));
}

std::string Content::Locate(Origin origin) {
    if (origin.file == 0) return "content";
    return fmt::format("content/{}:{}", All()[origin.file - 1].file, origin.line);
}

} // namespace engine
