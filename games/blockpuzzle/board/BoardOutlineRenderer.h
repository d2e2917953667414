// The glowing frames around the lines that a held shape would complete: one per row and one per column, made once
// from the board's grid lines, lit in the shape's colour or, from the rainbow's count of lines, in the rainbow's.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/board/BoardBuilder.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class BoardOutlineRenderer : public Component {
public:
    void Describe(Fields& f) override;

    void Init(const BoardContext& boardContext);
    void SpawnOutlineEffects();
    // Lights the outlines of the full rows and columns among `rows` and `columns`, hiding the others.
    void HighlightOutlineByScore(const std::vector<int>& rows, const std::vector<int>& columns, const Sprite& rowSprite,
                                 const Sprite& columnSprite);
    void HideAllOutlines();
    void ShowRowOutline(int row, const Sprite& sprite);
    void ShowColumnOutline(int column, const Sprite& sprite);
    const std::vector<Ref<Image>>& RowOutlines() const { return rowOutlines; }
    const std::vector<Ref<Image>>& ColumnOutlines() const { return columnOutlines; }

private:
    Ref<Image> SpawnOutline(const std::string& name, float left, float right, float top, float bottom);

    std::vector<float> columnLines;
    std::vector<float> rowLines;
    std::vector<Ref<Image>> rowOutlines;
    std::vector<Ref<Image>> columnOutlines;
    float margin = 50;
};

} // namespace tevrinquass
