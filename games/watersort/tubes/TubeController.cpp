#include "games/watersort/tubes/TubeController.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/texts/NumberExt.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/tubes/PourAnimationConfig.h"
#include "games/watersort/tubes/TubeShaderConfig.h"

namespace CoreKavo {

REGISTER_CLASS(TubeController);

namespace {

constexpr float SelectLift = 0.5f;
// The mouth stands this far above the tube's centre, in its own units.
constexpr float MouthHeight = 2.0f;

Color Lighter(const Color& color) {
    return {color.r + (1 - color.r) * 0.35f, color.g + (1 - color.g) * 0.35f, color.b + (1 - color.b) * 0.35f, 1};
}

} // namespace

void TubeController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("shakeAngle", shakeAngle);
    f.Optional("timeShake", timeShake);
    f.Optional("shakeLoop", shakeLoop);
    f.Optional("pourStream", pourStream);
    f.Optional("cap", cap);
    f.Optional("cashPop", cashPop);
    f.Optional("cashText", cashText);
}

void TubeController::PopCash(int64_t cash) {
    if (!cashPop) return;
    if (cashText) {
        // "1.50K" reads "1.5K", and "1.00K" reads "1K".
        std::string text = NumberExt::ToShortString(cash);
        const size_t dot = text.find('.');
        if (dot != std::string::npos) {
            size_t end = dot + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            size_t keep = end;
            while (keep > dot + 1 && text[keep - 1] == '0') --keep;
            if (keep == dot + 1) keep = dot;
            text.erase(keep, end - keep);
        }
        cashText->SetText("+$" + text);
    }
    cashPop->SetActive(true);
    const Vec3 start(0, 2.9f, -0.2f);
    cashPop->SetLocalPosition(start);
    cashPop->SetLocalScale(0.006f);
    Tween::Scale(*cashPop, 0.01f, 0.25f).Ease(Ease::OutBack);
    Tween::LocalMove(*cashPop, start + Vec3(0, 1.1f, 0), 1.1f).Ease(Ease::OutQuad);
    if (const Ref<CanvasGroup> group = cashPop->Get<CanvasGroup>()) {
        group->SetColor(Color::White());
        Tween::Fade(group, 0, 0.35f).Delay(0.75f);
    }
    Tween::Delay(&*cashPop, 1.15f, [node = cashPop] {
        if (node) node->SetActive(false);
    });
}

Vec3 TubeController::Mouth() const {
    return GetNode().LocalToWorld({0, MouthHeight, 0});
}

void TubeController::ShowStream(const TubeController& target, Color color) {
    if (!pourStream) return;
    // The stream falls from the lip of the tilted mouth to the target's inside, in world points.
    const Vec3 lip = GetNode().LocalToWorld({GetNode().LocalEulerAngles().z > 0 ? -0.55f : 0.55f, MouthHeight, 0});
    const Vec3 into = target.GetNode().LocalToWorld({0, -0.6f, 0});
    pourStream->GetNode().SetActive(true);
    // The line's points are in the world.
    pourStream->SetPoints({lip, {into.x, lip.y - 0.25f, lip.z - 0.1f}, {into.x, into.y, lip.z - 0.1f}});
    pourStream->SetColors(color, color);
}

void TubeController::HideStream() {
    if (pourStream) pourStream->GetNode().SetActive(false);
}

void TubeController::SetId(int tubeId) {
    id = tubeId;
    GetNode().SetName(fmt::format("Tube_{}", tubeId));
}

void TubeController::SetHome(Vec3 place) {
    home = place;
    GetNode().SetLocalPosition(place + Vec3(0, selected ? SelectLift : 0, 0));
}

void TubeController::SetSelected(bool select) {
    if (const Ref<TubeSFX> sounds = SFX(); sounds && select != selected) {
        TubeSFX::Play(select ? sounds->moveUp : sounds->moveDown);
    }
    selected = select;
    motion.Kill();
    isShaking = false;
    GetNode().SetLocalEulerAngles({0, 0, 0});
    motion = Tween::LocalMove(GetNode(), home + Vec3(0, selected ? SelectLift : 0, 0), 0.12f);
}

void TubeController::Shake() {
    if (selected || isShaking) return;
    motion.Kill();
    isShaking = true;
    if (const Ref<TubeSFX> sounds = SFX()) TubeSFX::Play(sounds->shake);
    GetNode().SetLocalPosition(home);
    GetNode().SetLocalEulerAngles({0, 0, -shakeAngle});
    motion =
        Tween::LocalRotate(GetNode(), {0, 0, shakeAngle}, timeShake / 4).Yoyo(2 * shakeLoop).OnComplete(this, [this] {
            GetNode().SetLocalEulerAngles({0, 0, 0});
            isShaking = false;
        });
}

void TubeController::Show(const TubeModel& tube, const WaterSortConfig* config, int paletteId) {
    const Ref<Node> liquid = GetNode().FindChild("Liquid");
    if (!liquid) return;
    Material& material = liquid->Get<Image>()->OwnMaterial();
    TubeShaderConfig shader;
    if (const TubeShaderConfig* shared = TubeShaderConfig::Ins()) shader = *shared;
    shader.GenerateHeights(tube.maxCapacity);
    material.SetVector("_Range", {shader.waterRange.x, shader.waterRange.y, 0, 0});
    for (int boundary = 0; boundary <= tube.maxCapacity; ++boundary) {
        material.SetFloat(fmt::format("_Height{}", boundary), shader.heights[static_cast<size_t>(boundary)]);
    }
    for (int position = 0; position < kMaxCapacity; ++position) {
        const bool filled = position < tube.CurrentCapacity();
        Color color = Color::Clear();
        if (filled) {
            const ColorLiquidConfig* liquidColor =
                config ? config->FindColor(paletteId, tube.colors[static_cast<size_t>(position)]) : nullptr;
            color = liquidColor ? liquidColor->color : Color::Clear();
        }
        const bool hidden = filled && tube.IsHidden(position);
        material.SetColor(fmt::format("_Color0{}", position + 1), color);
        material.SetFloat(fmt::format("_ShowColor0{}", position + 1), hidden ? 0.0f : 1.0f);
        if (const Ref<Node> mark = GetNode().FindChild(fmt::format("Mark{}", position + 1))) {
            mark->SetActive(position < tube.maxCapacity);
            const float middle = (shader.heights[static_cast<size_t>(std::min(position, tube.maxCapacity - 1))] +
                                  shader.heights[static_cast<size_t>(std::min(position + 1, tube.maxCapacity))]) /
                                 2;
            mark->SetLocalPosition({0, middle, 0});
            mark->Get<Image>()->SetColor({1, 1, 1, hidden ? 1.0f : 0.0f});
        }
    }
    const float fill = static_cast<float>(tube.CurrentCapacity()) / static_cast<float>(tube.maxCapacity);
    material.SetFloat("_FillAmount", fill);
    material.SetFloat("_UseElip", fill > 0 ? 1.0f : 0.0f);
    if (!tube.IsEmpty()) {
        const ColorLiquidConfig* top = config ? config->FindColor(paletteId, tube.GetTopColorId()) : nullptr;
        const bool topShown = !tube.IsHidden(tube.CurrentCapacity() - 1);
        material.SetColor("_ElipColor", topShown && top ? Lighter(top->color) : Color(0.33f, 0.31f, 0.5f, 1));
    }
    material.SetVector("_ElipWidth", {0.55f, 0.55f, 0, 0});
    material.SetVector("_ElipHeight", {0.11f, 0.11f, 0, 0});
    const PourAnimationConfig* pour = PourAnimationConfig::Ins();
    const WaterWaveData wave = pour ? pour->FindWaterWaveData(WaveState::Idle) : WaterWaveData{};
    material.SetFloat("_Elip_Wave_Height", wave.waveHeight);
    material.SetFloat("_Elip_Wave_Frequence", wave.waveFrequence);
    material.SetFloat("_Elip_Wave_Speed", wave.waveSpeed);
    material.SetColor("_HiddenColor", Color(0.16f, 0.13f, 0.36f, 1));

    if (const Ref<Node> cover = GetNode().FindChild("Cover")) {
        cover->SetActive(tube.isCovered);
        const ColorLiquidConfig* colour = config ? config->FindColor(paletteId, tube.RequireColorId()) : nullptr;
        if (colour) cover->Get<Image>()->SetColor(colour->color);
    }
    if (const Ref<Node> chain = GetNode().FindChild("Chain")) chain->SetActive(tube.isChainLocked);
    if (const Ref<Node> lock = GetNode().FindChild("Padlock")) lock->SetActive(tube.isPlaceLocked);
    if (const Ref<Node> key = GetNode().FindChild("Key")) {
        const int k = tube.Data() ? tube.Data()->KeyLayerIndex() : -1;
        key->SetActive(tube.hasKey && k >= 0);
        if (k >= 0 && k < tube.maxCapacity) {
            key->SetLocalPosition(
                {0, (shader.heights[static_cast<size_t>(k)] + shader.heights[static_cast<size_t>(k + 1)]) / 2, 0});
        }
    }
    if (cap) cap->SetActive(tube.IsTubeCompleted());
    if (const Ref<TubeVFX> effects = VFX(); effects && effects->bubble) {
        const bool full = tube.IsFull() && !tube.IsTubeCompleted();
        if (full != effects->bubble->GetNode().IsActiveSelf()) effects->bubble->GetNode().SetActive(full);
    }
}

} // namespace CoreKavo
