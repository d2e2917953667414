/*
 * Edits one segment's tile places in a working copy and shows each place as a cloned tile.
 * Selecting a segment fills the copy and rebuilds the tiles; grid cells and tiles then pass
 * pointer events to the current tool through its static instance. Each edit changes both the list
 * of places and the scene, so the two must stay in step, with a tile's `pos` as the link between
 * them. Only Save carries the copy back into the loaded settings. The mode decides who gets the
 * pointer: tiles switch their colliders off while adding and on while removing.
 */
#include "games/tilematch/bench/PairLevelEditor.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "games/tilematch/rules/CodeUtility.h"
#include "games/tilematch/rules/PairEditor.h"
#include "games/tilematch/rules/PairSegment.h"
#include "platform/storage/DataFolder.h"

namespace Ziriz2::Tool {

REGISTER_CLASS(ToolMahjong);
REGISTER_CLASS(ToolLevel);
REGISTER_CLASS(ToolDailyPuzzle);
REGISTER_CLASS(GridElement);
REGISTER_CLASS(GridPlane);
REGISTER_CLASS(MahjongElement);

namespace {

const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// An unset field counts as a failed parse, so callers need one test.
bool WholeNumber(const Ref<TextField>& field, int& value) {
    return field && Match3::CodeUtility::TryParseInt(field->Text(), value);
}

} // namespace

// Level 12, segment 0 with places (1, 2, -3) and (0, 0, 4) gives "12 0 1,2,-3 0,0,4" and a line
// break. The casts drop fractions; places made by the grid are whole numbers.
std::string LayoutLine(int level, int segment, const std::vector<Vec3>& places) {
    std::string line = std::to_string(level) + " " + std::to_string(segment);
    for (const Vec3& p : places) {
        line += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," +
                std::to_string(static_cast<int>(p.z));
    }
    return line + "\n";
}

void ToolMahjong::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelInput", levelInput);
    f.Optional("segmentInput", segmentInput);
    f.Optional("levelText", levelText);
    f.Optional("mahjongAmountText", mahjongAmountText);
    f.Optional("addModeButton", addModeButton);
    f.Optional("removeModeButton", removeModeButton);
    f.Optional("saveButton", saveButton);
    f.Optional("sampleMahjong", sampleMahjong);
    // The tile template and the tiles' parent are used without a null test, hence required, while
    // the input fields, labels, buttons and sample may be absent.
    f.Required("mahjongPrefab", mahjongPrefab);
    f.Required("tiles", tiles);
    f.Action("OnSelectLevel", &ToolMahjong::OnSelectLevel);
    f.Action("AddMode", &ToolMahjong::AddMode);
    f.Action("RemoveMode", &ToolMahjong::RemoveMode);
    f.Action("Save", &ToolMahjong::Save);
}

void ToolMahjong::OnCreate() {
    instance = Get<ToolMahjong>();
    if (const Ref<ButtonColors> authored = addModeButton ? addModeButton->Get<ButtonColors>() : nullptr)
        normalColor = authored->Colors();
    // Starts from the authored block and replaces four of its colours, so its other settings carry
    // over. `normalColor` must therefore be read before this is called.
    const auto painted = [this](Color color) {
        ColorBlock block = normalColor;
        block.normalColor = block.highlightedColor = block.pressedColor = block.selectedColor = color;
        return block;
    };
    selectedColor = painted(kGreen);
    notSaveColor = painted(kRed);
}

void ToolMahjong::OnDestroy() {
    // Clears the instance only if it is still this one, so a tool created later keeps its place.
    if (instance.Get() == this) instance = nullptr;
}

void ToolMahjong::OnUpdate() {
    if (Input::GetKeyDown(Key::Z)) OnChangeMode(true);
    if (Input::GetKeyDown(Key::X)) OnChangeMode(false);
}

Vec3 ToolMahjong::WorldOf(Vec3 place) const {
    return tiles->LocalToWorld(PlacedLocalPosition(place));
}

// Unreadable numbers or a negative index end quietly; an unknown entry or too high an index is
// logged, such as index 3 of 3 segments. In each case the segment loaded before stays. `number`
// reads the key of an entry, which lets levels and days share this search.
template <class Entry, class Number>
void ToolMahjong::Select(std::vector<Entry>& list, Number number, const char* notFound, const char* what, bool noted) {
    int wanted = 0;
    int index = 0;
    if (!WholeNumber(levelInput, wanted) || !WholeNumber(segmentInput, index) || index < 0) return;
    const auto entry = std::ranges::find_if(list, [&](const Entry& each) { return number(each) == wanted; });
    if (entry == list.end()) {
        Log::Error("{}", notFound);
        return;
    }
    if (index >= static_cast<int>(entry->segments.size())) {
        Log::Error("Not found segment!");
        return;
    }
    Take(entry->segments[static_cast<size_t>(index)], wanted, index,
         std::string(what) + std::to_string(wanted) + " - " + std::to_string(index), noted);
}

void ToolMahjong::Take(BaseLevelSegmentConfig& chosen, int number, int index, const std::string& labelText,
                       bool noted) {
    // Points into the settings' own list, so that list must not be rebuilt or reallocated while
    // the segment is loaded. Edits go to `tempSegment`, which takes over just the random flag and
    // the places.
    segment = &chosen;
    levelNumber = number;
    segmentIndex = index;
    notesLayout = noted;
    tempSegment = {};
    tempSegment.isRandom = segment->isRandom;
    tempSegment.listPos = segment->listPos;
    label = labelText;
    LoadLevel();
}

void ToolLevel::OnSelectLevel() {
    if (MatchGameConfig* config = MatchGameConfig::Ins())
        Select(
            config->levelConfigs, [](const LevelConfig& each) { return each.level; }, "Not found level!",
            "Level: ", true);
}

void ToolDailyPuzzle::OnSelectLevel() {
    if (MatchGameConfig* config = MatchGameConfig::Ins())
        Select(
            config->dailyPuzzleConfigs, [](const DailyPuzzleConfig& each) { return each.day; },
            "Not found daily puzzle!", "daily puzzle: ", false);
}

void ToolMahjong::LoadLevel() {
    // The children are copied to a separate list first, so destroying them cannot disturb the
    // walk.
    const std::vector<Node*> old(tiles->Children().begin(), tiles->Children().end());
    for (Node* child : old) child->Destroy();
    for (const Vec3& place : tempSegment.listPos) {
        const Ref<Node> tile = Clone(*mahjongPrefab, tiles);
        tile->SetActive(true);
        tile->SetPosition(WorldOf(place));
        // The tile remembers its exact place, which RemoveMahjong later looks up in the list.
        tile->GetOrAdd<MahjongElement>()->pos = place;
    }
    saved = true;
    Tint(saveButton, selectedColor);
    // Set directly, without OnChangeMode: the new tiles read the mode themselves in their OnStart.
    mode = ToolMahjongMode::ADD;
    UpdateUI();
}

void ToolMahjong::Tint(const Ref<Node>& button, const ColorBlock& colors) {
    if (button) button->GetOrAdd<ButtonColors>()->SetColors(colors);
}

void ToolMahjong::UpdateUI() {
    if (levelText) {
        levelText->SetText(label);
        levelText->SetColor(tempSegment.isRandom ? kRed : kWhite);
    }
    if (mahjongAmountText) {
        const size_t count = tempSegment.listPos.size();
        mahjongAmountText->SetText("Mahjong amount: " + std::to_string(count));
        // An odd number of tiles cannot be split into pairs, so 7 shows red and 8 white.
        mahjongAmountText->SetColor(count % 2 == 1 ? kRed : kWhite);
    }
    Tint(addModeButton, mode == ToolMahjongMode::ADD ? selectedColor : normalColor);
    Tint(removeModeButton, mode == ToolMahjongMode::REMOVE ? selectedColor : normalColor);
}

void ToolMahjong::OnChangeMode(bool isAdd) {
    mode = isAdd ? ToolMahjongMode::ADD : ToolMahjongMode::REMOVE;
    UpdateUI();
    for (const Ref<MahjongElement>& tile : tiles->GetAllInChildren<MahjongElement>()) tile->SetMode(isAdd);
    // Moves the sample away from the grid, since OnGridEnter does not place it while removing.
    if (!isAdd && sampleMahjong) sampleMahjong->SetPosition({100, 0, 0});
}

void ToolMahjong::Save() {
    // Nothing loaded: nothing to write.
    if (!segment) return;
    // Only the places go back; the segment's random flag is not written.
    segment->listPos = tempSegment.listPos;
    saved = true;
    Tint(saveButton, selectedColor);
    // The saves of this sitting, one line each, for the tool that writes them into the settings' source.
    if (!notesLayout) return;
    if (const std::optional<std::filesystem::path> path = platform::DataFolder::Resolve(kLayoutsFile)) {
        // The file is read whole and written back with one more line; an unreadable one counts as
        // empty. Saving the same segment twice leaves two lines, the newer one lower.
        const std::string before = ReadFile(*path).value_or("");
        ReplaceFile(*path, before + LayoutLine(levelNumber, segmentIndex, tempSegment.listPos));
        Log::Info("[Editor] saved level {} segment {} to {}", levelNumber, segmentIndex, path->string());
    }
}

bool ToolMahjong::IsLevelReady() const {
    return mode == ToolMahjongMode::ADD && segment;
}

void ToolMahjong::OnGridEnter(float x, float z) {
    if (!IsLevelReady() || !sampleMahjong) return;
    const int top = TopLayer(tempSegment.listPos, x, z);
    // One layer above the top one found for this spot, the same sum as in OnGridClick, so the
    // sample shows where a press would put the tile. A top layer of 2 gives layer 3.
    sampleMahjong->SetPosition(WorldOf({x, static_cast<float>(top + 1), z}));
}

void ToolMahjong::OnGridClick(float x, float z) {
    if (!IsLevelReady()) return;
    const Vec3 place{x, static_cast<float>(TopLayer(tempSegment.listPos, x, z) + 1), z};
    const Ref<Node> tile = Clone(*mahjongPrefab, tiles);
    tile->SetActive(true);
    tile->SetPosition(WorldOf(place));
    tile->GetOrAdd<MahjongElement>()->pos = place;
    tempSegment.listPos.push_back(place);
    saved = false;
    Tint(saveButton, notSaveColor);
    UpdateUI();
}

bool ToolMahjong::CheckHaveMahjongUp(Vec3 pos) const {
    return IsCovered(tempSegment.listPos, pos);
}

// Drops the first place exactly equal to `pos`; without one, the saved state stays as it is. The
// tile's node is left to the caller.
void ToolMahjong::RemoveMahjong(Vec3 pos) {
    const auto found = std::ranges::find(tempSegment.listPos, pos);
    if (found == tempSegment.listPos.end()) return;
    tempSegment.listPos.erase(found);
    saved = false;
    Tint(saveButton, notSaveColor);
    UpdateUI();
}

void GridElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pos", pos);
}

void GridElement::OnPointerClick(PointerEvent&) {
    // The cell's two numbers are the tile's x and z; the layer between them comes from the tool.
    if (const Ref<ToolMahjong> tool = ToolMahjong::Ins()) tool->OnGridClick(pos.x, pos.y);
}

void GridElement::OnPointerEnter(PointerEvent&) {
    if (const Ref<ToolMahjong> tool = ToolMahjong::Ins()) tool->OnGridEnter(pos.x, pos.y);
}

void GridPlane::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("i", i);
    f.Optional("j", j);
}

void GridPlane::OnStart() {
    StartRoutine(this, CreateGrid());
}

Routine GridPlane::CreateGrid() {
    if (GetNode().ChildCount() == 0) co_return;
    // The first child is the template cell, standing at (0, 0); the others are its copies, one grid step apart.
    const Ref<Node> first(&GetNode().Child(0));
    first->GetOrAdd<GridElement>()->pos = {0, 0};
    while (j <= 8) {
        // Skips (0, 0), where the template already stands. Thirteen columns by seventeen rows make
        // 221 cells, 220 of them copies.
        if (i == 0 && j == 0) i = 1;
        const Ref<Node> cell = Clone(first, &GetNode());
        cell->SetName("Cell_" + std::to_string(i) + "_" + std::to_string(j));
        // A step is 0.25, so cell (-6, -8) lies at x -1.5 and z -2.
        cell->SetLocalPosition({0.25f * static_cast<float>(i), 0.001f, 0.25f * static_cast<float>(j)});
        cell->GetOrAdd<GridElement>()->pos = {static_cast<float>(i), static_cast<float>(j)};
        // The counters are members and keep their end values: `j` stays at 9, so a second run on
        // this component adds no cells.
        if (++i > 6) {
            i = -6;
            ++j;
        }
        co_await Seconds(0.01f);
    }
}

void MahjongElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pos", pos);
}

void MahjongElement::OnStart() {
    // Adding, tiles take no pointer: presses reach the grid under them.
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    // Without a tool, the tile behaves as in adding, with its collider off.
    SetMode(!tool || tool->Mode() == ToolMahjongMode::ADD);
}

void MahjongElement::Paint(Color color) {
    for (const Ref<MeshRenderer>& mesh : GetNode().GetAllInChildren<MeshRenderer>()) mesh->SetColor(color);
}

void MahjongElement::SetMode(bool isAdd) {
    if (const Ref<BoxCollider3D> collider = GetNode().Get<BoxCollider3D>()) collider->SetEnabled(!isAdd);
    // White also clears a red highlight left by the pointer when the mode changes.
    Paint(kWhite);
}

void MahjongElement::OnPointerEnter(PointerEvent&) {
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    // Red marks a tile that a press would remove, by the same test as in OnPointerClick.
    if (tool && !tool->CheckHaveMahjongUp(pos)) Paint(kRed);
}

void MahjongElement::OnPointerExit(PointerEvent&) {
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    if (tool && !tool->CheckHaveMahjongUp(pos)) Paint(kWhite);
}

void MahjongElement::OnPointerClick(PointerEvent&) {
    const Ref<ToolMahjong> tool = ToolMahjong::Ins();
    if (!tool || tool->CheckHaveMahjongUp(pos)) return;
    // The place leaves the list first, while `pos` is still at hand; destroying the node comes
    // last because this component belongs to it.
    tool->RemoveMahjong(pos);
    GetNode().Destroy();
}

} // namespace Ziriz2::Tool
