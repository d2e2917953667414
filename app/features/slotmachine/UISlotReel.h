// One reel: it scrolls its tape through a handful of cells, along a planned motion.
#pragma once

#include "app/features/slotmachine/UIReelItem.h"
#include "engine/scene/Template.h"

namespace zelto {
class SoundyPlayer;
}

namespace Feature::SlotMachine {

class UISlotReel : public Component {
public:
    using Items = std::vector<Ref<UIReelItem>>;

    // From any state. Without a `winSfx` a win lands with the reel's own.
    void Spin(const ReelTiming& timing, ReelPlan newPlan, Ref<zelto::SoundyPlayer> winSfx, Callback<> onLanded);
    void PrepareIdle();
    void PulseBorder(int pulses);

    bool IsSpinning() const { return spin.IsActive(); }
    bool HasWin() const { return !plan.wins.empty(); }
    // The lowest winning row.
    int WinRow() const { return HasWin() ? plan.wins.front().row : 0; }
    int StripCount() const { return tuning.stripCount; }
    float RowHeight() const;

    // The top row first. Both are empty until the reel has landed.
    Items WinItems() const;
    Items LandedItems() const;

    void Describe(Fields& f) override;

private:
    struct Cell {
        Ref<UIReelItem> view;
        std::optional<int> row;
    };

    void OnCreate() override;

    void Rewind(ReelTape newTape);
    void Layout(float position, float blur);
    void ShowAnticipation();
    void Land(int row, const Ref<zelto::SoundyPlayer>& winSfx);
    void FadeGlows(const Tween& border, float spinGlowAlpha);
    size_t CellOf(int row) const;

    Ref<Node> content;
    Template<UIReelItem> itemTemplate;
    Ref<Image> borderGlow, spinGlow;
    ReelTuning tuning;
    float blurStretch = 0.35f;
    Ref<zelto::SoundyPlayer> spinSfx, bigWinSfx, normalSfx;

    std::vector<Cell> cells;
    ReelTape tape;
    ReelPlan plan;
    // The tape's row at the bottom of the window.
    std::optional<int> landedRow;
    Tween spin, borderTween, spinGlowTween;
};

} // namespace Feature::SlotMachine
