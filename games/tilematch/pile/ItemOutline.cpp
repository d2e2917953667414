/*
 * Switches an object's outline on and off by animating its width, keeping one tween so that each
 * request replaces the one before.
 */
#include "games/tilematch/pile/ItemOutline.h"

#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3 {

REGISTER_CLASS(ItemOutline);

void ItemOutline::OnCreate() {
    outline = Get<Outline>();
}

void ItemOutline::SetOutline(bool isActive) {
    // Switching off an outline that is already off starts nothing.
    if (!outline || (!isActive && !outline->IsEnabled())) return;
    const tilematch::MatchSettings* config = settings ? settings() : Match3GameConfig::Ins();
    const float width = isActive ? (config ? config->outLineWidth : 5) : 0;
    const float seconds = config ? config->hideLineDuration : 1;
    // Without this, a fade-out still running would end by switching off an outline that has just
    // been lit again.
    outlineTween.Kill();
    // Enabled in both directions, since a shrinking outline must stay visible until its width is
    // 0.
    outline->SetEnabled(true);
    const Ref<Outline> line = outline;
    outlineTween = Tween::Float(line, line->width, width, seconds, [line](float value) {
                       line->width = value;
                   }).ThenCall(line, [line, isActive] {
        if (!isActive) line->SetEnabled(false);
    });
}

void ItemOutline::DisableOutline() {
    if (!outline) return;
    outlineTween.Kill();
    outline->width = 0;
    outline->SetEnabled(false);
}

} // namespace Match3
