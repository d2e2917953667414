/*
 * Builds one frame image per grid row and per column from the board's line positions, then
 * switches the frames on and off by index. Init copies the lines and spawns the frames, so it has
 * to run before a highlight can show anything. Each frame is a child of this component's node, and
 * its place in rowOutlines or columnOutlines is its row or column number.
 */
#include "games/blockpuzzle/board/BoardOutlineRenderer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/effects/OutlineFade.h"

namespace tevrinquass {

REGISTER_CLASS(BoardOutlineRenderer);

void BoardOutlineRenderer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("margin", margin);
}

void BoardOutlineRenderer::Init(const BoardContext& boardContext) {
    // The line positions are copied, so a board laid out anew needs another Init for the frames to
    // follow it.
    columnLines = boardContext.LineColumnPositions;
    rowLines = boardContext.LineRowPositions;
    SpawnOutlineEffects();
}

Ref<Image> BoardOutlineRenderer::SpawnOutline(const std::string& name, float left, float right, float top,
                                              float bottom) {
    const Ref<Node> node = Node::Create(name, GetNode());
    // The height is top minus bottom because y grows upwards. Edges of -50 and 450 give an x of
    // 200 and a width of 500.
    node->SetAnchoredPosition({(left + right) / 2, (top + bottom) / 2});
    node->SetSize({right - left, top - bottom});
    const Ref<Image> image = node->Add<Image>();
    image->SetType(Image::Type::Sliced);
    // Every lit outline breathes with the board's one pulse.
    node->Add<OutlineScoreEffect>();
    node->SetActive(false);
    return image;
}

void BoardOutlineRenderer::SpawnOutlineEffects() {
    // The old nodes go first, so a second Init does not leave a hidden or lit double behind each
    // frame.
    for (const Ref<Image>& outline : rowOutlines) outline->GetNode().Destroy();
    for (const Ref<Image>& outline : columnOutlines) outline->GetNode().Destroy();
    rowOutlines.clear();
    columnOutlines.clear();
    // N lines bound N - 1 rows or columns, so fewer than two bound none; front() and back() below
    // also need a filled list.
    if (columnLines.size() < 2 || rowLines.size() < 2) return;
    const float left = columnLines.front() - margin;
    const float right = columnLines.back() + margin;
    const float top = rowLines.front() + margin;
    const float bottom = rowLines.back() - margin;
    // The margin pushes every edge outwards. With the default margin of 50, row lines at 400 and
    // 300 give a frame from 450 down to 250.
    for (size_t k = 0; k + 1 < rowLines.size(); ++k) {
        rowOutlines.push_back(
            SpawnOutline(fmt::format("RowOutline_{}", k), left, right, rowLines[k] + margin, rowLines[k + 1] - margin));
    }
    for (size_t k = 0; k + 1 < columnLines.size(); ++k) {
        columnOutlines.push_back(SpawnOutline(fmt::format("ColumnOutline_{}", k), columnLines[k] - margin,
                                              columnLines[k + 1] + margin, top, bottom));
    }
}

void BoardOutlineRenderer::HighlightOutlineByScore(const std::vector<int>& rows, const std::vector<int>& columns,
                                                   const Sprite& rowSprite, const Sprite& columnSprite) {
    // The loop runs over the frames, not over the given rows, so a row listed twice or outside the
    // board has no effect.
    for (size_t k = 0; k < rowOutlines.size(); ++k) {
        if (std::ranges::find(rows, static_cast<int>(k)) != rows.end()) {
            ShowRowOutline(static_cast<int>(k), rowSprite);
        } else {
            rowOutlines[k]->GetNode().SetActive(false);
        }
    }
    for (size_t k = 0; k < columnOutlines.size(); ++k) {
        if (std::ranges::find(columns, static_cast<int>(k)) != columns.end()) {
            ShowColumnOutline(static_cast<int>(k), columnSprite);
        } else {
            columnOutlines[k]->GetNode().SetActive(false);
        }
    }
}

void BoardOutlineRenderer::HideAllOutlines() {
    for (const Ref<Image>& outline : rowOutlines) outline->GetNode().SetActive(false);
    for (const Ref<Image>& outline : columnOutlines) outline->GetNode().SetActive(false);
}

void BoardOutlineRenderer::ShowRowOutline(int row, const Sprite& sprite) {
    // The test comes before the cast, which would turn a negative row into a huge index.
    if (row < 0 || row >= static_cast<int>(rowOutlines.size())) return;
    rowOutlines[static_cast<size_t>(row)]->SetSprite(sprite);
    rowOutlines[static_cast<size_t>(row)]->GetNode().SetActive(true);
}

void BoardOutlineRenderer::ShowColumnOutline(int column, const Sprite& sprite) {
    if (column < 0 || column >= static_cast<int>(columnOutlines.size())) return;
    columnOutlines[static_cast<size_t>(column)]->SetSprite(sprite);
    columnOutlines[static_cast<size_t>(column)]->GetNode().SetActive(true);
}

} // namespace tevrinquass
