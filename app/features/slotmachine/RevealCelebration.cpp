/*
 * Decorates a machine at rest, each kind of effect being started by its own call. The images and
 * labels spawned here go on one list, even those parented to a cell, and ClearFx destroys what is
 * on it. The plates are not on the list, as they belong to the cells. Burst pieces and the stamp's
 * bloom also time their own end, so the list can hold entries whose nodes are already gone.
 */
#include "app/features/slotmachine/RevealCelebration.h"

#include "app/features/slotmachine/BonusPlate.h"
#include "app/features/slotmachine/MultiplierTextFx.h"
#include "app/features/slotmachine/SlotFxFactory.h"
#include "engine/content/Terms.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace Feature::SlotMachine {
namespace {

constexpr Color PlateFaceColor{0.95f, 0.91f, 0.42f};
constexpr int TwinklesPerSparkle = 3;

// Cosmetic draws use the effects stream, while the reveal plan and the tapes take theirs as a
// parameter.
float Between(float least, float most) {
    return Random::Effects().Range(least, most);
}

} // namespace

REGISTER_CLASS(RevealCelebration);

void RevealCelebration::ShowBonuses(const UISlotMachine& machine) {
    // Made once per call, so that the plates are all given the same material.
    const BonusPlate::Style style{
        Terms::Get(bonusLabel), CreatePlateMaterial(), multiplierFont, PlateFaceColor, bonusGlow, bonusGlowColor};
    // Carries on from reel to reel and grows only at plain cells, so other cells leave no gap in
    // the ripple: at 0.05 the third plain cell starts after 0.1 s, wherever it lies.
    float delay = 0;
    for (const Ref<UISlotReel>& reel : machine.ReelsLeftToRight()) {
        for (const Ref<UIReelItem>& item : reel->LandedItems()) {
            if (item->State() != ItemState::Normal) continue;
            item->Plate().ShowBonus(style, delay);
            for (int i = 0; i < glintsPerCase; ++i) SpawnSparkle(*item, delay);
            delay += bonusRipple;
        }
    }
}

void RevealCelebration::SpawnBurst(const UIReelItem& item, Burst burst) {
    if (!item.SpecialImage()->GetSprite()) return;
    // Half rounds down. A count of 0 skips the loop, and with it the division by count.
    const int count = burst == Burst::Full ? burstCount : burstCount / 2;
    for (int i = 0; i < count; ++i) {
        // Each piece has its own sector and strays over at most 0.6 of it, so the burst is uneven
        // but leaves no side bare: of 12 pieces, the one with i = 3 leaves at 90 to 108 degrees.
        const float turns = (static_cast<float>(i) + Between(0, 0.6f)) / static_cast<float>(count);
        ThrowPiece(*item.SpecialImage(), turns * 2 * Pi);
    }
}

// Call it only when the machine has a win reel with at least one win item, since the stamp is
// cloned from the last of them.
void RevealCelebration::SpawnStamp(const UISlotMachine& machine, int winValue) {
    const UISlotReel& reel = *machine.WinReel();
    // Converts the reel's row height to this node's units: 200 on a reel at world scale 0.5 is 100
    // here at scale 1. The sign is dropped so that a mirrored node still gives a height.
    const float rowHeight = reel.RowHeight() * std::abs(reel.GetNode().WorldScale().y / GetNode().WorldScale().y);
    const float size = rowHeight * stampRows;
    // It keeps off the row of the last win.
    const bool winsOnTop = reel.WinRow() == reel.StripCount() - 1;
    const Vec3 centre = GetNode().WorldToLocal(machine.GetNode().Position());
    const Vec3 place = centre + Vec3(0, winsOnTop ? -rowHeight : rowHeight, 0);

    // Made before the stamp because a new image goes in front of its siblings, and the halo
    // belongs behind.
    fx.push_back(SlotFxFactory::CreateHalo(this, place, stampHaloColor, size * 1.6f));
    const Ref<Label> stamp = Clone(reel.WinItems().back()->SpecialText(), this);
    fx.push_back(stamp);
    stamp->GetNode().SetName("Stamp");
    MultiplierTextFx::UseFont(*stamp, multiplierFont);
    // The clone comes with the placement it had in its cell, which is reset before it is moved to
    // the stamp's place.
    stamp->GetNode().SetPlacement({});
    stamp->GetNode().SetLocalPosition(place);
    stamp->SetText(MultiplierText(winValue));
    MultiplierTextFx::FreeSize(*stamp, stamp->FontSize());
    MultiplierTextFx::FitCapHeight(*stamp, size);
    MultiplierTextFx::Attach(*stamp, multiplierMaterial)->PopIn(stampHover, stampSway);
    fx.push_back(SlotFxFactory::CreateBloom(this, place, stampBloomColor, size * 2.5f, 0.3f));
    if (fanfare) fanfare->SetActive(true);
}

void RevealCelebration::ClearFx() {
    // The list is emptied before anything is destroyed, so a second call finds nothing left to do.
    for (const Ref<Graphic>& each : std::exchange(fx, {})) {
        if (each) each->GetNode().Destroy();
    }
    if (fanfare) fanfare->SetActive(false);
}

// The fx list is left out, as it holds only what is spawned during a reveal.
void RevealCelebration::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("multiplierMaterial", multiplierMaterial);
    f.Optional("markMaterial", markMaterial);
    f.Optional("multiplierFont", multiplierFont);
    f.Optional("bonusLabel", bonusLabel);
    f.Optional("bonusRipple", bonusRipple);
    f.Optional("bonusGlow", bonusGlow);
    f.Optional("bonusGlowColor", bonusGlowColor);
    f.Optional("glintsPerCase", glintsPerCase);
    f.Optional("sparkleSize", sparkleSize);
    f.Optional("sparkleColor", sparkleColor);
    f.Optional("burstCount", burstCount);
    f.Optional("burstDistance", burstDistance);
    f.Optional("stampRows", stampRows);
    f.Optional("stampBloomColor", stampBloomColor);
    f.Optional("stampHaloColor", stampHaloColor);
    f.Optional("stampHover", stampHover);
    f.Optional("stampSway", stampSway);
    f.Optional("fanfare", fanfare);
}

std::shared_ptr<Material> RevealCelebration::CreatePlateMaterial() const {
    const auto material = MultiplierTextFx::CreateMaterial(markMaterial ? markMaterial : multiplierMaterial);
    material->SetTexture("_FaceTex", {});
    material->SetColor("_OutlineColor", {0.1f, 0.07f, 0});
    material->SetFloat("_OutlineWidth", 0.25f);
    return material;
}

void RevealCelebration::SpawnSparkle(const UIReelItem& item, float delay) {
    const Vec2 cell = item.GetNode().Size();
    // Both sides come from the cell's width, which keeps the sparkle square: 8 to 18 units in a
    // cell 200 wide.
    const Vec2 size(cell.x * Between(sparkleSize.x, sparkleSize.y));
    const Ref<Image> sparkle =
        SlotFxFactory::CreateImage("Sparkle", item, SlotFxFactory::Sparkle(), sparkleColor, size);
    fx.push_back(sparkle);
    sparkle->GetNode().SetAnchoredPosition(cell * Vec2{Between(-0.45f, 0.45f), Between(-0.35f, 0.45f)});
    // Keeps it out of sight until its wait is over.
    sparkle->GetNode().SetLocalScale(0);

    const Tween twinkles = Tween::Sequence(sparkle).ThenWait(delay + Between(0, 0.3f));
    for (int i = 0; i < TwinklesPerSparkle; ++i) {
        const float seconds = Between(0.15f, 0.25f);
        // Growing takes 0.4 of the time and shrinking 0.6, so 0.08 and 0.12 s out of 0.2. The last
        // twinkle leaves the sparkle at scale 0, and its node stays until ClearFx.
        twinkles.Then(Tween::Scale(sparkle, 1.0f, 0.4f * seconds))
            .With(Tween::LocalRotate(sparkle, {0, 0, 45}, seconds).Relative())
            .Then(Tween::Scale(sparkle, 0.0f, 0.6f * seconds).Ease(Ease::InQuad))
            .ThenWait(Between(0.1f, 0.5f));
    }
}

void RevealCelebration::ThrowPiece(const Image& symbol, float angle) {
    const Vec2 size = symbol.GetNode().Size() * 0.32f;
    const Ref<Image> piece = SlotFxFactory::CreateImage("Burst", this, symbol.GetSprite(), Color::White(), size);
    fx.push_back(piece);
    piece->SetKeepAspect(true);
    // Set in world space because the symbol hangs under another parent, and before the relative
    // move, which starts from here.
    piece->GetNode().SetPosition(symbol.GetNode().Position());

    // With a burstDistance of 380 a piece flies 228 to 418 units.
    const Vec3 flight = Vec3(std::cos(angle), std::sin(angle), 0) * burstDistance * Between(0.6f, 1.1f);
    const float seconds = Between(0.55f, 0.8f);
    Tween::LocalMove(piece, flight, seconds).Relative();
    Tween::LocalRotate(piece, {0, 0, Between(-360, 360)}, seconds, Turn::Beyond360);
    Tween::Scale(piece, 0.45f, seconds).Ease(Ease::InQuad);
    // Full opacity for the first half, then a fade that ends together with the flight, just as the
    // node is destroyed.
    Tween::Fade(piece, 0, seconds / 2).Delay(seconds / 2);
    piece->GetNode().Destroy(seconds);
}

} // namespace Feature::SlotMachine
