// The effects on a machine that has landed: plates and sparkles on the plain cells, bursts, and the result's stamp.
#pragma once

#include <optional>

#include "app/features/slotmachine/UISlotMachine.h"

namespace Feature::SlotMachine {

// Bursts and the stamp are made on its own node, which lies in front of the machine.
class RevealCelebration : public Component {
public:
    enum class Burst { Half, Full };

    void ShowBonuses(const UISlotMachine& machine);
    void SpawnBurst(const UIReelItem& item, Burst burst);
    void SpawnStamp(const UISlotMachine& machine, int winValue);
    void ClearFx();

    void Describe(Fields& f) override;

private:
    std::shared_ptr<Material> CreatePlateMaterial() const;
    void SpawnSparkle(const UIReelItem& item, float delay);
    void ThrowPiece(const Image& symbol, float angle);

    std::shared_ptr<Material> multiplierMaterial;
    // Of the plates, unless they share the multiplier's.
    std::shared_ptr<Material> markMaterial;
    // Of the stamp and the plates; without one they keep the cell's.
    std::optional<Typeface> multiplierFont;
    // A term.
    std::string bonusLabel = "TXT_SLOT_BONUS";
    float bonusRipple = 0.05f;
    Sprite bonusGlow;
    Color bonusGlowColor{1, 0.96f, 0.6f};
    int glintsPerCase = 10;
    // Least and most, in cell widths.
    Vec2 sparkleSize{0.04f, 0.09f};
    Color sparkleColor{1, 0.97f, 0.85f};
    int burstCount = 12;
    float burstDistance = 380;
    float stampRows = 1.1f;
    Color stampBloomColor{1, 0.96f, 0.6f};
    Color stampHaloColor{0, 0, 0, 0.55f};
    float stampHover = 14;
    float stampSway = 3;
    // Authored effects that play from the stamp on.
    Ref<Node> fanfare;

    std::vector<Ref<Graphic>> fx;
};

} // namespace Feature::SlotMachine
