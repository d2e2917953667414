/*
 * Sets up the world for the progression tests: a fixed clock, small catalogues and a file that
 * plays the part of the cloud document. Connect links the progression records to that document and
 * opens it, and Upload carries the queued writes into it. As the document lives on disk, a later
 * Connect finds what an earlier one stored.
 */
#include "tests/framework/progression/ProgressionWorld.h"

#include <fstream>
#include <regex>

#include "engine/content/Fields.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/playerdata/cloud/RemoteDocument.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/progression/InstallProgression.h"
#include "framework/services/boot/BootHooks.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;

std::filesystem::path DocumentFile() {
    return TestFolder() / "cloud.json";
}

// Returns the map with the value set at a nested path, keeping the entries beside it. Anything on
// the way that is not a map is replaced by an empty one, so the path {"a", "b"} with 1 turns an
// empty value into {a: {b: 1}}.
Value With(Value map, std::span<const std::string> path, const Value& value) {
    if (path.empty()) return value;
    if (!map.IsMap()) map = Value::Map{};
    map.Set(path.front(), With(std::as_const(map)[path.front()], path.subspan(1), value));
    return map;
}

} // namespace

// The clock is fixed first, so results do not depend on the day the tests run, and the catalogues
// are in place before the progression is installed.
ProgressionWorld::ProgressionWorld() {
    TestFolder();
    Calendar::SetUtcNow(Calendar::ToUtc(DateTime(2026, 1, 5, 12)));
    SetCatalogue("GameDefinitionAsset", "currencies: [{id: 10, name: Cash, maxValue: 1000000000}]");
    SetCatalogue("UserPropertyAsset", R"(
properties:
  stats: [{id: 20, name: Xp}, {id: 21, name: Pass}, {id: 22, name: League}]
  attributes: [{id: 1, name: UserId, sync: false}])");
    // The games' own quests stay out unless a test brings some.
    SetCatalogue("GameQuestAsset", "groups: []");
    InstallProgression();
}

// Writes the catalogue as an asset and expands the PAY shorthand on the way: PAY(10) becomes a
// reward with id 10 that pays 10 of currency 10, which is Cash.
void ProgressionWorld::SetCatalogue(const std::string& name, const std::string& fields) {
    const std::regex pay(R"(PAY\((\d+)\))");
    const std::string expanded = std::regex_replace(fields, pay, "{id: $1, currencies: [{contentId: 10, amount: $1}]}");
    AddContent("framework/core/" + name + ".asset.yaml", "class: zelto." + name + "\n" + expanded);
}

void ProgressionWorld::LogIn() {
    CoreHandler::Ins()->Init();
    Finish(CoreHandler::Ins()->DoLogin());
}

// Moves the calendar only; no frames are run.
void ProgressionWorld::PassTime(double seconds) {
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
}

// Drops a fraction, and needs Cash to be in the catalogue.
int64_t ProgressionWorld::Balance() {
    return static_cast<int64_t>(UserCurrency::Get(Cash)->Value());
}

void ProgressionWorld::Connect() {
    ProfileConfig profile;
    profile.authenticateUser = true;
    profile.storeRemoteData = true;
    GlobalConfig::Ins()->SetSelectedProfile(&profile);
    BootHooks::linkUserProgress();
    BootHooks::linkUserQuest();
    BootHooks::linkUserOnlineReward();
    BootHooks::linkUserArena();

    using Document = remotedata::RemoteDocument<FirestoreUserData>;
    const Value stored = StoredDocument();
    auto document = std::make_shared<FirestoreUserData>();
    if (stored.IsMap()) FromValue(stored, *document);
    // The first connection finds no file and opens the document as created; later ones open it as
    // fetched, filled with what was stored.
    Document::Open(document, stored.IsMap() ? Document::Arrival::Fetched : Document::Arrival::Created);
    // Sends what opening the document has queued.
    Upload();
}

// Each queued write names its place by a dotted path, so "a.b" changes b inside a and leaves its
// neighbours alone. The requests are removed only after the document is stored, and only those
// that went into it.
void ProgressionWorld::Upload() {
    Value document = StoredDocument();
    const Value::Map writes = FirestoreUserData::Requests().All();
    for (const auto& [path, value] : writes) document = With(document, Split(path, '.'), value);
    StoreDocument(document);
    FirestoreUserData::Requests().Remove(writes);
}

// Without a file the result is an empty value, which Connect takes for a new user. The YAML reader
// also serves for the JSON written below.
Value ProgressionWorld::StoredDocument() {
    std::ifstream file(DocumentFile());
    return file ? Yaml(std::string(std::istreambuf_iterator<char>(file), {})) : Value();
}

void ProgressionWorld::StoreDocument(const Value& document) {
    // The temporary stream closes at the end of the statement, so the next read sees the whole
    // document.
    std::ofstream(DocumentFile()) << document.ToJson();
}

} // namespace zelto
