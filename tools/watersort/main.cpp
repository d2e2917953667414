// The water-sort level tools.
//
//     tarnowvale-watersort levels CONFIG_FILE        makes levels 1 to 150 and writes them at the end of the file
//     tarnowvale-watersort search LEVEL              the full search over the real rules, blockers included
//     tarnowvale-watersort solve LEVEL               the greedy pours, blockers ignored
//     tarnowvale-watersort valid LEVEL               whether every colour comes in fours
//     tarnowvale-watersort colors LEVEL              the number of distinct colours
//     tarnowvale-watersort random COLOURS EMPTIES [SEED]
//     tarnowvale-watersort distribute TOTAL MAX_PER_ROW
//     tarnowvale-watersort palette-hex PALETTE       each colour of the palette as RRGGBBAA
//     tarnowvale-watersort arc COUNT SPACING HEIGHT SHARPNESS   the places of the arc layout
//     tarnowvale-watersort segments [POPUP]          names the needle's markers and labels its segments, and prints
//                                                    them (the level-complete popup's by default)
//     tarnowvale-watersort screen WIDTH HEIGHT       lays out a screen with its safe area, banner strip and view
//
// LEVEL is a shipped level's number. A level is made from its number and an attempt, and kept on the first attempt
// that keeps the content rules and that the search wins within its budget; the proofs search again with that budget.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/popups/MachineRewardController.h"
#include "games/watersort/rules/ArcLayout.h"
#include "games/watersort/rules/Solver.h"
#include "games/watersort/tutorial/UIDialogueView.h"
#include "tools/watersort/LevelMaker.h"

namespace ck = CoreKavo;

namespace {

// Writes one tube as a single-line flow mapping, such as {id: 2, waterDatas: [{colorId: 5},
// {colorId: 1, isHidden: true}]}. Layers go from bottom to top, and a blocker's keys appear only
// when its flag is set. The doubled braces in the formats are how fmt prints a literal brace.
std::string TubeYaml(const ck::TubeData& tube) {
    std::string layers;
    for (const ck::WaterData& layer : tube.waterDatas) {
        if (!layers.empty()) layers += ", ";
        layers += fmt::format("{{colorId: {}", layer.colorId);
        if (layer.isHidden) layers += ", isHidden: true";
        if (layer.hasKey) {
            layers += ", hasKey: true, lockTubes: [";
            for (size_t k = 0; k < layer.lockTubes.size(); ++k) {
                layers += (k ? ", " : "") + std::to_string(layer.lockTubes[k]);
            }
            layers += "]";
        }
        layers += "}";
    }
    std::string text = fmt::format("{{id: {}, waterDatas: [{}]", tube.id, layers);
    if (tube.isPlaceLocked) text += ", isPlaceLocked: true";
    if (tube.isCovered) text += fmt::format(", isCovered: true, uncoverColorId: {}", tube.uncoverColorId);
    if (tube.hasKey) text += fmt::format(", hasKey: true, keyId: {}", tube.keyId);
    if (tube.isChainLocked) text += fmt::format(", isChainLocked: true, keyUnlockChainId: {}", tube.keyUnlockChainId);
    return text + "}";
}

// Makes a double-quoted YAML scalar by putting a backslash before each quote and backslash, so a"b
// becomes "a\"b". Other characters pass through unchanged.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return quoted + "\"";
}

// The indentation is part of the format: each level is an item two spaces in, under the
// levelConfigs key that MakeLevels writes, and its tubes are items six spaces in.
std::string LevelYaml(const ck::LevelDetailConfig& level) {
    std::string text =
        fmt::format("  - id: {}\n    name: {}\n    difficulty: {}\n", level.id, level.name, EnumName(level.difficulty));
    if (level.showHint) text += "    showHint: true\n";
    if (level.showTutorial) {
        const ck::DialogueLine& line = level.tutDialog;
        text += "    showTutorial: true\n";
        // Speaker and content are free text, where a colon, comma or brace would break the flow
        // mapping, so they are quoted.
        text += fmt::format("    tutDialog: {{speakerName: {}, avatar: {}, content: {}}}\n", Quoted(line.speakerName),
                            line.avatar.Name(), Quoted(line.content));
    }
    text += "    tubes:\n";
    for (const ck::TubeData& tube : level.tubes) text += "      - " + TubeYaml(tube) + "\n";
    return text;
}

// A lesson says the line of its place in the lessons' dialogue.
void TeachLine(ck::LevelDetailConfig& level) {
    const ck::Dialogue::DialogueData* lessons = ck::Dialogue::DialogueData::Ins();
    // Level 1 takes lines[0], level 4 takes lines[3]. Without lessons, past the tutorial levels or
    // past the last line, the level is left as it was.
    if (!lessons || level.id > ck::maker::kTutorialLevels || level.id > static_cast<int>(lessons->lines.size())) return;
    level.showTutorial = true;
    level.tutDialog = lessons->lines[static_cast<size_t>(level.id - 1)];
}

// Replaces everything from the levelConfigs key to the end of the file and keeps the text before
// it byte for byte. That key must therefore stay the last in the file, as whatever follows it is
// dropped.
int MakeLevels(const std::string& file) {
    std::ifstream in(file);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    // The leading line break ties the match to the start of a line, so an indented key or a
    // mention inside a line is not taken for it. A file that can't be read gives empty text, which
    // ends here too, before anything is written.
    const size_t at = text.find("\nlevelConfigs:");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s has no levelConfigs line\n", file.c_str());
        return 1;
    }
    // Keeps the line break that the search matched, so the new key starts on its own line.
    text.resize(at + 1);
    text += "levelConfigs:\n";
    // The cap comes from the loaded config, with 15 standing in when there is none. It goes to
    // ProblemOf, so it can change which attempts are kept.
    const int totalTubes = ck::WaterSortConfig::Ins() ? ck::WaterSortConfig::Ins()->totalTubes : 15;
    for (int number = 1; number <= ck::maker::kLevels; ++number) {
        // Attempts count up from 0 and the first to pass wins, which makes the outcome repeatable.
        // The content rules come first because they are far less work than a search of up to
        // kSearchNodes boards. Changing either test can change which attempt a level ends up with.
        for (int attempt = 0;; ++attempt) {
            ck::LevelDetailConfig level = ck::maker::MakeLevel(number, attempt);
            TeachLine(level);
            if (!ck::maker::ProblemOf(level, totalTubes).empty()) continue;
            const ck::SearchResult result = ck::SearchLevel(level, ck::maker::kSearchNodes);
            // A search that gave up at the budget is turned down just like a lost one, so each
            // level written has a win found within kSearchNodes.
            if (!result.won) continue;
            std::printf("level %3d: attempt %d, %zu tubes, %d colours, %zu pours, %lld boards\n", number, attempt,
                        level.tubes.size(), level.CountColors(), result.steps.size(),
                        static_cast<long long>(result.nodes));
            text += LevelYaml(level);
            break;
        }
    }
    // The file is written once, after every level is made, so a run stopped before this leaves the
    // old one untouched. The temporary stream closes at the end of the statement.
    std::ofstream(file) << text;
    return 0;
}

// Looks up a level of the loaded config. On null the message is already printed, so the caller
// only has to return a failure. Text that is no number becomes 0 through atoi.
const ck::LevelDetailConfig* Shipped(const char* number) {
    const ck::WaterSortConfig* config = ck::WaterSortConfig::Ins();
    const ck::LevelDetailConfig* level = config ? config->FindLevel(std::atoi(number)) : nullptr;
    if (!level) std::fprintf(stderr, "no level %s\n", number);
    return level;
}

void PrintLevel(const ck::LevelDetailConfig& level) {
    std::fputs(LevelYaml(level).c_str(), stdout);
}

int NameSegments(const std::string& popup) {
    for (const Document* document : Content::OfKind("popup")) {
        if (document->name != popup) continue;
        // The popup is created inactive, which is why the lookup below has to include inactive
        // nodes.
        const Ref<Node> root = Instantiate(*document, {}, Activation::Inactive);
        const Ref<ck::MachineRewardController> machine =
            root->GetInChildren<ck::MachineRewardController>(Search::IncludeInactive);
        // A popup without the machine ends in the same message and status as a popup name that
        // isn't found.
        if (!machine) break;
        // Both calls change only this instance, and the loop below prints what they left in it. A
        // marker or label that a segment lacks is printed as a dash.
        machine->AutoNameSegments();
        machine->UpdateText();
        for (const ck::MachineSegment& segment : machine->Segments()) {
            std::printf("%s..%s %s\n", segment.locationStart ? segment.locationStart->Name().c_str() : "-",
                        segment.locationEnd ? segment.locationEnd->Name().c_str() : "-",
                        segment.txtLocation ? std::string(segment.txtLocation->Text()).c_str() : "-");
        }
        root->Destroy();
        return 0;
    }
    std::fprintf(stderr, "no needle in popup %s\n", popup.c_str());
    return 1;
}

// Builds a small tree, the safe area inside the screen and the view and banner strip side by side
// inside the safe area. Parents are set up before their children, and the sizes are read once all
// three are in place.
int LayOutScreen(float width, float height) {
    const Ref<Node> screen = Node::Create("Screen");
    screen->SetSize({width, height});
    const Ref<Node> safe = Node::Create("", screen);
    ck::ModSizeScreenAdsLite::SetupSafeArea(*safe);
    const Ref<Node> view = Node::Create("", safe);
    ck::ModSizeScreenAdsLite::SetupViewRect(*view);
    const Ref<Node> ads = Node::Create("", safe);
    ck::ModSizeScreenAdsLite::SetupAdsRect(*ads);
    for (const Ref<Node>& node : {safe, view, ads}) {
        std::printf("%s: %g x %g, offsets (%g, %g) (%g, %g)\n", node->Name().c_str(), node->Size().x, node->Size().y,
                    node->OffsetMin().x, node->OffsetMin().y, node->OffsetMax().x, node->OffsetMax().y);
    }
    screen->Destroy();
    return 0;
}

} // namespace

// Picks the command by name and by argument count together, so a known command with the wrong
// number of arguments falls through to the usage line. The status is 0 when done, 1 when the
// command fails or finds nothing, and 2 for wrong usage.
int main(int argc, char** argv) {
    Log::SetInfoEnabled(false);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "levels" && argc == 3) return MakeLevels(argv[2]);
    if ((command == "search" || command == "solve" || command == "valid" || command == "colors") && argc == 3) {
        const ck::LevelDetailConfig* level = Shipped(argv[2]);
        if (!level) return 1;
        if (command == "search") {
            // The same budget as in MakeLevels, so a level kept there should be won here after the
            // same number of boards.
            const ck::SearchResult result = ck::SearchLevel(*level, ck::maker::kSearchNodes);
            std::printf("%s after %lld boards\n",
                        result.won      ? "won"
                        : result.gaveUp ? "gave up"
                                        : "lost",
                        static_cast<long long>(result.nodes));
            for (const auto& step : result.steps) std::printf("%s\n", step.ToString().c_str());
        } else if (command == "solve") {
            // An empty optional means the greedy pours got stuck. The loop then runs over an empty
            // list, and the status is still 0.
            const auto steps = level->Solve();
            if (!steps) std::printf("stuck\n");
            for (const auto& step : steps.value_or(std::vector<ck::LevelDetailConfig::Step>{})) {
                std::printf("%s\n", step.ToString().c_str());
            }
        } else if (command == "valid") {
            // Info lines are switched off at the start to keep the output to the command's own.
            // Here they come back on for what the check logs, as the command itself prints nothing
            // and answers through its status.
            Log::SetInfoEnabled(true);
            return level->IsValidLevel().first ? 0 : 1;
        } else {
            std::printf("%d\n", level->CountColors());
        }
        return 0;
    }
    if (command == "random" && (argc == 4 || argc == 5)) {
        // Without a seed the stream starts from 1, so repeated runs give the same level.
        RandomStream random(argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1);
        const auto level = ck::LevelDetailConfig::EditorRandomLevel(std::atoi(argv[2]), std::atoi(argv[3]), random);
        if (!level) return 1;
        PrintLevel(*level);
        return 0;
    }
    if (command == "distribute" && argc == 4) {
        for (const int row : ck::Distribute(std::atoi(argv[2]), std::atoi(argv[3]))) std::printf("%d ", row);
        std::printf("\n");
        return 0;
    }
    if (command == "arc" && argc == 6) {
        for (const Vec3& place : ck::ArcPlaces(std::atoi(argv[2]), std::strtof(argv[3], nullptr),
                                               std::strtof(argv[4], nullptr), std::strtof(argv[5], nullptr), false)) {
            std::printf("(%g, %g) ", place.x, place.y);
        }
        std::printf("\n");
        return 0;
    }
    if (command == "palette-hex" && argc == 3) {
        const ck::WaterSortConfig* config = ck::WaterSortConfig::Ins();
        const ck::PaletteAsset* palette = config ? config->palettesConfig.Find(std::atoi(argv[2])) : nullptr;
        if (!palette) return 1;
        // The hex sync writes into the palette, and the config's own is const, so it works on a
        // copy.
        ck::PaletteAsset copy = *palette;
        copy.SyncAllColorToHex();
        for (const ck::ColorLiquidConfig& colour : copy.colors) {
            std::printf("%d %s %s\n", colour.id, colour.name.c_str(), colour.hex.c_str());
        }
        return 0;
    }
    if (command == "segments" && argc <= 3) return NameSegments(argc == 3 ? argv[2] : "WS_CompleteLevelPopup");
    if (command == "screen" && argc == 4)
        return LayOutScreen(std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr));
    std::fprintf(stderr, "usage: see tools/watersort/main.cpp\n");
    return 2;
}
