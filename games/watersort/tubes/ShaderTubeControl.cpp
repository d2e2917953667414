/*
 * Copies a tube's tilt and top settings into the material of its renderer.
 * `UpdateMaterialReference` finds and keeps the material, `ApplySettings` writes the authored
 * values, and `OnUpdate` then rewrites the angle from the node's rotation. `OnUpdate` doesn't look
 * for the material itself, so one of the other two has to run first.
 */
#include "games/watersort/tubes/ShaderTubeControl.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/tubes/TubeShaderConfig.h"

namespace CoreKavo {

REGISTER_CLASS(ShaderTubeControl);

void ShaderTubeControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("targetRenderer", targetRenderer);
    f.Optional("angleTube", angleTube);
    f.Optional("useElip", useElip);
    f.Optional("elipColor", elipColor);
}

std::string ShaderTubeControl::mode() const {
    // The game always plays: every tube writes its own copy.
    return "▶ Runtime Material (Instance)";
}

void ShaderTubeControl::UpdateMaterialReference() {
    if (!targetRenderer) targetRenderer = Get<Graphic>();
    // The pointer is kept, not looked up per write. After changing `targetRenderer`, call this
    // again, since `ApplySettings` refreshes only a null pointer.
    material = targetRenderer ? &targetRenderer->OwnMaterial() : nullptr;
}

void ShaderTubeControl::ApplySettings() {
    if (!material) UpdateMaterialReference();
    if (!material) {
        Log::Warning("[ShaderTubeControl] Không tìm thấy material để áp dụng!");
        return;
    }
    SetFloat(TubeShaderConfig::SH_ANGLE_TUBE, angleTube);
    SetColor(TubeShaderConfig::SH_ELIP_COLOR, elipColor);
    SetBool(TubeShaderConfig::SH_ELIPSE, useElip);
}

void ShaderTubeControl::SetFloat(std::string_view property, float value) {
    if (material && material->Has(property)) material->SetFloat(property, value);
}

void ShaderTubeControl::SetColor(std::string_view property, const Color& value) {
    if (material && material->Has(property)) material->SetColor(property, value);
}

void ShaderTubeControl::SetBool(std::string_view property, bool value) {
    // The flag is passed as a float, 1 or 0, so it goes through the same property check.
    SetFloat(property, value ? 1.0f : 0.0f);
}

void ShaderTubeControl::OnUpdate() {
    if (!material) {
        GameLog::Warn("Không có material!", LogTag::Gameplay);
        return;
    }
    // The absolute tilt, 0 to 180 degrees whichever way the node leans.
    float angle = std::fmod(GetNode().LocalEulerAngles().z, 360.0f);
    // `fmod` keeps the sign of its input: -30 becomes 330 here and 30 on the next line, while 200
    // folds to 160.
    if (angle < 0) angle += 360;
    if (angle > 180) angle = 360 - angle;
    // Replaces the authored angle, which therefore lasts only until the first update with a
    // material.
    angleTube = angle;
    SetFloat(TubeShaderConfig::SH_ANGLE_TUBE, angle);
}

} // namespace CoreKavo
