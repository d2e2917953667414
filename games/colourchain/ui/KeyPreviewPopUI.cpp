/*
 * Pulses the key bar and sweeps its shine between two IngameView events, listening just while the
 * component is enabled. The tween handle is the whole state: it tells whether a pulse runs, and
 * cancelling kills it and restores the resting look.
 */
#include "games/colourchain/ui/KeyPreviewPopUI.h"

#include "app/shell/sequences/GlimmerUI.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(KeyPreviewPopUI);

void KeyPreviewPopUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("keysRect", keysRect);
    f.Optional("shiny", shiny);
}

void KeyPreviewPopUI::OnEnable() {
    IngameView::OnKeyChainReached.Add(this, &KeyPreviewPopUI::OnReached);
    IngameView::OnKeyChainCancelled.Add(this, &KeyPreviewPopUI::OnCancelled);
}

void KeyPreviewPopUI::OnDisable() {
    IngameView::OnKeyChainReached.Remove(this);
    IngameView::OnKeyChainCancelled.Remove(this);
    // No cancel event can arrive once the handlers are removed, so the pulse is ended here.
    OnCancelled();
}

void KeyPreviewPopUI::OnReached() {
    // A repeated event leaves a running pulse alone; otherwise the scale would snap to 1 in
    // mid-beat.
    if (!keysRect || loopTween.IsActive()) return;
    keysRect->SetLocalScale(1.0f);
    loopTween = Tween::Scale(keysRect, 1.12f, 0.35f).Ease(Ease::InOutSine).Yoyo();
    if (shiny) {
        shiny->GetNode().SetActive(true);
        shiny->Restart();
    }
}

void KeyPreviewPopUI::OnCancelled() {
    loopTween.Kill();
    if (keysRect) keysRect->SetLocalScale(1.0f);
    if (shiny) shiny->GetNode().SetActive(false);
}

} // namespace ZMR
