// The workbench "PairLevelEditor": a designer loads one placed segment of a pair level, adds tiles on a grid (each
// stacks onto what it overlaps), removes uncovered ones, and saves the places back into the loaded settings. Z and X
// switch between adding and removing. Each save is also noted in the data folder's
// "PairLayouts.txt", which `tarnowvale-tilematch apply-layout` writes into the settings' source.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/ButtonColors.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/tilematch/config/MatchGameConfig.h"

inline namespace engine {
class Label;
class TextField;
class MeshRenderer;
} // namespace engine

namespace Ziriz2::Tool {

enum class ToolMahjongMode { ADD = 0, REMOVE = 1 };

inline constexpr std::string_view kLayoutsFile = "PairLayouts.txt";
// A saved segment as its line of the layouts file: "LEVEL SEGMENT x,y,z x,y,z ...".
std::string LayoutLine(int level, int segment, const std::vector<Vec3>& places);

class ToolMahjong : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<ToolMahjong> Ins() { return instance; }

    // The concrete editor's: which segment of which list the fields name.
    virtual void OnSelectLevel() {}
    void LoadLevel();
    void UpdateUI();
    void OnChangeMode(bool isAdd);
    void AddMode() { OnChangeMode(true); }
    void RemoveMode() { OnChangeMode(false); }
    void Save();
    // Adding, with a segment loaded.
    bool IsLevelReady() const;
    void OnGridClick(float x, float z);
    void OnGridEnter(float x, float z);
    bool CheckHaveMahjongUp(Vec3 pos) const;
    void RemoveMahjong(Vec3 pos);
    bool Saved() const { return saved; }
    const BaseLevelSegmentConfig* Segment() const { return segment; }
    const std::vector<Vec3>& Places() const { return tempSegment.listPos; }
    ToolMahjongMode Mode() const { return mode; }

    Ref<TextField> levelInput;
    Ref<TextField> segmentInput;
    Ref<Label> levelText;
    Ref<Label> mahjongAmountText;
    Ref<Node> addModeButton;
    Ref<Node> removeModeButton;
    Ref<Node> saveButton;
    Ref<Node> sampleMahjong;
    Ref<Node> mahjongPrefab;
    Ref<Node> tiles;
    // The add button's block as authored; the same in green for the chosen mode and a saved segment, in red for
    // changes not yet saved.
    ColorBlock normalColor, selectedColor, notSaveColor;

protected:
    // The numbered entry's segment of the fields into the working copy; `what` names the entry in the log and label.
    template <class Entry, class Number>
    void Select(std::vector<Entry>& list, Number number, const char* notFound, const char* what, bool noted);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Take(BaseLevelSegmentConfig& chosen, int number, int index, const std::string& labelText, bool noted);
    void Tint(const Ref<Node>& button, const ColorBlock& colors);
    Vec3 WorldOf(Vec3 place) const;

    std::string label;
    int levelNumber = 0;
    int segmentIndex = 0;
    BaseLevelSegmentConfig* segment = nullptr;
    BaseLevelSegmentConfig tempSegment;
    ToolMahjongMode mode = ToolMahjongMode::ADD;
    bool saved = true;
    // A level's save is noted for the tool that writes it into the settings' source; a day's is not.
    bool notesLayout = true;
    static inline Ref<ToolMahjong> instance;
};

// The levels' segments, by the level's number.
class ToolLevel : public ToolMahjong {
public:
    void OnSelectLevel() override;
};

// The daily puzzles' segments, by the puzzle's day.
class ToolDailyPuzzle : public ToolMahjong {
public:
    void OnSelectLevel() override;
};

// A cell of the grid: a press adds a tile there, the pointer over it shows where.
class GridElement : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& f) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

    Vec2 pos{0};
};

// The grid's cells, made at start from the first child, one grid step apart: i from `i` to 6, j from `j` to 8.
class GridPlane : public Component {
public:
    void Describe(Fields& f) override;
    // One cell every 0.01 s, row by row from (`i`, `j`) to (6, 8); the template is the cell at (0, 0).
    Routine CreateGrid();

    int i = -6;
    int j = -8;

private:
    void OnStart() override;
};

// A placed tile: in removing it lights up and goes on a press while nothing lies on it.
class MahjongElement : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& f) override;
    void SetMode(bool isAdd);
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    Vec3 pos{0};

private:
    void OnStart() override;
    void Paint(Color color);
};

} // namespace Ziriz2::Tool
