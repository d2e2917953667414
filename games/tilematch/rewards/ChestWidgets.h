// The home screen's two chests of each matching mode: the star chest fills with the stars of won levels, the level
// chest with the levels played since the last one. Either opens at its mark.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace Match3 {

class UIChestWidget : public Component {
public:
    void UpdateUI();
    void OpenChest();

    void Describe(Fields& f) override;

protected:
    struct Fill {
        int done = 0;
        int needed = 0;
        bool ready = false;
    };
    virtual Fill Progress() const = 0;
    virtual void Open() = 0;
    // The mask's x on a bar `width` wide.
    virtual float MaskX(float width, const Fill& fill) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Wobble(bool on);

    Ref<Node> button;
    Ref<Node> barMask;
    Ref<Label> progressText;
    Ref<Node> claimNote;
    Ref<Node> chest;
    Tween chestTween;
};

class UIStarChest : public UIChestWidget {
    Fill Progress() const override;
    void Open() override;
};

class UILevelChest : public UIChestWidget {
    Fill Progress() const override;
    void Open() override;
};

} // namespace Match3

namespace Ziriz2 {

class UIStarChest : public Match3::UIChestWidget {
    Fill Progress() const override;
    void Open() override;
    float MaskX(float width, const Fill& fill) const override;
};

class UILevelChest : public Match3::UIChestWidget {
    Fill Progress() const override;
    void Open() override;
};

} // namespace Ziriz2
