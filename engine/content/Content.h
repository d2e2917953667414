// The baked documents. "games/deal/Main.scene.yaml" has the id "games/deal/Main", the name "Main" and the kind "scene";
// a YAML file with no second extension is of the kind "template". A file of another extension that the baker takes
// (".json", ".bytes", ".txt") is a text: "levels/Level_1.json" has the id "levels/Level_1", the kind "text", and its
// bytes, as they stand, for its root.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

inline namespace engine {

class Document {
public:
    static constexpr std::string_view TextKind = "text";

    Document(std::string_view file, uint16_t fileNumber, std::string packed);

    // Unpacked on first use, and kept.
    const Value& Root() const;
    // Starts unpacking on a thread of its own, for a document that takes long to unpack and is wanted soon, so that
    // no frame waits for all of it; Root() takes what it gives, waiting for the rest. Nothing when it is unpacked or
    // being unpacked already.
    void UnpackAhead() const;
    // Whether Root() would give at once.
    bool IsUnpacked() const;
    // Whether a thread is unpacking it and has not finished.
    bool IsUnpacking() const;
    // Unpacked again, and not kept: for what is read once now and then, such as a level.
    Value Unpacked() const;

    std::string file;
    std::string id;
    std::string name;
    std::string kind;

private:
    uint16_t fileNumber;
    // Empty once the root is kept.
    mutable std::string packed;
    mutable std::optional<Value> root;
    // Only the unpacking reads `packed` and `fileNumber` meanwhile, and they stay as they are.
    mutable std::future<Value> ahead;
};

namespace Content {

// How many documents threads are unpacking ahead (Document::UnpackAhead) now.
int UnpackingCount();

// Where the baked files are: "baked" beside the program.
const std::filesystem::path& Directory();

// These give null when there is no such document.
const Document* Find(std::string_view id, std::string_view kind);
const Document* FindByName(std::string_view name, std::string_view kind);

// In the order of their file names.
std::vector<const Document*> OfKind(std::string_view kind);

// Adds a document, hiding any of the same id and kind. Tests bring their own content this way.
void Add(std::string_view file, const Value& root);

// "content/kit/button.yaml:12"
std::string Locate(Origin origin);

} // namespace Content
} // namespace engine
