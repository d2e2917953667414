// The bonus as a button in the row under the cases. It stays there, greyed, while it can't be taken.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "games/deal/topup/CaseDoubleTrigger.h"

inline namespace engine {
class Button;
}

class UICaseDoubleButton : public CaseDoubleTrigger {
public:
    static Ref<UICaseDoubleButton> Instance() { return live; }

    // Offers it for this game.
    void Arm();
    bool Slotted() const { return visual->IsActive(); }
    bool Usable() const { return armed && !isResolved && !hiddenByCall && isClickable; }

    void PlayHide() override;
    void PlayShow() override;
    void PlayDestroy() override;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnResize() override { PlaceBadge(); }

    std::string IconVariant() const override;
    void ApplyAvailability(Color tint) override { icon->SetColor(tint); }
    void OnResolved() override { StopOffering(); }

    void SetVisualShown(bool shown);
    bool IsFullyShown() const;
    void PlaceBadge();
    void UpdatePulse();

    static inline Ref<UICaseDoubleButton> live;

    Ref<Button> button;
    Ref<Node> visual;
    Ref<Image> icon;
    Ref<Node> adBadge;
    // As a share of the visual's height.
    float badgeSize = 0.4f;
    std::vector<Sprite> iconVariants;
    std::vector<std::string> iconVariantNames{"case", "case_reels", "reel"};
    float showDuration = 0.25f;
    float pulseScale = 1.1f;
    float pulseHalfPeriod = 0.5f;

    Tween pulse;
    int iconIndex = 0;
    bool armed = false;
};
